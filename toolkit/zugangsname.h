// Names and descriptions for assistive technology, set only when they really
// change: Qt announces every setting as a change, and a screen reader would
// repeat what did not.
#pragma once

#include <QString>

class QWidget;

namespace kegelhatz::barrierefrei {

void benenne(QWidget* w, const QString& name);
void beschreibe(QWidget* w, const QString& text);

}  // namespace kegelhatz::barrierefrei
