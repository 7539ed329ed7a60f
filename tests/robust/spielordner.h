// A scratch folder holding copies of the game's real images and sounds, made
// the current directory with the fallback folders switched off, so a file
// damaged here is the one the game reads. Restores both on leaving.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace kegelhatz::test {

class Spielordner {
public:
    Spielordner();
    ~Spielordner();
    Spielordner(const Spielordner&) = delete;
    Spielordner& operator=(const Spielordner&) = delete;

    bool bereit() const { return bereit_; }
    QString pfad(const QString& datei) const;

    // Puts the good copy of a file back.
    bool repariere(const QString& datei) const;
    // Replaces a file by these bytes.
    bool schreibe(const QString& datei, const QByteArray& inhalt) const;
    // Replaces a file by a plain-coloured 24-bit bitmap of that size.
    bool schreibeBild(const QString& datei, QSize groesse, QColor farbe) const;
    // The good copy's bytes.
    QByteArray original(const QString& datei) const;

private:
    QTemporaryDir dir_;
    QString vorher_;
    bool bereit_ = false;
};

// A complete 24-bit bitmap file header whose size fields claim width ×
// height pixels, followed by only a few bytes of pixel data.
QByteArray bmpKopf(int breite, int hoehe);

}  // namespace kegelhatz::test
