#include "dialoge.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace kegelhatz {

namespace {

Dialoge*& ersatz() {
    static Dialoge* d = nullptr;
    return d;
}

// Names typed by the players appear in these texts: never read them as rich
// text.
QMessageBox::StandardButton zeige(QWidget* eltern, QMessageBox::Icon icon, const QString& text,
                                  QMessageBox::StandardButtons knoepfe) {
    QMessageBox box(icon, QStringLiteral("Kegelhatz"), text, knoepfe, eltern);
    box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(box.exec());
}

}  // namespace

void Dialoge::meldung(QWidget* eltern, const QString& text) {
    zeige(eltern, QMessageBox::Information, text, QMessageBox::Ok);
}

bool Dialoge::frage(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kegelhatz"), text,
                    QMessageBox::Yes | QMessageBox::No, eltern);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* ja = box.button(QMessageBox::Yes);
    QAbstractButton* nein = box.button(QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Only "Nein" is an answer of No. Escape, the title bar's close button
    // and the window manager's close key act as the box's escape button:
    // without this, a box without Cancel takes its No for escape, and a
    // stray Escape would end the game for everyone still playing.
    box.setEscapeButton(ja);
    box.exec();
    return box.clickedButton() != nein;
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
