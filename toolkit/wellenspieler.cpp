#include "wellenspieler.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

#include "dateisuche.h"

namespace kegelhatz {

bool istWelle(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(12);
    if (kopf.size() != 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") return false;
    // Qt's sample loader waits for every byte a chunk promises; a file that
    // ends early keeps it waiting for good, and closing that sound (at the
    // next capture or at the end of the program) then hangs. So only a file
    // whose format and data chunks lie complete within it is a wave.
    bool format = false;
    for (;;) {
        const QByteArray stueck = f.read(8);
        if (stueck.size() != 8) return false;
        const quint32 laenge = qFromLittleEndian<quint32>(stueck.constData() + 4);
        if (qint64(laenge) > f.size() - f.pos()) return false;
        const QByteArray id = stueck.left(4);
        if (id == "data") return format && laenge > 0;
        if (id == "fmt ") {
            const QByteArray fmt = f.peek(16);
            if (laenge < 16 || fmt.size() != 16) return false;
            const quint16 art = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 kanaele = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            // PCM, float or the extensible form of either.
            if ((art != 1 && art != 3 && art != 0xFFFE) || kanaele == 0 || rate == 0 ||
                bits == 0 || bits % 8 != 0 || bits > 32)
                return false;
            format = true;
        }
        if (!f.seek(f.pos() + laenge + (laenge & 1))) return false;
    }
}

Wellenspieler::Wellenspieler(QObject* parent) : QObject(parent) {}

void Wellenspieler::schliessen() {
    if (effekt_) {
        effekt_->stop();
        effekt_->setSource(QUrl());
    }
    offen_ = false;
}

bool Wellenspieler::oeffnen() {
    schliessen();
    const QString pfad = findeDatei(dateiname_);
    if (pfad.isEmpty() || !istWelle(pfad)) return false;
    // Created on first use: a program that never plays a sound never touches
    // the audio system.
    if (!effekt_) effekt_ = new QSoundEffect(this);
    effekt_->setSource(QUrl::fromLocalFile(pfad));
    offen_ = true;
    return true;
}

bool Wellenspieler::abspielen() {
    if (!offen_ || !effekt_) return false;
    if (QMediaDevices::defaultAudioOutput().isNull()) return false;
    if (effekt_->status() == QSoundEffect::Error) return false;
    effekt_->play();
    return true;
}

}  // namespace kegelhatz
