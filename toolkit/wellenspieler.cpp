#include "wellenspieler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include "dateisuche.h"
#include "kopfblock.h"

namespace kegelhatz {

namespace {

// The fields of a wave "fmt " chunk that say how to play it.
struct Formatfelder {
    quint16 art, kanaele, bits;
    quint32 rate;
};

Formatfelder lesen(const Kopfblock& datei, qint64 at, qint64 laenge) {
    // Fields past the chunk's end read as zero, as past the file's.
    const auto u16 = [&](qint64 o) { return o + 2 <= laenge ? datei.u16(at + o) : quint16(0); };
    const auto u32 = [&](qint64 o) { return o + 4 <= laenge ? datei.u32(at + o) : quint32(0); };
    Formatfelder f{u16(0), u16(2), u16(14), u32(4)};
    // The extensible form names the real kind in its sub-format.
    if (f.art == 0xFFFE) f.art = u16(24);
    return f;
}

// The sample layout, nothing for what a sound device is not given.
std::optional<Wellenformat::Art> probenart(const Formatfelder& f) {
    using Art = Wellenformat::Art;
    if (f.art == 1) {
        switch (f.bits) {
            case 8:
                return Art::ganz8;
            case 16:
                return Art::ganz16;
            case 32:
                return Art::ganz32;
            default:
                return std::nullopt;
        }
    }
    if (f.art == 3 && f.bits == 32) return Art::gleit32;
    return std::nullopt;
}

// A chunk id as the number its four bytes read as.
constexpr quint32 kennung(const char (&id)[5]) {
    return quint32(uchar(id[0])) | quint32(uchar(id[1])) << 8 | quint32(uchar(id[2])) << 16 |
           quint32(uchar(id[3])) << 24;
}

}  // namespace

std::optional<Welle> leseWelle(const QByteArray& datei) {
    const Kopfblock b(datei);
    if (!b.hat(0, 12) || datei.left(4) != "RIFF" || datei.mid(8, 4) != "WAVE") return std::nullopt;
    // The chunks are walked in memory: every step moves on by at least the
    // 8 bytes of a chunk header, so there are never more steps than the
    // file holds chunks. A chunk that claims more than the file holds makes
    // the file unusable: its sound would be cut off or stretched by
    // whatever follows.
    std::optional<Wellenformat> format;
    qint64 at = 12;
    while (b.hat(at, 8)) {
        const qint64 laenge = b.u32(at + 4);
        const qint64 inhalt = at + 8;
        if (!b.hat(inhalt, laenge)) return std::nullopt;
        const quint32 id = b.u32(at);
        if (id == kennung("data")) {
            if (!format || laenge == 0) return std::nullopt;
            // Whole frames only: a device is handed no half sample.
            const qint64 ganz = laenge - laenge % format->bytesProFrame();
            if (ganz == 0) return std::nullopt;
            return Welle{*format, datei.mid(inhalt, ganz)};
        }
        if (id == kennung("fmt ")) {
            if (laenge < 16) return std::nullopt;
            const Formatfelder fmt = lesen(b, inhalt, laenge);
            const std::optional<Wellenformat::Art> art = probenart(fmt);
            if (!art || fmt.kanaele == 0 || fmt.kanaele > 8 || fmt.rate == 0 || fmt.rate > 384000)
                return std::nullopt;
            format = Wellenformat{*art, fmt.kanaele, int(fmt.rate)};
        }
        at = inhalt + laenge + (laenge & 1);
    }
    return std::nullopt;
}

std::optional<Welle> leseWelle(const QString& pfad) {
    QByteArray datei;
    if (!leseDatei(pfad, groessteWellendatei, datei, nullptr)) return std::nullopt;
    return leseWelle(datei);
}

namespace {

QString tonmodulVorgabe;

}  // namespace

QStringList tonmodulPfade() {
    if (!tonmodulVorgabe.isEmpty()) return {tonmodulVorgabe};
    const QString programm = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(KEGELHATZ_TONMODUL_NAME);
    return {QDir::cleanPath(programm + QLatin1Char('/') + name),
            QDir::cleanPath(programm + QStringLiteral("/../lib/kegelhatz/") + name)};
}

void setzeTonmodul(const QString& pfad) {
    tonmodulVorgabe = pfad;
}

std::unique_ptr<Tonausgabe> neueTonausgabe() {
    for (const QString& pfad : tonmodulPfade()) {
        // Only a file at one of our own places is ever loaded, never one
        // found through the library search path.
        if (!QFile::exists(pfad)) continue;
        QLibrary modul(pfad);
        auto erzeuger = reinterpret_cast<TonausgabeErzeuger>(modul.resolve(tonausgabeEinstieg));
        // QLibrary leaves the module loaded when it goes; the output made
        // by it may live until the program ends.
        if (erzeuger) return std::unique_ptr<Tonausgabe>(erzeuger());
    }
    return nullptr;
}

Wellenspieler::Wellenspieler(QObject* parent) : QObject(parent) {}

Wellenspieler::~Wellenspieler() = default;

void Wellenspieler::vorladen(const QStringList& namen) {
    for (const QString& name : namen) {
        const QString pfad = findeDatei(name);
        vorrat_.insert(name, pfad.isEmpty() ? std::nullopt : leseWelle(pfad));
    }
}

bool Wellenspieler::oeffnen() {
    if (ausgabe_) ausgabe_->anhalten();
    offen_ = false;
    welle_ = {};
    std::optional<Welle> w;
    if (const auto gehalten = vorrat_.constFind(dateiname_); gehalten != vorrat_.cend()) {
        w = *gehalten;  // shares the samples, copies nothing
    } else {
        const QString pfad = findeDatei(dateiname_);
        if (pfad.isEmpty()) return false;
        w = leseWelle(pfad);
    }
    if (!w) return false;
    welle_ = std::move(*w);
    offen_ = true;
    return true;
}

bool Wellenspieler::abspielen() {
    if (!offen_) return false;
    // The module is loaded with the first sound, once: a program without it
    // stays silent and does not look again for every capture.
    if (!ausgabeVersucht_) {
        ausgabeVersucht_ = true;
        ausgabe_ = neueTonausgabe();
    }
    return ausgabe_ && ausgabe_->spielen(welle_.daten, welle_.format);
}

}  // namespace kegelhatz
