// Plays a wave file without waiting for it to end. The game does not depend
// on its sounds: every failure (missing file, not a wave file, no sound
// device) is reported by the return value only.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QAudioSink;
class QBuffer;

namespace kegelhatz {

// The sound of a wave file: its format and its sample data.
struct Welle {
    QAudioFormat format;
    QByteArray daten;
};

// Reads a RIFF wave file with 8-, 16- or 32-bit integer or 32-bit float
// samples. Nothing when the file is missing, of another kind, or ends before
// its format or sound data do.
std::optional<Welle> leseWelle(const QString& pfad);

class Wellenspieler : public QObject {
    Q_OBJECT

public:
    explicit Wellenspieler(QObject* parent = nullptr);
    ~Wellenspieler() override;

    QString dateiname() const { return dateiname_; }
    void setDateiname(const QString& name) { dateiname_ = name; }

    // Reads the file named by dateiname (found by findeDatei), closing the
    // one opened before and so ending its sound. False when the file is
    // missing or is no wave file.
    bool oeffnen();
    bool offen() const { return offen_; }

    // Starts the opened sound and returns at once. False when nothing is
    // open, there is no sound device or the device cannot play the format.
    bool abspielen();

private:
    void anhalten();

    QString dateiname_;
    bool offen_ = false;
    Welle welle_;
    QAudioSink* ausgabe_ = nullptr;
    QBuffer* quelle_ = nullptr;
};

}  // namespace kegelhatz
