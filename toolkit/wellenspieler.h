// Plays a wave file without waiting for it to end. The game does not depend
// on its sounds: every failure (missing file, not a wave file, no sound
// module or device) is reported by the return value only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "tonausgabe.h"

namespace kegelhatz {

// The sound of a wave file: its format and its sample data.
struct Welle {
    Wellenformat format;
    QByteArray daten;
};

// The largest sound file read: far above the game's own sounds of under a
// second (about 90 s of CD-quality stereo), small enough that reading and
// walking it stays within a few milliseconds on the window's thread.
inline constexpr qint64 groessteWellendatei = 16 * 1024 * 1024;

// Reads a RIFF wave file with 8-, 16- or 32-bit integer or 32-bit float
// samples. Nothing when the file is missing, larger than
// groessteWellendatei, of another kind, or ends before its format or sound
// data do, or when a chunk claims to reach beyond the file.
std::optional<Welle> leseWelle(const QString& pfad);
// The same for a file's bytes already in memory.
std::optional<Welle> leseWelle(const QByteArray& datei);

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

    // Reads the files of these names now and keeps their sounds (or that
    // they have none): opening one of them later reads nothing.
    void vorladen(const QStringList& namen);

    // Opens the sound named by dateiname, closing the one opened before and
    // so ending its sound: a kept one, else the file (found by findeDatei).
    // False when the file is missing or is no wave file.
    bool oeffnen();
    bool offen() const { return offen_; }

    // Starts the opened sound and returns at once. False when nothing is
    // open, there is no sound module or device, or the device cannot play
    // the format.
    bool abspielen();

private:
    QString dateiname_;
    QHash<QString, std::optional<Welle>> vorrat_;
    bool offen_ = false;
    Welle welle_;
    std::unique_ptr<Tonausgabe> ausgabe_;
    bool ausgabeVersucht_ = false;
};

}  // namespace kegelhatz
