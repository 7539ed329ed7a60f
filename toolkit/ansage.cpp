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
    // Orca 43 leaves out the role word of a notification in a status bar.
    if (auto* l = qobject_cast<Ansageleiste*>(o)) return new QAccessibleWidget(l, QAccessible::StatusBar);
    return nullptr;
}

// Installed before the first utterance's base class is built: Qt keeps the
// first interface it made for a widget, and factories only work once the
// application exists.
QWidget* mitFabrik(QWidget* eltern) {
    zugangErgaenzen(fabrik);
    return eltern;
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

Ansageleiste::Ansageleiste(QWidget* eltern) : QWidget(mitFabrik(eltern)) {
    setObjectName(QStringLiteral("ansagen"));
    // Named as every control is; a screen reader reads it only when asked
    // for the status bar.
    setAccessibleName(QStringLiteral("Ansagen"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown with its window (its lines are showing only then), drawn nowhere.
    setGeometry(0, 0, 0, 0);
}

Ansage::Ansage(QWidget* eltern) : QObject(eltern), eltern_(eltern) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto* leiste = new Ansageleiste(eltern);
    leiste->show();
    for (auto*& z : zeilen_) z = new Ansagezeile(leiste);
#endif
    uhr_.start();
    runde_.setSingleShot(true);
    connect(&runde_, &QTimer::timeout, this, &Ansage::sende);
    qApp->installEventFilter(this);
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
    pause_.verstummt();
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
    pause_.gesagt(Sprechpause::dauer(static_cast<size_t>(text.size())));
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
    // A key or mouse button press, or another window becoming active,
    // silences Orca: nothing it had queued is still spoken.
    const bool taste = e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->isAutoRepeat();
    const bool maus = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if ((taste || maus) && o->isWidgetType()) pause_.verstummt();
    if (o == eltern_ && e->type() == QEvent::WindowDeactivate) pause_.verstummt();
    // A hidden window's lines are over: they are neither sent later nor
    // shown again with the window.
    if (o == eltern_ && e->type() == QEvent::Hide) verwirf();
    return QObject::eventFilter(o, e);
}

}  // namespace kegelhatz
