// Kegelhatz: a board game for one to four players.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#ifdef KEGELHATZ_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

#include "anwendung.h"
#include "befehlszeile.h"
#include "fensterklasse.h"
#include "fenstersystem.h"
#include "kegelhatz_version.h"

int main(int argc, char* argv[]) {
    // --help, --version and a wrong option are answered before anything of
    // the game starts, without a window and without a display.
    QStringList argumente;
    for (int i = 0; i < argc; ++i) argumente << QString::fromLocal8Bit(argv[i]);
    {
        if (!kegelhatz::nurSpielen(argumente)) {
            // The usage line names the program as it is installed.
            char name[] = "kegelhatz";
            char* kernArgv[] = {name, nullptr};
            int n = 1;
            QCoreApplication kern(n, kernArgv);
            const kegelhatz::Antwort antwort = kegelhatz::beantworte(argumente);
            std::fputs(antwort.ausgabe.toLocal8Bit().constData(), stdout);
            std::fputs(antwort.fehler.toLocal8Bit().constData(), stderr);
            return antwort.rueckgabe;
        }
    }
    // Reading the font configuration is the largest single part of showing
    // the first text. It needs nothing of Qt, so it runs while Qt connects to
    // the display; Qt then finds it done.
    kegelhatz::Fensterstart fensterstart(argumente);
#ifdef KEGELHATZ_FONTCONFIG
    std::thread schriftenVorbereiten([] { FcInit(); });
    QApplication app(argc, argv);
    schriftenVorbereiten.join();
#else
    QApplication app(argc, argv);
#endif
    fensterstart.geschafft();
    QApplication::setApplicationVersion(QStringLiteral(KEGELHATZ_VERSION));
    kegelhatz::setzeDesktopName(QStringLiteral(KEGELHATZ_APP_ID), argumente);
    // The program ends when the start window closes, not when the last
    // window does: the windows take turns, and closing a message box while
    // one window hands over to the next must not end the program.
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
