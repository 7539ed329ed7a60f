// A frame in the highlight colour around a widget that draws its own picture
// (the board, the turn piece, the die), shown while that widget has the
// keyboard focus. It lies on the parent around the widget, so the widget's
// picture stays untouched. Like Qt's styles for buttons, it shows only once
// the keyboard has moved the focus in that window (Tab), never after a mouse
// player's click.
#pragma once

#include <QWidget>

namespace kegelhatz {

class Fokusrahmen : public QWidget {
    Q_OBJECT

public:
    // `abstand` pixels of gap between the widget and the 2-pixel frame.
    Fokusrahmen(QWidget* ziel, int abstand);

    static constexpr int breite = 2;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void folge();

    QWidget* ziel_;
    int abstand_;
};

}  // namespace kegelhatz
