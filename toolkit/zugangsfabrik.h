// The program's one accessibility factory. Qt asks its factories for an
// interface the first time a widget is looked at and keeps the first one it
// gets; each part of the program that gives its widgets interfaces of their
// own adds its maker here, and the one factory asks them in turn.
#pragma once

#include <QAccessible>

namespace kegelhatz {

// Adds a maker (once for each; the first call also installs the factory).
// After the application exists, before the widgets it serves are first
// looked at.
void zugangErgaenzen(QAccessible::InterfaceFactory macher);

}  // namespace kegelhatz
