// Plays a wave file without waiting for it to end. The game does not depend
// on its sounds: every failure (missing file, not a wave file, no sound
// device) is reported by the return value only.
#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

namespace kegelhatz {

class Wellenspieler : public QObject {
    Q_OBJECT

public:
    explicit Wellenspieler(QObject* parent = nullptr);

    QString dateiname() const { return dateiname_; }
    void setDateiname(const QString& name) { dateiname_ = name; }

    // Opens the file named by dateiname (found by findeDatei), closing the
    // one opened before and so ending its sound. False when the file is
    // missing or is no wave file.
    bool oeffnen();
    bool offen() const { return offen_; }

    // Starts the opened sound and returns at once. False when nothing is
    // open or there is no sound device.
    bool abspielen();

private:
    void schliessen();

    QString dateiname_;
    bool offen_ = false;
    QSoundEffect* effekt_ = nullptr;
};

// True when the file is a RIFF wave file whose format and sound data lie
// complete within it.
bool istWelle(const QString& pfad);

}  // namespace kegelhatz
