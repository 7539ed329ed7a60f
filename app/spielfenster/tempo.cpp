#include "tempo.h"

#include <QColor>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "farbe.h"
#include "shape.h"

namespace kegelhatz {

namespace {

// Green at 0, yellow at 50, red at 100.
QColor farbeVon(int p) {
    const int rot = p <= 50 ? (255 * 2 * p) / 100 : 255;
    const int gruen = p <= 50 ? 255 : (255 * 2 * (100 - p)) / 100;
    return QColor(rot, gruen, 0);
}

}  // namespace

Tempo::Tempo(Shape* schiene, Shape* klotz, QTimer* timer)
    : QObject(klotz), schiene_(schiene), klotz_(klotz), timer_(timer) {
    setObjectName(QStringLiteral("tempo"));
    timer_->installEventFilter(this);
}

bool Tempo::eventFilter(QObject* o, QEvent* e) {
    // While speech still runs, the tick is let pass by: the one-shot timer
    // then stays on and ticks again an interval later, and the throw comes
    // with the first tick after the speech has ended.
    if (o == timer_ && e->type() == QEvent::Timer && pause_ && pause_() > 0) return true;
    return QObject::eventFilter(o, e);
}

int Tempo::weite() const {
    return schiene_->width() - klotz_->width();
}

void Tempo::zeige(int p, int stelle) {
    klotz_->move(schiene_->x() + std::clamp(stelle, 0, weite()), klotz_->y());
    timer_->setInterval(intervall(p));
    klotz_->setFuellfarbe(farbeVon(p));
    if (p == p_) return;
    p_ = p;
    emit geaendert(p);
}

// With 93 pixels of travel, speed 60 lands at place 56, which ziehe reads back as 60.
void Tempo::setze(int p) {
    if (!klotz_->isVisibleTo(klotz_->parentWidget())) return;
    p = std::clamp(p, 0, 100);
    // The first place whose reading, rounded down as a drag rounds it, is p
    // or more.
    zeige(p, (p * weite() + 99) / 100);
}

void Tempo::schritt(int richtung) {
    // From 62, up gives 65 and down 60; from 60, 65 and 55. Down from 0 gives -5, which setze
    // clamps.
    setze(richtung > 0 ? (p_ / 5 + 1) * 5 : ((p_ + 4) / 5 - 1) * 5);
}

void Tempo::ziehe(int dx) {
    const int stelle = std::clamp(klotz_->x() + dx - schiene_->x(), 0, weite());
    zeige(stelle * 100 / weite(), stelle);
}

void Tempo::zuruecksetzen() {
    klotz_->move(schiene_->x() + weite() / 2, klotz_->y());
    klotz_->setFuellfarbe(alsQColor(0x0000FFFF));
    timer_->setInterval(intervall(60));
    p_ = 60;
}

}  // namespace kegelhatz
