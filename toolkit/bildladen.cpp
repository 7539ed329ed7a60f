#include "bildladen.h"

#include "dateisuche.h"

namespace kegelhatz {

QImage ladeBild(const QString& name, QString* fehler) {
    QString warum;
    QByteArray daten;
    QImage bild;
    if (leseDateiNamens(name, groessteBilddatei, daten, &warum)) bild = leseBitmap(daten, &warum);
    if (bild.isNull() && fehler)
        *fehler =
            QStringLiteral("Die Bilddatei \"%1\" kann nicht geladen werden.\n%2").arg(name, warum);
    return bild;
}

}  // namespace kegelhatz
