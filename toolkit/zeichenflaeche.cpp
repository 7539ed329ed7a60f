#include "zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>

namespace kegelhatz {

namespace {

// Images are copied opaque: an alpha channel in the source is ignored, its
// colours are taken as they are.
QImage opak(const QImage& quelle) {
    if (!quelle.hasAlphaChannel()) return quelle;
    QImage b = quelle.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < b.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
        for (int x = 0; x < b.width(); ++x) zeile[x] |= 0xFF000000u;
    }
    return b;
}

}  // namespace

Zeichenflaeche::Zeichenflaeche(QWidget* parent)
    : QWidget(parent), hintergrund_(palette().color(QPalette::Button)) {
    // The picture covers the whole surface; nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::setHintergrund(const QColor& c) {
    hintergrund_ = c;
    fuellen();
}

void Zeichenflaeche::fuellen() {
    passeAn();
    bild_.fill(hintergrund_);
    update();
}

void Zeichenflaeche::zeichne(int x, int y, const QImage& quelle) {
    if (quelle.isNull()) return;
    passeAn();
    QPainter p(&bild_);
    p.drawImage(x, y, opak(quelle));
    p.end();
    update(QRect(x, y, quelle.width(), quelle.height()));
}

const QImage& Zeichenflaeche::bild() const {
    passeAn();
    return bild_;
}

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
    passeAn();
    QPainter p(this);
    p.drawImage(e->rect(), bild_, e->rect());
}

void Zeichenflaeche::resizeEvent(QResizeEvent*) {
    passeAn();
}

// A hidden widget gets its resize event only when first shown, but the game
// draws before that; so the picture follows size() whenever it is used.
void Zeichenflaeche::passeAn() const {
    if (bild_.size() == size()) return;
    QImage neu(size(), QImage::Format_RGB32);
    neu.fill(hintergrund_);
    if (!bild_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mausLosgelassen(e->button(), pos.x(), pos.y());
}

}  // namespace kegelhatz
