// Where Windows has a top-level window, for the Windows game's test under
// Wine: fensterprobe TITLE prints the window's rectangle with its frame as
// "x y width height". Under Wine the X window manager draws its own frame
// around the Windows client area, so X alone does not show where the
// program put its window. Exit status 1 when no window has that title.
#include <windows.h>

#include <cstdio>

int main() {
    int anzahl = 0;
    wchar_t** argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (argumente == nullptr || anzahl != 2) {
        std::fputs("Aufruf: fensterprobe TITEL\n", stderr);
        return 2;
    }
    const HWND fenster = FindWindowW(nullptr, argumente[1]);
    RECT r;
    if (fenster == nullptr || !GetWindowRect(fenster, &r)) {
        std::fputs("kein Fenster mit diesem Titel\n", stderr);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}
