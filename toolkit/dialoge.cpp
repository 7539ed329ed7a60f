#include "dialoge.h"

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
    return zeige(eltern, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) !=
           QMessageBox::No;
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
