// Plays a wave file without waiting for it to end. The game does not depend
// on its sounds: every failure (missing file, not a wave file, no sound
// module or device) is reported by the return value only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "tonausgabe.h"

namespace kegelhatz {

// The sound of a wave file: its format and its sample data.
struct Welle {
    Wellenformat format;
    QByteArray daten;
};

// Reads a RIFF wave file with 8-, 16- or 32-bit integer or 32-bit float
// samples. Nothing when the file is missing, of another kind, or ends before
// its format or sound data do.
std::optional<Welle> leseWelle(const QString& pfad);

// Where the sound module is looked for, in order: beside the program, then
// in <dir of executable>/../lib/kegelhatz.
QStringList tonmodulPfade();
// Replaces those places by one file (an empty name: the usual places). The
// module, once loaded, stays.
void setzeTonmodul(const QString& pfad);
// A new output from the sound module, loaded on first use; nothing when it
// cannot be found or loaded.
std::unique_ptr<Tonausgabe> neueTonausgabe();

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
    // open, there is no sound module or device, or the device cannot play
    // the format.
    bool abspielen();

private:
    QString dateiname_;
    bool offen_ = false;
    Welle welle_;
    std::unique_ptr<Tonausgabe> ausgabe_;
    bool ausgabeVersucht_ = false;
};

}  // namespace kegelhatz
