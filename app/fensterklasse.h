// The one name desktops know the game by: the desktop entry's, as the
// Wayland app id and the X11 window class of every window, so that a
// running game shows under its launcher's icon and entry.
#pragma once

class QString;

namespace kegelhatz {

// Called once, after the application object and before the first window.
void setzeDesktopName(const QString& name);

}  // namespace kegelhatz
