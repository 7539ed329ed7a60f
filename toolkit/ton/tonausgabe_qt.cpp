// Sound output through Qt Multimedia, built as a module of its own.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "tonausgabe.h"

namespace kegelhatz {
namespace {

QAudioFormat::SampleFormat probenformat(Wellenformat::Art art) {
    switch (art) {
        case Wellenformat::Art::ganz8:
            return QAudioFormat::UInt8;
        case Wellenformat::Art::ganz16:
            return QAudioFormat::Int16;
        case Wellenformat::Art::ganz32:
            return QAudioFormat::Int32;
        case Wellenformat::Art::gleit32:
            return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

class QtTonausgabe final : public Tonausgabe {
public:
    ~QtTonausgabe() override { anhalten(); }

    bool spielen(const QByteArray& proben, const Wellenformat& format) override {
        anhalten();
        QAudioFormat af;
        af.setSampleFormat(probenformat(format.art));
        af.setChannelCount(format.kanaele);
        af.setSampleRate(format.rate);
        // Asked on every play: a sound device can come and go while the
        // game runs.
        const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
        if (geraet.isNull() || !geraet.isFormatSupported(af)) return false;
        quelle_ = std::make_unique<QBuffer>();
        quelle_->setData(proben);  // shares the samples, copies nothing
        quelle_->open(QIODevice::ReadOnly);
        ausgabe_ = std::make_unique<QAudioSink>(geraet, af);
        // Pulled by the device as it plays; start returns at once.
        ausgabe_->start(quelle_.get());
        return ausgabe_->error() == QAudio::NoError;
    }

    void anhalten() override {
        // Ended and deleted at once, not later: no signal of the output is
        // connected, so nothing can be left waiting on it.
        if (ausgabe_) ausgabe_->stop();
        ausgabe_.reset();
        quelle_.reset();
    }

private:
    std::unique_ptr<QBuffer> quelle_;
    std::unique_ptr<QAudioSink> ausgabe_;
};

}  // namespace
}  // namespace kegelhatz

extern "C" Q_DECL_EXPORT kegelhatz::Tonausgabe* kegelhatz_tonausgabe() {
    return new kegelhatz::QtTonausgabe;
}
