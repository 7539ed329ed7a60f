// kegelhatz-sim: plays games between computer seats from the command line.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define KEGELHATZ_ISATTY(fd) _isatty(fd)
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define KEGELHATZ_ISATTY(fd) isatty(fd)
#endif

#include "bericht.h"
#include "kegelhatz_version.h"
#include "simulator.h"


namespace {

int fehler(const std::string& text, int status) {
    std::cerr << "kegelhatz-sim: " << text << std::endl;
    return status;
}

// Why a write failed, in words; errno as the failing call left it.
std::string grund(int e) {
    switch (e) {
        case 0: return "";
        case ENOSPC: return ": kein Platz mehr auf dem Datenträger";
        case EBADF: return ": die Ausgabe ist geschlossen";
        case EPIPE: return ": der Empfänger liest nicht mehr";
        case EACCES: return ": keine Berechtigung";
        case ENOENT: return ": den Ordner gibt es nicht";
        case EISDIR: return ": das ist ein Ordner";
        case EROFS: return ": das Dateisystem ist schreibgeschützt";
        default: return std::string(": ") + std::strerror(e);
    }
}

// Standard output must be open before any file is: a file opened while it
// is closed would take its place, and the summary would land in the file.
// A closed standard input or error gets the null device for the same reason.
bool standardkanaeleOffen() {
#ifdef _WIN32
    return _fileno(stdout) >= 0;
#else
    bool ausgabe = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 1) ausgabe = false;
        const int neu = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (neu != fd && neu >= 0) close(neu);
    }
    return ausgabe;
#endif
}

// Whether a file name names the file standard output already writes to
// (/dev/stdout, /proc/self/fd/1, the file the shell redirected to): the
// same device and inode, whatever the name.
bool istStandardausgabe(const std::string& pfad) {
#ifdef _WIN32
    (void)pfad;
    return false;
#else
    struct stat datei {};
    struct stat ausgabe {};
    return stat(pfad.c_str(), &datei) == 0 && fstat(1, &ausgabe) == 0 &&
           datei.st_dev == ausgabe.st_dev && datei.st_ino == ausgabe.st_ino;
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The table and the messages are UTF-8.
    SetConsoleOutputCP(CP_UTF8);
#endif
    if (!standardkanaeleOffen()) return fehler("die Standardausgabe ist geschlossen", 1);
#ifdef SIGPIPE
    // A reader that stops (| head) is a failed write like any other: told in
    // words, the JSON file still written, not a silent end by the signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    std::vector<std::string> args(argv + 1, argv + argc);
    std::string falsch;
    const auto opt = kegelhatz::sim::lies(args, falsch);
    if (!opt) return fehler(falsch, 2);
    std::ios::sync_with_stdio(false);

    if (opt->hilfe || opt->version) {
        errno = 0;
        std::cout << (opt->hilfe ? kegelhatz::sim::hilfetext() : "kegelhatz-sim " KEGELHATZ_VERSION "\n");
        std::cout.flush();
        if (!std::cout) return fehler("Schreiben in die Standardausgabe fehlgeschlagen" + grund(errno), 1);
        return 0;
    }

    // A file that is standard output is standard output: opened once more
    // it would overwrite what was written there.
    const bool jsonAus = opt->json == "-" || (opt->json && istStandardausgabe(*opt->json));
    if (jsonAus && opt->trace)
        return fehler("--trace und --json " + kegelhatz::sim::zeigbar(*opt->json) +
                          " schreiben beide auf die Standardausgabe; --json braucht hier eine andere Datei",
                      2);

    // The JSON file is opened before the run, so a wrong name costs no time.
    std::ofstream datei;
    const bool jsonDatei = opt->json && !jsonAus;
    if (jsonDatei) {
        errno = 0;
        datei.open(*opt->json, std::ios::binary | std::ios::trunc);
        if (!datei)
            return fehler(kegelhatz::sim::zeigbar(*opt->json) + " kann nicht geschrieben werden" + grund(errno), 1);
    }

    // Progress only for a person watching, and not between the lines of a
    // trace on the same terminal.
    const bool fortschritt = KEGELHATZ_ISATTY(2) && !((opt->trace || opt->stellungenZeigen) && KEGELHATZ_ISATTY(1));
    // errno is cleared before each stretch of output so that a failure's
    // reason is the failed write's own.
    errno = 0;
    const auto e = kegelhatz::sim::spiele(*opt, std::cout, fortschritt ? &std::cerr : nullptr);

    // With the JSON on standard output, that output holds the document alone.
    std::ostream& text = jsonAus ? std::cerr : std::cout;
    if (opt->bericht) {
        kegelhatz::sim::schreibeTabelle(text, *opt, e);
        text << '\n';
    }
    const double rate = e.sekunden > 0 ? e.spiele / e.sekunden : 0.0;
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "%lld games, %lld throws, %.0f games/s", e.spiele, e.wuerfe, rate);
    text << zeile << '\n';

    if (jsonAus) {
        std::cerr.flush();
        kegelhatz::sim::schreibeJson(std::cout, *opt, e);
    }
    std::cout.flush();
    const bool ausGut = static_cast<bool>(std::cout);
    const int ausGrund = errno;
    // The file gets the results even when standard output failed.
    bool dateiGut = true;
    int dateiGrund = 0;
    if (jsonDatei) {
        errno = 0;
        kegelhatz::sim::schreibeJson(datei, *opt, e);
        datei.close();
        dateiGut = static_cast<bool>(datei);
        dateiGrund = errno;
    }
    // The table and the summary may have gone to standard error; lost there,
    // they are lost (and so is any message about it).
    std::cerr.flush();
    const bool fehlerGut = static_cast<bool>(std::cerr);
    if (!ausGut) return fehler("Schreiben in die Standardausgabe fehlgeschlagen" + grund(ausGrund), 1);
    if (!dateiGut)
        return fehler("Schreiben in " + kegelhatz::sim::zeigbar(*opt->json) + " fehlgeschlagen" + grund(dateiGrund), 1);
    if (!e.fehler.empty()) return fehler("Selbstprüfung fehlgeschlagen in " + e.fehler, 1);
    if (!fehlerGut) return 1;
    return 0;
}
