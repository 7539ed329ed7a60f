#include "zeichenflaeche.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "bildladen.h"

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
    const QSizeF groesse = quelle.deviceIndependentSize();
    QPainter p(&bild_);
    if (quelle.devicePixelRatio() == bild_.devicePixelRatio()) {
        // Device pixel onto device pixel: copied as it is.
        p.drawImage(QPointF(x, y), opak(quelle));
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(x, y), groesse), opak(quelle));
    }
    p.end();
    update(QRectF(QPointF(x, y), groesse).toAlignedRect());
}

void Zeichenflaeche::zeichne(int x, int y, const Bildsatz& bilder) {
    zeichne(x, y, bilder.fuer(pixelverhaeltnis()));
}

const QImage& Zeichenflaeche::bild() const {
    passeAn();
    return bild_;
}

void Zeichenflaeche::paintEvent(QPaintEvent* e) {
    passeAn();
    // Only what needs painting, in the picture's device pixels.
    const QRectF r(e->rect());
    const qreal v = bild_.devicePixelRatio();
    QPainter p(this);
    p.drawImage(r, bild_, QRectF(r.topLeft() * v, r.size() * v));
}

void Zeichenflaeche::resizeEvent(QResizeEvent*) {
    passeAn();
}

// A hidden widget gets its resize event only when first shown, but the game
// draws before that; so the picture follows size() and the screen whenever it
// is used. What was drawn is kept, scaled smoothly when the window has moved
// to a screen of another ratio, until the game draws it anew.
void Zeichenflaeche::passeAn() const {
    const qreal verhaeltnis = pixelverhaeltnis();
    const QSize geraetepixel(int(std::ceil(width() * verhaeltnis)),
                             int(std::ceil(height() * verhaeltnis)));
    if (bild_.size() == geraetepixel && bild_.devicePixelRatio() == verhaeltnis) return;
    QImage neu(geraetepixel, QImage::Format_RGB32);
    neu.setDevicePixelRatio(verhaeltnis);
    neu.fill(hintergrund_);
    if (!bild_.isNull()) {
        QPainter p(&neu);
        if (bild_.devicePixelRatio() == verhaeltnis) {
            p.drawImage(QPointF(0, 0), bild_);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(QPointF(0, 0), bild_.deviceIndependentSize()), bild_);
        }
    }
    bild_ = neu;
}

void Zeichenflaeche::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    emit mausLosgelassen(e->button(), pos.x(), pos.y());
}

}  // namespace kegelhatz
