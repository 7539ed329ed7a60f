// The game window's handlers: the throw button, the timer's tick, the board
// click, the automatic-play selector with its speed slider, the sound
// switch and the two ways of ending a game.
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include "ansage.h"
#include "radiogroup.h"
#include "shape.h"
#include "brettbild.h"
#include "tempo.h"
#include "spielfenster.h"
#include "tastatur.h"

namespace kegelhatz {

void Spielfenster::wuerfelnGedrueckt() {
    spiel_.wirf();
}

void Spielfenster::uhrAbgelaufen() {
    spiel_.tick();
}

void Spielfenster::spielendeGedrueckt() {
    spiel_.stop();
}

// Any button chooses; which one was released does not matter.
void Spielfenster::brettLosgelassen(Qt::MouseButton, int x, int y) {
    spiel_.waehle(brettbild::figurBei(spiel_.stellung(), spiel_.amzug(), x, y));
}

void Spielfenster::automatikGewaehlt(int index) {
    spiel_.setzeModus(index == halb ? halb : index == voll ? voll : aus);
    // What was said in the mode before holds the computer's throws back no
    // more (on "voll" at full speed the lines come faster than they are
    // spoken).
    ansage_->vergissWartezeit();
    const bool automatisch = index == halb || index == voll;
    if (automatisch) {
        // No capture sounds during automatic play.
        tonwahl_->setItemIndex(1);
        ton_ = false;
    }
    // Back to "aus" the sound switch is free again but keeps its setting.
    tonwahl_->setEnabled(!automatisch);
    schiene_->setVisible(automatisch);
    klotz_->setVisible(automatisch);
    // The knob lies over the rail.
    klotz_->raise();
    tastatur_->modusGewechselt();
}

void Spielfenster::tonGewaehlt(int index) {
    ton_ = index == 0;
}

void Spielfenster::reglerGezogen(Qt::MouseButtons knoepfe, int x, int) {
    if (knoepfe & Qt::LeftButton) tempo_->ziehe(x);
}

void Spielfenster::closeEvent(QCloseEvent* e) {
    // Closing the window ends a running game as "Spielende" does; the window
    // is hidden either way.
    if (!spiel_.ende()) spiel_.stop();
    e->accept();
}

}  // namespace kegelhatz
