#include "wellenspieler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QtEndian>

#include "dateisuche.h"
#include "kopfblock.h"

namespace kegelhatz {

namespace {

// The fields of a wave "fmt " chunk that say how to play it.
struct Formatfelder {
    quint16 art, kanaele, bits;
    quint32 rate;
};

Formatfelder lesen(const QByteArray& chunk) {
    // A block of the largest (extensible) form: a short chunk reads as zeros.
    const Kopfblock<40> roh(chunk);
    Formatfelder f{roh.u16(0), roh.u16(2), roh.u16(14), roh.u32(4)};
    // The extensible form names the real kind in its sub-format.
    if (f.art == 0xFFFE) f.art = roh.u16(24);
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

}  // namespace

std::optional<Welle> leseWelle(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray kopf = f.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE")
        return std::nullopt;
    // A chunk that claims more than the file holds makes the file unusable:
    // its sound would be cut off or stretched by whatever follows.
    std::optional<Wellenformat> format;
    for (;;) {
        const QByteArray stueck = f.read(8);
        if (stueck.size() != 8) return std::nullopt;
        const quint32 laenge = qFromLittleEndian<quint32>(stueck.constData() + 4);
        if (qint64(laenge) > f.size() - f.pos()) return std::nullopt;
        const QByteArray id = stueck.left(4);
        if (id == "data") {
            if (!format || laenge == 0) return std::nullopt;
            Welle w{*format, f.read(laenge)};
            // Whole frames only: a device is handed no half sample.
            w.daten.truncate(w.daten.size() - w.daten.size() % w.format.bytesProFrame());
            if (w.daten.isEmpty()) return std::nullopt;
            return w;
        }
        if (id == "fmt ") {
            const QByteArray chunk = f.peek(qMin<quint32>(laenge, 40));
            if (chunk.size() < 16) return std::nullopt;
            const Formatfelder fmt = lesen(chunk);
            const std::optional<Wellenformat::Art> art = probenart(fmt);
            if (!art || fmt.kanaele == 0 || fmt.kanaele > 8 || fmt.rate == 0 || fmt.rate > 384000)
                return std::nullopt;
            format = Wellenformat{*art, fmt.kanaele, int(fmt.rate)};
        }
        if (!f.seek(f.pos() + laenge + (laenge & 1))) return std::nullopt;
    }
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

bool Wellenspieler::oeffnen() {
    if (ausgabe_) ausgabe_->anhalten();
    offen_ = false;
    welle_ = {};
    const QString pfad = findeDatei(dateiname_);
    if (pfad.isEmpty()) return false;
    std::optional<Welle> w = leseWelle(pfad);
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
