// Finds the game's data files. A relative name is first taken from the
// current directory, as the game has always read its files; a program
// started from elsewhere falls back to its own asset folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kegelhatz {

// The folders tried after the current directory, in order:
// <dir of executable>/assets, then <dir of executable>/../share/kegelhatz/assets.
QStringList ersatzordner();
// Replaces the fallback folders (an empty list: current directory only).
void setzeErsatzordner(const QStringList& ordner);
// Back to the folders next to the executable.
void ersatzordnerZuruecksetzen();

// The path of an existing readable file of that name, or an empty string.
// An absolute name is only checked, never searched for.
QString findeDatei(const QString& name);

}  // namespace kegelhatz
