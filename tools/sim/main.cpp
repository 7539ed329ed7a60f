// kegelhatz-sim: plays games between computer seats from the command line.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define KEGELHATZ_ISATTY(fd) _isatty(fd)
#define KEGELHATZ_UNLINK(pfad) _unlink(pfad)
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define KEGELHATZ_ISATTY(fd) isatty(fd)
#define KEGELHATZ_UNLINK(pfad) unlink(pfad)
#endif

#include "bericht.h"
#include "jsondatei.h"
#include "kegelhatz_version.h"
#include "simulator.h"


namespace {

int fehler(const std::string& text, int status) {
    std::cerr << "kegelhatz-sim: " << text << std::endl;
    return status;
}

// The signal that asked the run to stop, 0 while none has.
std::atomic<int> signalBekommen{0};
// The JSON file's new file while it is being made, for a second signal.
std::atomic<const char*> neueDatei{nullptr};

extern "C" void aufSignal(int n) {
    if (signalBekommen.exchange(n) == 0) {
#ifdef _WIN32
        std::signal(n, aufSignal);  // Windows resets the handler
#endif
        return;
    }
    // Asked twice: ended at once, without the new file (the old one is as
    // it was). Both calls are safe in a signal handler.
    if (const char* neu = neueDatei.load()) KEGELHATZ_UNLINK(neu);
    std::signal(n, SIG_DFL);
    std::raise(n);
}

// SIGINT, SIGTERM and SIGHUP stop the run after the games begun, and the
// results so far are written; a second one ends the program at once. A
// signal the caller ignores (nohup, a background job) stays ignored.
void fangeSignale() {
#ifdef _WIN32
    std::signal(SIGINT, aufSignal);
    std::signal(SIGTERM, aufSignal);
#else
    for (const int n : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction alt {};
        if (sigaction(n, nullptr, &alt) == 0 && alt.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = aufSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(n, &sa, nullptr);
    }
#endif
}

std::string signalname(int n) {
    switch (n) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
#ifdef SIGHUP
        case SIGHUP: return "SIGHUP";
#endif
        default: return "Signal " + std::to_string(n);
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
        if (!std::cout) return fehler("Schreiben in die Standardausgabe fehlgeschlagen" + kegelhatz::sim::grund(errno), 1);
        return 0;
    }

    // A file that is standard output is standard output: opened once more
    // it would overwrite what was written there.
    const bool jsonAus = opt->json == "-" || (opt->json && istStandardausgabe(*opt->json));
    const std::string neben = kegelhatz::sim::neben(*opt);
    if (jsonAus && !neben.empty())
        return fehler(neben + " und --json " + kegelhatz::sim::zeigbar(*opt->json) +
                          " schreiben beide auf die Standardausgabe; --json braucht hier eine andere Datei",
                      2);

    // The JSON file is begun before the run, so a wrong name costs no time.
    fangeSignale();
    kegelhatz::sim::Jsondatei datei;
    const bool jsonDatei = opt->json && !jsonAus;
    if (jsonDatei) {
        if (auto f = datei.beginne(*opt->json)) return fehler(*f, 1);
        neueDatei.store(datei.neuerName());
    }

    // Progress only for a person watching, and not between the lines of a
    // trace on the same terminal.
    const bool fortschritt = KEGELHATZ_ISATTY(2) && !((opt->trace || opt->stellungenZeigen) && KEGELHATZ_ISATTY(1));
    // errno is cleared before each stretch of output so that a failure's
    // reason is the failed write's own.
    errno = 0;
    auto e = kegelhatz::sim::spiele(*opt, std::cout, fortschritt ? &std::cerr : nullptr, &signalBekommen);
    const int signal = signalBekommen.load();
    if (signal != 0) e.abbruch = signalname(signal);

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
    std::optional<std::string> dateiFehler;
    if (jsonDatei) {
        std::ostringstream json;
        kegelhatz::sim::schreibeJson(json, *opt, e);
        neueDatei.store(nullptr);
        dateiFehler = datei.schreibe(json.str());
    }
    // The table and the summary may have gone to standard error; lost there,
    // they are lost (and so is any message about it).
    std::cerr.flush();
    const bool fehlerGut = static_cast<bool>(std::cerr);
    if (!ausGut) return fehler("Schreiben in die Standardausgabe fehlgeschlagen" + kegelhatz::sim::grund(ausGrund), 1);
    if (dateiFehler) return fehler(*dateiFehler, 1);
    if (!e.fehler.empty()) return fehler("Selbstprüfung fehlgeschlagen in " + e.fehler, 1);
    if (!fehlerGut) return 1;
    if (signal != 0) {
        fehler("abgebrochen durch " + e.abbruch + " nach " + std::to_string(e.spiele) + " von " +
                   std::to_string(opt->spiele) + " Spielen" +
                   (opt->json ? "; das JSON-Dokument hält sie, als unvollständig markiert" : ""),
               0);
        // Ended as by the signal itself, so that a shell or a script
        // calling the simulator sees it stopped.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return 128 + signal;
    }
    return 0;
}
