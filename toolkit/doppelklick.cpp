/*
 * Swallows the second press of a double click when a window has opened between the two. An
 * application-wide event filter remembers the last press it let through, pairs ordinary windows
 * and dialogs shown after it with that press, and compares the next press in such a window with
 * it. A swallowed press takes its release with it, so the window sees neither.
 */
#include "doppelklick.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWindow>
#include <algorithm>

namespace kegelhatz {

Doppelklickwache::Doppelklickwache(QObject* eltern) : QObject(eltern) {
    QCoreApplication::instance()->installEventFilter(this);
}

Doppelklickwache::~Doppelklickwache() {
    // The application object may already be gone by now.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool Doppelklickwache::eventFilter(QObject* objekt, QEvent* e) {
    const QEvent::Type art = e->type();
    if (art != QEvent::Show && art != QEvent::MouseButtonPress &&
        art != QEvent::MouseButtonDblClick && art != QEvent::MouseButtonRelease)
        return false;
    // Widgets get mouse events of their own after the QWindow; judging only the window's keeps one
    // press from counting twice.
    auto* fenster = qobject_cast<QWindow*>(objekt);
    if (!fenster) return false;
    // Gone windows are forgotten.
    std::erase_if(neu_, [](const auto& n) { return n.first.isNull(); });
    const auto eintrag =
        std::find_if(neu_.begin(), neu_.end(), [&](const auto& n) { return n.first == fenster; });

    if (art == QEvent::Show) {
        // Menus and tool tips open under the pointer by design.
        const Qt::WindowType typ = fenster->type();
        if (!letzterDruck_ || (typ != Qt::Window && typ != Qt::Dialog)) return false;
        if (eintrag != neu_.end())
            eintrag->second = *letzterDruck_;
        else
            neu_.emplace_back(fenster, *letzterDruck_);
        return false;
    }
    if (art == QEvent::MouseButtonRelease) {
        // While other buttons are still held the window stays marked; the last release clears it.
        if (verschluckt_ != fenster || static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton)
            return verschluckt_ == fenster;
        verschluckt_ = nullptr;
        return true;
    }
    const auto* maus = static_cast<QMouseEvent*>(e);
    const Druck jetzt{maus->timestamp(), maus->globalPosition()};
    if (eintrag != neu_.end()) {
        const Druck& erster = eintrag->second;
        const QStyleHints* hinweise = QGuiApplication::styleHints();
        const auto intervall = quint64(std::max(0, hinweise->mouseDoubleClickInterval()));
        const QPointF weg = jetzt.ort - erster.ort;
        // With an interval of 400 ms and a first press at 1000, one at 1399 on the same spot is
        // swallowed and one at 1400 passes. The order is tested first because the unsigned
        // difference would wrap.
        const bool zweiterDruck = jetzt.zeit >= erster.zeit &&
                                  jetzt.zeit - erster.zeit < intervall &&
                                  weg.manhattanLength() <= hinweise->mouseDoubleClickDistance();
        if (zweiterDruck) {
            verschluckt_ = fenster;
            return true;
        }
        // A press of its own: the window is meant.
        neu_.erase(eintrag);
    }
    if (verschluckt_ == fenster) return true;  // another button of the same swallowed click
    if (art == QEvent::MouseButtonPress) letzterDruck_ = jetzt;
    return false;
}

}  // namespace kegelhatz
