// Line edits as screen readers read them. Qt's own interface for a line edit
// reports the text's attributes at an offset as an empty run (from the
// offset to the same offset), and the AT-SPI bridge hands that on; Orca 43
// builds the text it speaks from those runs and so drops the last character
// ("RO" for "ROT" when the edit takes the focus with its text selected).
// This interface is Qt's line edit in all else, with one run over the whole
// text, which has no attributes.
#pragma once

class QLineEdit;

namespace kegelhatz {

// Every line edit looked at from now on gets this interface. After the
// application exists, before the edits are first looked at.
void zeilenLesbar();

}  // namespace kegelhatz
