#include "dialoge.h"

#include <QLabel>
#include <QMessageBox>

#include "namen.h"

namespace kegelhatz {

namespace {

Dialoge*& ersatz() {
    static Dialoge* d = nullptr;
    return d;
}

// Names typed by the players appear in these texts: never read them as rich
// text. Returns the button the player chose. `vorgabe` is the default button
// and also the answer when the box is closed or left with Escape (without
// one, Qt takes a No or Cancel button for that).
QMessageBox::StandardButton zeige(QWidget* eltern, QMessageBox::Icon icon, const QString& text,
                                  QMessageBox::StandardButtons knoepfe,
                                  QMessageBox::StandardButton vorgabe = QMessageBox::NoButton,
                                  const QString& sprechform = QString()) {
    // A right-to-left name at the start must not turn the German sentence
    // around; a screen reader gets the sentence without the marks.
    const QString gezeigt = linksNachRechts(text);
    QMessageBox box(icon, QStringLiteral("Kegelhatz"), gezeigt, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    const QString gesprochen = ohneRichtungszeichen(sprechform.isEmpty() ? text : sprechform);
    box.setAccessibleName(gesprochen);
    for (QLabel* l : box.findChildren<QLabel*>())
        if (l->text() == gezeigt) l->setAccessibleName(gesprochen);
    if (vorgabe != QMessageBox::NoButton) {
        box.setDefaultButton(vorgabe);
        box.setEscapeButton(vorgabe);
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

}  // namespace

void Dialoge::meldung(QWidget* eltern, const QString& text, const QString& gesprochen) {
    zeige(eltern, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::NoButton, gesprochen);
}

bool Dialoge::frage(QWidget* eltern, const QString& text) {
    // Only "Nein" is an answer of No; "Ja" is the default. Escape, the
    // title bar's close button and the window manager's close key count as
    // "Ja": a box without Cancel would otherwise take its No for them, and a
    // stray Escape would end the game for everyone still playing.
    return zeige(eltern, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) != QMessageBox::No;
}

void Dialoge::fehler(QWidget* eltern, const QString& text) {
    zeige(eltern, QMessageBox::Critical, text, QMessageBox::Ok);
}

Dialoge& dialoge() {
    static Dialoge standard;
    return ersatz() ? *ersatz() : standard;
}

void setzeDialoge(Dialoge* d) {
    ersatz() = d;
}

}  // namespace kegelhatz
