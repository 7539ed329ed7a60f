/*
 * Fills a temporary folder with copies from the source asset folder, switches the process to it,
 * and then lets tests damage or mend single copies. Mending reads the source again, so earlier
 * damage to a copy doesn't matter. The constructor reports failure only through bereit_, which is
 * set last, so check bereit() before relying on the folder.
 */
#include "spielordner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <algorithm>

#include "dateisuche.h"

namespace kegelhatz::test {

namespace {

QString quelle(const QString& datei) {
    return QDir(QStringLiteral(KEGELHATZ_QUELL_ASSETS)).filePath(datei);
}

}  // namespace

Spielordner::Spielordner() : vorher_(QDir::currentPath()) {
    if (!dir_.isValid()) return;
    const QDir q(QStringLiteral(KEGELHATZ_QUELL_ASSETS));
    const QStringList dateien =
        q.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.wav")}, QDir::Files);
    // 19 images and 6 sounds, and each image drawn at 2x and 3x.
    const auto fein = [](const QString& d) { return d.contains(QLatin1Char('@')); };
    // 19 images at two extra scales give 38 names with '@'; with the 25 plain files that makes 63.
    // Any other count stops here, before the current directory changes.
    if (std::count_if(dateien.cbegin(), dateien.cend(), fein) != 38 || dateien.size() != 25 + 38)
        return;
    for (const QString& d : dateien)
        if (!QFile::copy(q.filePath(d), QDir(dir_.path()).filePath(d))) return;
    QDir::setCurrent(dir_.path());
    setzeErsatzordner({});
    bereit_ = true;
}

Spielordner::~Spielordner() {
    // Runs before dir_ is destroyed, so the process has left the temporary folder when it is
    // removed.
    QDir::setCurrent(vorher_);
    ersatzordnerZuruecksetzen();
}

QString Spielordner::pfad(const QString& datei) const {
    return QDir(dir_.path()).filePath(datei);
}

QByteArray Spielordner::original(const QString& datei) const {
    QFile f(quelle(datei));
    // A file that can't be opened gives empty bytes, which repariere() takes as failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Spielordner::repariere(const QString& datei) const {
    const QByteArray gut = original(datei);
    return !gut.isEmpty() && schreibe(datei, gut);
}

bool Spielordner::schreibe(const QString& datei, const QByteArray& inhalt) const {
    QFile f(pfad(datei));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(inhalt) == inhalt.size();
}

bool Spielordner::schreibeBild(const QString& datei, QSize groesse, QColor farbe) const {
    QImage b(groesse, QImage::Format_RGB888);
    b.fill(farbe);
    return b.save(pfad(datei), "BMP");
}

QByteArray bmpKopf(int breite, int hoehe) {
    QByteArray b(54, '\0');
    auto u16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
    auto u32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
    b[0] = 'B';
    b[1] = 'M';
    // Always 70, whatever size is claimed: 2 × 2 needs exactly the 16 pixel bytes (two rows of 6,
    // padded to 8), while 100 × 100 would need 30000.
    u32(2, 54 + 16);  // file size as written, not as claimed
    u32(10, 54);      // pixel data offset
    u32(14, 40);      // BITMAPINFOHEADER
    u32(18, quint32(breite));
    u32(22, quint32(hoehe));
    u16(26, 1);   // planes
    u16(28, 24);  // bits per pixel
    u32(30, 0);   // no compression
    u32(34, 0);   // image size may be 0 for uncompressed data
    u32(38, 2835);
    u32(42, 2835);
    b.append(QByteArray(16, '\x7f'));
    return b;
}

}  // namespace kegelhatz::test
