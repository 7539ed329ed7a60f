// Names typed by players, shown safely: a name is its own direction run in
// any text it is put into, and its length is counted in whole characters.
#pragma once

#include <QString>

class QLineEdit;

namespace kegelhatz {

// The name between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: a
// right-to-left name or one holding direction marks (U+202E …) keeps its
// own order and cannot reorder the German text around it. Formatting marks
// the name leaves open are closed at the isolate's end by the Unicode rules.
QString isoliert(const QString& name);

// The number of user-perceived characters (grapheme clusters): an emoji
// with its modifiers or a letter with its combining marks counts once.
int zeichenzahl(const QString& text);

// The first n characters of text, never cutting one in half.
QString ersteZeichen(const QString& text, int n);

// Limits what can be typed or pasted into the edit to n characters in the
// sense of zeichenzahl; longer input is cut after the n-th character.
void begrenzeZeichen(QLineEdit* edit, int n);

}  // namespace kegelhatz
