// A filled geometric figure with an outline, drawn over its parent's
// background. The knob of the speed slider also uses it as a handle: it
// reports mouse moves with the held buttons, and while a button is held it
// keeps receiving them wherever the pointer goes (Qt's implicit grab).
#pragma once

#include <QColor>
#include <QWidget>

namespace kegelhatz {

class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Form { rechteck, quadrat, abgerundet, kreis };

    explicit Shape(QWidget* parent = nullptr);

    Form form() const { return form_; }
    void setForm(Form f);

    QColor stiftfarbe() const { return stiftfarbe_; }
    void setStiftfarbe(const QColor& c);
    // 0 draws no outline.
    int stiftbreite() const { return stiftbreite_; }
    void setStiftbreite(int w);
    // In mask mode the outline is combined with the background by a bitwise
    // AND instead of covering it.
    bool maskmodus() const { return maske_; }
    void setMaskmodus(bool an);

    QColor fuellfarbe() const { return fuellfarbe_; }
    void setFuellfarbe(const QColor& c);

    // The rectangle the figure occupies: a square form uses the largest
    // square that fits, centred in the widget.
    QRect figurRechteck() const;

signals:
    void mausBewegt(Qt::MouseButtons knoepfe, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void zeichneFigur(QPainter& p, const QRect& r) const;

    Form form_ = Form::rechteck;
    QColor stiftfarbe_ = Qt::black;
    int stiftbreite_ = 1;
    bool maske_ = false;
    QColor fuellfarbe_ = Qt::white;
};

}  // namespace kegelhatz
