// Kegelhatz: a board game for one to four players.
#include <QApplication>
#include <QIcon>

#include "anwendung.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("3.2.0"));
    // The program ends when the start window closes, not when the last
    // window does: the starting player's announcement is shown while no
    // window is visible, and closing it must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QIcon symbol;
    for (int n : {16, 32, 48, 64})
        symbol.addFile(QStringLiteral(":/kegelhatz/kegelhatz-%1.png").arg(n), QSize(n, n));
    QApplication::setWindowIcon(symbol);

    kegelhatz::Anwendung anwendung;
    anwendung.starte();
    return QApplication::exec();
}
