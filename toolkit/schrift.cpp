#include "schrift.h"

#include <QStringList>

namespace kegelhatz {

QFont schrift(int pixel, bool fett) {
    QFont f(QStringLiteral("Liberation Sans"));
    // Arial has the same widths: a Windows machine without the Liberation
    // fonts keeps the layout.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    // Hinting off keeps text widths the same on every screen, which the fixed
    // control sizes rely on.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont schwereSchrift(int pixel) {
    QFont f = schrift(pixel, true);
    f.setWeight(QFont::Black);
    return f;
}

}  // namespace kegelhatz
