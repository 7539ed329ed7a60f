// Kegelhatz: a board game for one to four players.
#include <QApplication>
#include <QIcon>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "anwendung.h"

int main(int argc, char* argv[]) {
    // Reading the font configuration is the largest single part of showing
    // the first text. It needs nothing of Qt, so it runs while Qt connects to
    // the display; Qt then finds it done.
    std::thread schriftenVorbereiten([] { FcInit(); });
    QApplication app(argc, argv);
    schriftenVorbereiten.join();
    QApplication::setApplicationVersion(QStringLiteral("3.2.0"));
    // The program ends when the start window closes, not when the last
    // window does: the starting player's announcement is shown while no
    // window is visible, and closing it must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    kegelhatz::Anwendung anwendung;
    // The windows' icon follows the start window's first picture: reading
    // its images is time the player would otherwise wait for that window.
    QObject::connect(&anwendung, &kegelhatz::Anwendung::startfensterGemalt, [] {
        QIcon symbol;
        for (int n : {16, 32, 48, 64})
            symbol.addFile(QStringLiteral(":/kegelhatz/kegelhatz-%1.png").arg(n), QSize(n, n));
        QApplication::setWindowIcon(symbol);
    });
    anwendung.starte();
    return QApplication::exec();
}
