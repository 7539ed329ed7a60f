#include "wellenspieler.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

#include "dateisuche.h"

namespace kegelhatz {

namespace {

// The fields of a wave "fmt " chunk that say how to play it.
struct Formatfelder {
    quint16 art, kanaele, bits;
    quint32 rate;
};

Formatfelder lesen(const QByteArray& chunk) {
    // Copied into a zeroed block of the largest form first, so that a short
    // chunk reads as zeros rather than past its end.
    std::array<uchar, 40> roh{};
    std::memcpy(roh.data(), chunk.constData(), std::min<size_t>(roh.size(), size_t(chunk.size())));
    Formatfelder f{
        qFromLittleEndian<quint16>(roh.data()), qFromLittleEndian<quint16>(roh.data() + 2),
        qFromLittleEndian<quint16>(roh.data() + 14), qFromLittleEndian<quint32>(roh.data() + 4)};
    // The extensible form names the real kind in its sub-format.
    if (f.art == 0xFFFE) f.art = qFromLittleEndian<quint16>(roh.data() + 24);
    return f;
}

// The sample format, Unknown for what a sound device is not given.
QAudioFormat::SampleFormat probenformat(const Formatfelder& f) {
    if (f.art == 1) {
        switch (f.bits) {
            case 8:
                return QAudioFormat::UInt8;
            case 16:
                return QAudioFormat::Int16;
            case 32:
                return QAudioFormat::Int32;
            default:
                return QAudioFormat::Unknown;
        }
    }
    if (f.art == 3 && f.bits == 32) return QAudioFormat::Float;
    return QAudioFormat::Unknown;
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
    std::optional<QAudioFormat> format;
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
            w.daten.truncate(w.daten.size() - w.daten.size() % w.format.bytesPerFrame());
            if (w.daten.isEmpty()) return std::nullopt;
            return w;
        }
        if (id == "fmt ") {
            const QByteArray chunk = f.peek(qMin<quint32>(laenge, 40));
            if (chunk.size() < 16) return std::nullopt;
            const Formatfelder fmt = lesen(chunk);
            const QAudioFormat::SampleFormat proben = probenformat(fmt);
            if (proben == QAudioFormat::Unknown || fmt.kanaele == 0 || fmt.kanaele > 8 ||
                fmt.rate == 0 || fmt.rate > 384000)
                return std::nullopt;
            QAudioFormat af;
            af.setSampleFormat(proben);
            af.setChannelCount(fmt.kanaele);
            af.setSampleRate(int(fmt.rate));
            format = af;
        }
        if (!f.seek(f.pos() + laenge + (laenge & 1))) return std::nullopt;
    }
}

Wellenspieler::Wellenspieler(QObject* parent) : QObject(parent) {}

Wellenspieler::~Wellenspieler() {
    anhalten();
}

void Wellenspieler::anhalten() {
    // Deleted at once, not later: the output belongs to this thread and no
    // signal of it is connected, so nothing can be left waiting on it.
    if (ausgabe_) {
        ausgabe_->stop();
        delete ausgabe_;
        ausgabe_ = nullptr;
    }
    delete quelle_;
    quelle_ = nullptr;
}

bool Wellenspieler::oeffnen() {
    anhalten();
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
    // Asked on every play: a sound device can come and go while the game runs.
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull() || !geraet.isFormatSupported(welle_.format)) return false;
    anhalten();
    quelle_ = new QBuffer(&welle_.daten);
    quelle_->open(QIODevice::ReadOnly);
    ausgabe_ = new QAudioSink(geraet, welle_.format);
    // Pulled by the device as it plays; start returns at once.
    ausgabe_->start(quelle_);
    return ausgabe_->error() == QAudio::NoError;
}

}  // namespace kegelhatz
