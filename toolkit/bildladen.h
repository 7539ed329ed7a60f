// Loads one of the game's bitmaps by file name. A failure is reported with a
// message that names the file and says what is wrong with it, so the player
// can mend it.
#pragma once

#include <QImage>
#include <QString>

#include "bmpleser.h"

namespace kegelhatz {

// The picture of the bitmap file `name` (found by sucheDatei). Only Windows
// bitmap content is read, whatever else the file might be. On failure the
// result is null and *fehler (when given) holds a German message naming the
// file and the reason.
QImage ladeBild(const QString& name, QString* fehler = nullptr);

}  // namespace kegelhatz
