#include "wellenspieler.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "dateisuche.h"

namespace kegelhatz {

bool istWelle(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(12);
    return kopf.size() == 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE";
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
