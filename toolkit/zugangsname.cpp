/*
 * Compares a widget's current accessible name or description with the new text and calls the
 * setter only when they differ.
 */
#include "zugangsname.h"

#include <QWidget>

namespace kegelhatz::barrierefrei {

void benenne(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void beschreibe(QWidget* w, const QString& text) {
    if (w->accessibleDescription() != text) w->setAccessibleDescription(text);
}

}  // namespace kegelhatz::barrierefrei
