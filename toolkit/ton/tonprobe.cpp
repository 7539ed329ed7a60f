// Plays one wave file through the sound module the way the game does, for
// the Windows build's test under Wine: tonprobe MODULE FILE. Prints "spielt"
// when the device took the sound (and waits until it has played), "stumm"
// when there is no device; exit status 0 in both cases, 1 when the file or
// the module cannot be used.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "wellenspieler.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != 3) {
        std::fputs("Aufruf: tonprobe MODUL DATEI\n", stderr);
        return 2;
    }
    kegelhatz::setzeTonmodul(argumente[1]);
    const std::optional<kegelhatz::Welle> welle = kegelhatz::leseWelle(argumente[2]);
    if (!welle) {
        std::fputs("keine Wave-Datei\n", stderr);
        return 1;
    }
    std::unique_ptr<kegelhatz::Tonausgabe> ausgabe = kegelhatz::neueTonausgabe();
    if (!ausgabe) {
        std::fputs("das Tonmodul lässt sich nicht laden\n", stderr);
        return 1;
    }
    if (!ausgabe->spielen(welle->daten, welle->format)) {
        std::puts("stumm");
        return 0;
    }
    // A moment beyond its length: a device may take a while to start.
    const qint64 frames = welle->daten.size() / welle->format.bytesProFrame();
    QThread::msleep(unsigned(1000 * frames / welle->format.rate + 1000));
    ausgabe->anhalten();
    std::puts("spielt");
    return 0;
}
