#include "bildladen.h"

#include <QImageReader>

#include "dateisuche.h"

namespace kegelhatz {

namespace {

QString grund(QImageReader::ImageReaderError e) {
    switch (e) {
        case QImageReader::FileNotFoundError:
            return QStringLiteral("Die Datei wurde nicht gefunden.");
        case QImageReader::DeviceError:
            return QStringLiteral("Die Datei kann nicht gelesen werden.");
        case QImageReader::UnsupportedFormatError:
            return QStringLiteral("Das Bildformat wird nicht unterstützt.");
        case QImageReader::InvalidDataError:
        case QImageReader::UnknownError:
            break;
    }
    return QStringLiteral("Die Bilddaten sind ungültig.");
}

QImage fehlschlag(QString* fehler, const QString& name, const QString& warum) {
    if (fehler)
        *fehler =
            QStringLiteral("Die Bilddatei \"%1\" kann nicht geladen werden.\n%2").arg(name, warum);
    return {};
}

}  // namespace

QImage ladeBild(const QString& name, QString* fehler) {
    const QString pfad = findeDatei(name);
    if (pfad.isEmpty()) return fehlschlag(fehler, name, grund(QImageReader::FileNotFoundError));

    // A second guard for decoders that cannot tell the size beforehand.
    if (QImageReader::allocationLimit() == 0 || QImageReader::allocationLimit() > 64)
        QImageReader::setAllocationLimit(64);
    QImageReader leser(pfad);
    // The header's size is checked before decoding, so a file that claims
    // an enormous picture is refused without allocating it.
    const QSize groesse = leser.size();
    if (groesse.isValid() &&
        (groesse.width() > groessteBildkante || groesse.height() > groessteBildkante))
        return fehlschlag(fehler, name, QStringLiteral("Das Bild ist zu groß."));

    QImage bild = leser.read();
    if (bild.isNull()) return fehlschlag(fehler, name, grund(leser.error()));
    return bild;
}

}  // namespace kegelhatz
