// Prints one line per bitmap: its name and either the reason it was refused
// or a digest of the decoded picture's bytes. Run twice with the heap
// filled differently (the sanitizer's malloc_fill_byte), the two outputs
// are equal only if no picture holds a byte that did not come from its file.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "bmpleser.h"
#include "kaputtedateien.h"

using namespace kegelhatz;

namespace {

QString abzug(const QByteArray& datei) {
    QString grund;
    const QImage bild = leseBitmap(datei, &grund);
    if (bild.isNull()) return QStringLiteral("abgelehnt: ") + grund;
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (int y = 0; y < bild.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char*>(bild.constScanLine(y)),
                                 qsizetype(bild.width()) * 4));
    return QStringLiteral("%1x%2 %3")
        .arg(bild.width())
        .arg(bild.height())
        .arg(QString::fromLatin1(h.result().toHex()));
}

}  // namespace

namespace {

// Writes every row of the tables as a file: the fuzzers' seeds.
int saat(const QString& ziel) {
    int n = 0;
    const auto schreibe = [&](const QString& unter, const char* name, const QByteArray& d) {
        QDir().mkpath(ziel + '/' + unter);
        QString datei = QString::fromUtf8(name).toLower();
        for (QChar& c : datei)
            if (c.unicode() > 127 || !c.isLetterOrNumber()) c = u'_';
        QFile f(ziel + '/' + unter + '/' + datei);
        n += f.open(QIODevice::WriteOnly) && f.write(d) == d.size();
    };
    for (const test::Bildfall& f : test::bildfaelle()) schreibe("bitmap", f.name, f.datei);
    for (const test::Wellenfall& f : test::wellenfaelle()) schreibe("welle", f.name, f.datei);
    std::fprintf(stderr, "%d Dateien\n", n);
    return n > 0 ? 0 : 1;
}

}  // namespace

// Arguments: folders whose files are read as bitmaps too (the game's own
// pictures, the fuzzers' findings); or --saat FOLDER to write the tables'
// rows as files there.
int main(int argc, char** argv) {
    if (argc == 3 && QByteArrayView(argv[1]) == "--saat")
        return saat(QString::fromLocal8Bit(argv[2]));
    QTextStream aus(stdout);
    int n = 0;
    for (const test::Bildfall& f : test::bildfaelle()) {
        aus << QString::fromUtf8(f.name) << ": " << abzug(f.datei) << '\n';
        ++n;
    }
    for (int i = 1; i < argc; ++i) {
        const QDir ordner(QString::fromLocal8Bit(argv[i]));
        for (const QString& name : ordner.entryList(QDir::Files, QDir::Name)) {
            QFile f(ordner.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            aus << name << ": " << abzug(f.readAll()) << '\n';
            ++n;
        }
    }
    aus.flush();
    std::fprintf(stderr, "%d Bitmaps\n", n);
    return n > 0 ? 0 : 1;
}
