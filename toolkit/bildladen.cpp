#include "bildladen.h"

#include <QFile>
#include <QImageReader>

#include "dateisuche.h"
#include "kopfblock.h"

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

// Whether a bitmap file holds all the pixel rows its header announces. Only
// uncompressed bitmaps can be measured so; anything else passes.
bool bmpVollstaendig(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return true;
    const QByteArray k = f.read(30 + 4);
    if (k.size() < 26) return true;
    const Kopfblock<34> kopf(k);
    const auto u16 = [&](int at) { return kopf.u16(at); };
    const auto u32 = [&](int at) { return kopf.u32(at); };
    const qint64 anfang = u32(10);
    qint64 breite = 0, hoehe = 0, bits = 0, kompression = 0;
    if (u32(14) == 12) {
        breite = u16(18);
        hoehe = u16(20);
        bits = u16(24);
    } else if (k.size() == 34) {
        breite = qAbs(qint64(qint32(u32(18))));
        hoehe = qAbs(qint64(qint32(u32(22))));
        bits = u16(28);
        kompression = u32(30);
    } else {
        return true;
    }
    // BI_RGB, BI_BITFIELDS, BI_ALPHABITFIELDS
    if (kompression != 0 && kompression != 3 && kompression != 6) return true;
    const qint64 zeile = (breite * bits + 31) / 32 * 4;
    return f.size() >= anfang + zeile * hoehe;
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

    // Qt's bitmap reader fills a picture from a file that ends early without
    // a word, leaving the missing rows to chance; such a file is refused.
    if (leser.format() == "bmp" && !bmpVollstaendig(pfad))
        return fehlschlag(fehler, name, QStringLiteral("Die Datei ist unvollständig."));

    QImage bild = leser.read();
    if (bild.isNull()) return fehlschlag(fehler, name, grund(leser.error()));
    return bild;
}

}  // namespace kegelhatz
