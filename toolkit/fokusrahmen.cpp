/*
 * Keeps a hollow rectangle in step with another widget's place, visibility and focus. Events
 * filtered from that widget and its window lead to folge, which works out geometry and visibility
 * afresh each time, so no event needs handling of its own.
 */
#include "fokusrahmen.h"

#include <QEvent>
#include <QPainter>

namespace kegelhatz {

Fokusrahmen::Fokusrahmen(QWidget* ziel, int abstand)
    : QWidget(ziel->parentWidget()), ziel_(ziel), abstand_(abstand) {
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
