// Qt's own German texts for its standard buttons and dialogs ("Ja", "Nein",
// "Abbrechen"), from the translation Debian ships with Qt.
#pragma once

#include <QString>

namespace kegelhatz {

// Installs qtbase_de from `ordner` (by default Qt's translation folder) for
// the rest of the run. False when the file is missing or unreadable: the
// program then goes on with Qt's built-in English texts.
bool ladeQtUebersetzung(const QString& ordner = QString());

}  // namespace kegelhatz
