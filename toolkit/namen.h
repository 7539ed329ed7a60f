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

// The text without direction marks and isolates (U+200E, U+200F, U+061C,
// U+202A..U+202E, U+2066..U+2069): what a screen reader is given. Speech
// has no direction, and a synthesizer reads the marks as noise.
QString ohneRichtungszeichen(QString text);

// A German sentence that may hold isolated names, as shown: a left-to-right
// mark in front makes the whole paragraph left-to-right also where Qt takes
// the paragraph's direction from the first strong character inside an
// isolate (a message box's text, which is a text document). Text without
// right-to-left characters is left as it is.
QString linksNachRechts(const QString& text);

// The number of user-perceived characters (grapheme clusters): an emoji
// with its modifiers or a letter with its combining marks counts once.
int zeichenzahl(const QString& text);

// The first n characters of text, never cutting one in half.
QString ersteZeichen(const QString& text, int n);

// Limits what can be typed or pasted into the edit to n characters in the
// sense of zeichenzahl; longer input is cut after the n-th character.
void begrenzeZeichen(QLineEdit* edit, int n);

}  // namespace kegelhatz
