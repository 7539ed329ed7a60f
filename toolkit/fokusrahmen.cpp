#include "fokusrahmen.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace kegelhatz {

namespace {

// Qt marks a window as keyboard-driven only when Tab or a shortcut moves the
// focus. A player who only presses Space and the number keys plays by keys
// too, and the program moves the focus for him (to the board at a choice):
// any key pressed in a window marks it, as Windows shows its focus cues once
// the keyboard is used. A mouse player presses none and sees no frame.
class Tastenbeobachter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !e->spontaneous() || !o->isWidgetType()) return false;
        QWidget* fenster = static_cast<QWidget*>(o)->window();
        if (fenster->testAttribute(Qt::WA_KeyboardFocusChange)) return false;
        fenster->setAttribute(Qt::WA_KeyboardFocusChange);
        // Shown now for what has the focus already; Qt's styles draw the
        // buttons' focus by the same mark.
        for (Fokusrahmen* f : fenster->findChildren<Fokusrahmen*>()) f->aktualisiere();
        if (QWidget* fokus = fenster->focusWidget()) fokus->update();
        return false;
    }
};

void beobachteTasten() {
    static Tastenbeobachter* beobachter = nullptr;
    if (beobachter || !qApp) return;
    beobachter = new Tastenbeobachter;
    beobachter->setParent(qApp);
    qApp->installEventFilter(beobachter);
}

}  // namespace

Fokusrahmen::Fokusrahmen(QWidget* ziel, int abstand)
    : QWidget(ziel->parentWidget()), ziel_(ziel), abstand_(abstand) {
    beobachteTasten();
    setObjectName(ziel->objectName() + QStringLiteral("_fokus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    ziel->installEventFilter(this);
    if (QWidget* fenster = ziel->window(); fenster != ziel) fenster->installEventFilter(this);
}

bool Fokusrahmen::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            folge();
            break;
        default:
            break;
    }
    // The events are only watched; true would keep them from the target.
    return false;
}

void Fokusrahmen::aktualisiere() { folge(); }

void Fokusrahmen::folge() {
    // With abstand 3 the margin is 5, so a 36 by 36 target gets a 46 by 46 frame: 2 pixels of bar
    // and 3 of gap per side.
    const int rand = abstand_ + breite;
    setGeometry(ziel_->geometry().adjusted(-rand, -rand, rand, rand));
    const bool zeigen = ziel_->isVisible() && ziel_->hasFocus() &&
                        ziel_->window()->testAttribute(Qt::WA_KeyboardFocusChange);
    if (zeigen) {
        show();
        raise();
    } else {
        hide();
    }
}

void Fokusrahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Naming the Active group keeps the highlight from changing to the inactive colour.
    const QColor farbe = palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = rect();
    p.fillRect(QRect(0, 0, r.width(), breite), farbe);
    p.fillRect(QRect(0, r.height() - breite, r.width(), breite), farbe);
    p.fillRect(QRect(0, 0, breite, r.height()), farbe);
    p.fillRect(QRect(r.width() - breite, 0, breite, r.height()), farbe);
}

}  // namespace kegelhatz
