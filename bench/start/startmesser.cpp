// startmesser: starts a program and measures the time until its window with
// a given title is mapped on the X display, and the program's peak memory
// (VmHWM) once the window is up. Then it ends the program.
//
//   startmesser --titel TITLE [--nachlauf-ms N] -- PROGRAM [ARGS...]
//
// Prints one line: "<milliseconds> <peak kB>". Watching the map event from
// a second X client costs the program nothing and needs no help from it, so
// the game and the bare window are measured the same way.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

[[noreturn]] void abbruch(const std::string& text) {
    std::fprintf(stderr, "startmesser: %s\n", text.c_str());
    std::exit(2);
}

std::string fenstertitel(Display* dpy, Window w) {
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom typ = None;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    unsigned char* daten = nullptr;
    std::string titel;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest,
                           &daten) == Success &&
        daten != nullptr && typ == utf8) {
        titel.assign(reinterpret_cast<char*>(daten), anzahl);
    }
    if (daten) XFree(daten);
    if (titel.empty()) {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) && name) titel = name;
        if (name) XFree(name);
    }
    return titel;
}

long spitzenspeicherKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::strtol(zeile.c_str() + 6, nullptr, 10);
    return -1;
}

// A window that goes away between the event and our question about it must
// not end the measurement.
int leiseFehler(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
    std::string titel;
    int nachlaufMs = 200;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--titel" && i + 1 < argc) titel = argv[++i];
        else if (a == "--nachlauf-ms" && i + 1 < argc) nachlaufMs = std::atoi(argv[++i]);
        else if (a == "--") { ++i; break; }
        else abbruch("unbekanntes Argument " + a);
    }
    if (titel.empty() || i >= argc) abbruch("Aufruf: startmesser --titel T [--nachlauf-ms N] -- PROGRAMM ...");

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) abbruch("keine X-Anzeige (DISPLAY)");
    XSetErrorHandler(leiseFehler);
    // The program gets its own connection, not ours.
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    // Top-level windows are children of the root; without a window manager
    // their mapping shows up here directly.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const auto t0 = Uhr::now();
    const pid_t pid = fork();
    if (pid < 0) abbruch("fork");
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::perror("exec");
        _exit(127);
    }

    const auto frist = t0 + std::chrono::seconds(30);
    double ms = -1;
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    while (ms < 0) {
        while (XPending(dpy) && ms < 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && fenstertitel(dpy, ev.xmap.window) == titel)
                ms = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
        }
        if (ms >= 0) break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) abbruch("das Programm endete vor seinem Fenster");
        if (Uhr::now() > frist) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            abbruch("kein Fenster \"" + titel + "\" binnen 30 s");
        }
        poll(&pfd, 1, 20);
    }

    // Let the first paint happen before the peak is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(nachlaufMs));
    const long kb = spitzenspeicherKb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(dpy);
    std::printf("%.2f %ld\n", ms, kb);
    return 0;
}
