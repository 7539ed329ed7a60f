// Loads a bitmap by file name. A failure is reported with a message that
// names the file, so the game can tell the player which one is missing.
#pragma once

#include <QImage>
#include <QString>

namespace kegelhatz {

// Images larger than this in either direction are refused before any memory
// is allocated for them; the game's pictures are 36 or 64 pixels wide.
inline constexpr int groessteBildkante = 4096;

// The image of the file `name` (found by findeDatei). On failure the result
// is null and *fehler (when given) holds a German message naming the file.
QImage ladeBild(const QString& name, QString* fehler = nullptr);

}  // namespace kegelhatz
