// Kegelhatz: a board game for one to four players.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#ifdef KEGELHATZ_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "anwendung.h"
#include "befehlszeile.h"
#include "fensterklasse.h"
#include "fenstersystem.h"
#include "kegelhatz_version.h"

#ifdef Q_OS_WIN
namespace {

// A GUI program on Windows starts without a console: started from one, it
// takes over its parent's, so that --help and the rest appear where they
// were asked for; started from Explorer or a shortcut there is none and
// nothing is shown. Output that was redirected (a pipe, a file) keeps its
// handle.
void konsoleDesAufrufers() {
    const auto fehlt = [](DWORD welche) {
        const HANDLE h = GetStdHandle(welche);
        return h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN;
    };
    const bool aus = fehlt(STD_OUTPUT_HANDLE), fehl = fehlt(STD_ERROR_HANDLE);
    if (!(aus || fehl) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    const HANDLE konsole = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (konsole == INVALID_HANDLE_VALUE) return;
    if (aus) {
        SetStdHandle(STD_OUTPUT_HANDLE, konsole);
        std::freopen("CONOUT$", "w", stdout);
    }
    if (fehl) {
        SetStdHandle(STD_ERROR_HANDLE, konsole);
        std::freopen("CONOUT$", "w", stderr);
    }
}

// A console shows UTF-16 text as it is; the console's own code page would
// turn the umlauts into other letters.
void schreibe(std::FILE* datei, DWORD welche, const QString& text) {
    if (text.isEmpty()) return;
    DWORD modus = 0;
    const HANDLE h = GetStdHandle(welche);
    if (GetConsoleMode(h, &modus)) {
        std::fflush(datei);
        DWORD geschrieben = 0;
        WriteConsoleW(h, reinterpret_cast<const wchar_t*>(text.utf16()), DWORD(text.size()), &geschrieben,
                      nullptr);
        return;
    }
    std::fputs(text.toLocal8Bit().constData(), datei);
}

}  // namespace
#endif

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
#ifdef Q_OS_WIN
            konsoleDesAufrufers();
            schreibe(stdout, STD_OUTPUT_HANDLE, antwort.ausgabe);
            schreibe(stderr, STD_ERROR_HANDLE, antwort.fehler);
#else
            std::fputs(antwort.ausgabe.toLocal8Bit().constData(), stdout);
            std::fputs(antwort.fehler.toLocal8Bit().constData(), stderr);
#endif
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
