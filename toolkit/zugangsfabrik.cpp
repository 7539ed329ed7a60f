/*
 * Installs one accessibility factory with Qt and lets it try a shared list of makers in the order
 * they were added, returning the first interface a maker produces.
 */
#include "zugangsfabrik.h"

#include <vector>

namespace kegelhatz {

namespace {

std::vector<QAccessible::InterfaceFactory>& macher() {
    static std::vector<QAccessible::InterfaceFactory> m;
    return m;
}

QAccessibleInterface* fabrik(const QString& klasse, QObject* o) {
    for (QAccessible::InterfaceFactory m : macher())
        if (QAccessibleInterface* i = m(klasse, o)) return i;
    // Null tells Qt to go on to its other factories.
    return nullptr;
}

}  // namespace

void zugangErgaenzen(QAccessible::InterfaceFactory m) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    (void)eingerichtet;
    for (QAccessible::InterfaceFactory schon : macher())
        if (schon == m) return;
    macher().push_back(m);
}

}  // namespace kegelhatz
