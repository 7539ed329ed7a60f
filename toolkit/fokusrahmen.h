// A frame in the highlight colour around a widget that draws its own picture
// (the board, the turn piece, the die), shown while that widget has the
// keyboard focus. It lies on the parent around the widget, so the widget's
// picture stays untouched. Like Qt's styles for buttons, it shows only once
// the keyboard is used in that window (a key pressed there, or Tab), never
// for a player who only uses the mouse.
#pragma once

#include <QWidget>

namespace kegelhatz {

class Fokusrahmen : public QWidget {
    Q_OBJECT

public:
    // `abstand` pixels of gap between the widget and the 2-pixel frame.
    Fokusrahmen(QWidget* ziel, int abstand);

    static constexpr int breite = 2;

    // Shows or hides the frame by the target's focus and its window's mark.
    void aktualisiere();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void folge();

    QWidget* ziel_;
    int abstand_;
};

}  // namespace kegelhatz
