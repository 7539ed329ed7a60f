// Windows kept inside the screen. The windows stand where their layout puts
// them; at a large scale (or on a small screen) that place may lie partly
// off the screen, out of the player's reach.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace kegelhatz {

// The margins of the frame the window manager draws around a window's
// client area; none without a window manager, or before it has framed it.
QMargins rahmenVon(const QWidget& fenster);

// Where a window's frame `rahmen` goes inside the area `flaeche`: where it
// is when it fits, else moved in just far enough; a frame larger than the
// area keeps its top left corner (and so the title bar) inside it.
QPoint imBereich(const QRect& rahmen, const QRect& flaeche);

// Keeps a top-level window inside the available area of its screen (the
// screen without panels and docks) each time it is shown, and once more
// when the window manager has put its frame around it. A window the player
// may resize is made smaller where it is larger than that area.
void halteImSchirm(QWidget* fenster);

}  // namespace kegelhatz
