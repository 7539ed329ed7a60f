// The program's modal message boxes. Every box goes through one replaceable
// object, so the window tests answer them without a box ever blocking.
#pragma once

#include <QString>

class QWidget;

namespace kegelhatz {

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // Information with OK.
    virtual void meldung(QWidget* eltern, const QString& text);
    // Confirmation with Yes (the default) and No; true unless the player
    // chose No. Escape or closing the box is not an answer of No.
    virtual bool frage(QWidget* eltern, const QString& text);
    // An error with OK.
    virtual void fehler(QWidget* eltern, const QString& text);
};

// How a box's text is read aloud where it reads badly (a number with a
// full stop); the box shows its text as it is and gives assistive technology
// this form as its name and its label's. Without it the text itself.
void setzeSprechform(QString (*sprechform)(const QString& text));

// The object currently answering; message boxes unless replaced.
Dialoge& dialoge();
// Replaces it (nullptr: back to message boxes). The caller keeps ownership.
void setzeDialoge(Dialoge* d);

}  // namespace kegelhatz
