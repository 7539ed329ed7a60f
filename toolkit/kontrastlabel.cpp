#include "kontrastlabel.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace kegelhatz {

namespace {

double leuchtdichte(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double kontrast(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor schildfarbe(const QColor& schrift, const QColor& grund) {
    if (kontrast(schrift, grund) >= mindestkontrast) return QColor();
    // Light letters on a deep shade of their colour, dark ones (on a dark
    // background) on a pale one: both well above the minimum.
    const QColor s = schrift.toRgb();
    if (leuchtdichte(s) >= 0.18) return QColor(s.red() / 4, s.green() / 4, s.blue() / 4);
    return QColor(255 - (255 - s.red()) / 4, 255 - (255 - s.green()) / 4, 255 - (255 - s.blue()) / 4);
}

void Kontrastlabel::paintEvent(QPaintEvent* e) {
    const QColor schild = schildfarbe(palette().color(foregroundRole()), palette().color(backgroundRole()));
    if (schild.isValid() && !text().isEmpty() && textFormat() == Qt::PlainText) {
        // Where QLabel puts plain text: in the contents rectangle less the
        // margin, aligned in the text's own direction.
        const Qt::LayoutDirection richtung = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        int ausrichtung = int(QStyle::visualAlignment(richtung, alignment()));
        if (wordWrap()) ausrichtung |= Qt::TextWordWrap;
        const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const QRect flaeche = style()->itemTextRect(fontMetrics(), r, ausrichtung, isEnabled(), text());
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(schild);
        p.drawRoundedRect(QRectF(flaeche.adjusted(-2, 0, 2, 0).intersected(rect())), 3, 3);
    }
    QLabel::paintEvent(e);
}

}  // namespace kegelhatz
