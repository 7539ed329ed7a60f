// The program's modal message boxes. Every box goes through one replaceable
// object, so the window tests answer them without a box ever blocking.
#pragma once

#include <QString>

class QWidget;

namespace kegelhatz {

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // Information with OK. `gesprochen`, when given, is the text in a
    // form that reads well aloud (a number with a full stop reads badly):
    // assistive technology gets it as the box's name and its label's,
    // while the box shows `text`.
    virtual void meldung(QWidget* eltern, const QString& text, const QString& gesprochen = QString());
    // Confirmation with Yes (the default) and No; true unless the player
    // chose No. Escape or closing the box is not an answer of No.
    virtual bool frage(QWidget* eltern, const QString& text);
    // An error with OK.
    virtual void fehler(QWidget* eltern, const QString& text);
};

// The object currently answering; message boxes unless replaced.
Dialoge& dialoge();
// Replaces it (nullptr: back to message boxes). The caller keeps ownership.
void setzeDialoge(Dialoge* d);

}  // namespace kegelhatz
