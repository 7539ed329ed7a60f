#include "ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>

#include "zugangsfabrik.h"

namespace kegelhatz {

namespace {

class Benachrichtigung : public QAccessibleWidget {
public:
    explicit Benachrichtigung(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    if (auto* a = qobject_cast<Ansagezeile*>(o)) return new Benachrichtigung(a);
    return nullptr;
}

// Installed before the first utterance's base class is built: Qt keeps the
// first interface it made for a widget, and factories only work once the
// application exists.
QWidget* mitFabrik(QWidget* eltern) {
    zugangErgaenzen(fabrik);
    return eltern;
}

// About how long Orca takes for an utterance at its default rate: the
// word for the role (kept as headroom where Qt announces) and the line,
// some 12 characters a second (espeak-ng's German voice: 6.5 s for a throw
// with its move and the turn, 60 characters).
qint64 sprechdauer(const QString& text) {
    return 1200 + qint64(text.size()) * 1000 / 12;
}

}  // namespace

Ansagezeile::Ansagezeile(QWidget* eltern) : QLabel(mitFabrik(eltern)) {
    setObjectName(QStringLiteral("ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing a sighted player sees: no size, no text drawn.
    setGeometry(0, 0, 0, 0);
    hide();
}

Ansage::Ansage(QWidget* eltern) : QObject(eltern), eltern_(eltern) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (auto*& z : zeilen_) z = new Ansagezeile(eltern);
#endif
    runde_.setSingleShot(true);
    connect(&runde_, &QTimer::timeout, this, &Ansage::sende);
    qApp->installEventFilter(this);
}

qint64 Ansage::wartezeit() const {
    return gesendet_.isValid() ? qMax<qint64>(0, sprechdauer_ - gesendet_.elapsed()) : 0;
}

void Ansage::merke(const QString& zeile) {
    if (zeile.isEmpty()) return;
    offen_.append(zeile);
    if (!runde_.isActive()) runde_.start(0);
}

void Ansage::sage(const QString& zeile) {
    if (!zeile.isEmpty()) offen_.append(zeile);
    runde_.stop();
    sende();
}

void Ansage::verwirf() {
    runde_.stop();
    offen_.clear();
    gesendet_.invalidate();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    for (Ansagezeile* z : zeilen_) z->hide();
#endif
}

void Ansage::sende() {
    if (offen_.isEmpty()) return;
    const QStringList zeilen = offen_;
    offen_.clear();
    const QString text = zeilen.join(QLatin1Char(' '));
    zuletzt_ = text;
    // The speech of an earlier utterance still running comes first.
    sprechdauer_ = wartezeit() + sprechdauer(text);
    gesendet_.start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent ereignis(eltern_, text);
    QAccessible::updateAccessibility(&ereignis);
#else
    Ansagezeile* z = zeilen_[naechste_];
    naechste_ = (naechste_ + 1) % zeilen_.size();
    z->hide();
    z->setText(text);
    z->show();
#endif
    emit gesagt(zeilen);
}

bool Ansage::eventFilter(QObject* o, QEvent* e) {
    // A key press silences Orca: nothing it had queued is still spoken.
    if (e->type() == QEvent::KeyPress && o->isWidgetType() &&
        !static_cast<QKeyEvent*>(e)->isAutoRepeat())
        gesendet_.invalidate();
    // A hidden window's lines are over: they are neither sent later nor
    // shown again with the window.
    if (o == eltern_ && e->type() == QEvent::Hide) verwirf();
    return QObject::eventFilter(o, e);
}

}  // namespace kegelhatz
