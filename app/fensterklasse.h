// The one name desktops know the game by: the desktop entry's, as the
// Wayland app id and the X11 window class of every window, so that a
// running game shows under its launcher's icon and entry.
#pragma once

#include <QStringList>

namespace kegelhatz {

// Called once, after the application object and before the first window,
// with the program's arguments as it was started (Qt takes -name out).
void setzeDesktopName(const QString& name, const QStringList& argumente);

}  // namespace kegelhatz
