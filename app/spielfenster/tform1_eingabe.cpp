// The game window's handlers: the throw button, the timer's tick, the board
// click, the automatic-play selector with its speed slider, the sound
// switch and the two ways of ending a game.
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

#include "radiogroup.h"
#include "shape.h"
#include "brettbild.h"
#include "tempo.h"
#include "tform1.h"

namespace kegelhatz {

void TForm1::wuerfelnClick() {
    spiel_.wirf();
}

void TForm1::timerTimer() {
    spiel_.tick();
}

void TForm1::stopbuttonClick() {
    spiel_.stop();
}

// Any button chooses; which one was released does not matter.
void TForm1::DrawGrid1MouseUp(Qt::MouseButton, int x, int y) {
    spiel_.waehle(brettbild::figurBei(spiel_.stellung(), spiel_.amzug(), x, y));
}

void TForm1::autoClick(int index) {
    spiel_.setzeModus(index);
    const bool automatisch = index == halb || index == voll;
    if (automatisch) {
        // No capture sounds during automatic play.
        kommentar_->setItemIndex(1);
        ton_ = false;
    }
    // Back to "aus" the sound switch is free again but keeps its setting.
    kommentar_->setEnabled(!automatisch);
    spur_->setVisible(automatisch);
    klotz_->setVisible(automatisch);
    // The knob lies over the rail.
    klotz_->raise();
}

void TForm1::kommentarClick(int index) {
    ton_ = index == 0;
}

void TForm1::klotzMouseMove(Qt::MouseButtons knoepfe, int x, int) {
    if (knoepfe & Qt::LeftButton) tempo_->ziehe(x);
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Closing the window ends a running game as "Spielende" does; the window
    // is hidden either way.
    if (spiel_.ende() == 0) spiel_.stop();
    e->accept();
}

}  // namespace kegelhatz
