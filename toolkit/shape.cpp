/*
 * Draws one figure, filled and outlined, and passes mouse moves on as mausBewegt. The setters
 * store a value and call update, so a new look appears with a later paintEvent. Painting takes the
 * area from figurRechteck, insets it for the pen and calls zeichneFigur for the fill, then for the
 * outline.
 */
#include "shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kegelhatz {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    // Moves without a button must arrive too; the receiver decides what a
    // move without a button means.
    setMouseTracking(true);
}

void Shape::setForm(Form f) {
    form_ = f;
    update();
}

void Shape::setStiftfarbe(const QColor& c) {
    stiftfarbe_ = c;
    update();
}

void Shape::setStiftbreite(int w) {
    stiftbreite_ = std::max(0, w);
    update();
}

void Shape::setMaskmodus(bool an) {
    maske_ = an;
    update();
}

void Shape::setFuellfarbe(const QColor& c) {
    fuellfarbe_ = c;
    update();
}

QRect Shape::figurRechteck() const {
    if (form_ == Form::rechteck || form_ == Form::abgerundet) return rect();
    const int seite = std::min(width(), height());
    // A 30 by 20 widget gives a square of side 20 at (5, 0).
    return QRect((width() - seite) / 2, (height() - seite) / 2, seite, seite);
}

void Shape::zeichneFigur(QPainter& p, const QRect& r) const {
    switch (form_) {
        case Form::rechteck:
        case Form::quadrat:
            p.drawRect(r);
            break;
        case Form::abgerundet: {
            const qreal radius = std::min(r.width(), r.height()) / 4.0;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case Form::kreis:
            p.drawEllipse(r);
            break;
    }
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The outline lies inside the widget: a pen of width w is centred so
    // that its outer edge is the widget's edge.
    const QRect aussen = figurRechteck();
    const int w = stiftbreite_;
    // The rectangle shrinks by w in all: for w = 3, 20 pixels become 17, inset 1 left and 2 right,
    // and the pen adds the 3 back.
    const QRect r = aussen.adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2);

    p.setPen(Qt::NoPen);
    p.setBrush(fuellfarbe_);
    zeichneFigur(p, w > 0 ? r : aussen);

    // A QPen of width 0 would still draw a one-pixel line, so 0 must skip this step.
    if (stiftbreite_ > 0) {
        QPen stift(stiftfarbe_);
        stift.setWidth(stiftbreite_);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        // Set only after the fill, so the fill still covers the background and the outline is
        // ANDed with the fill where they overlap.
        if (maske_) p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        zeichneFigur(p, r);
    }
}

void Shape::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mausBewegt(e->buttons(), pos.x(), pos.y());
}

}  // namespace kegelhatz
