// Finds the game's data files and reads them. A relative name is first taken
// from the current directory, as the game has always read its files; a
// program started from elsewhere falls back to its own asset folder.
//
// The files are untrusted: whatever stands under a name (a folder, a named
// pipe, a device, a symlink loop, a file nobody may read, a file far larger
// than any picture or sound of the game) is told apart and refused with a
// German reason, and nothing is ever waited for.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kegelhatz {

// The folders tried after the current directory, in order:
// <dir of executable>/assets, then <dir of executable>/../share/kegelhatz/assets.
QStringList ersatzordner();
// Replaces the fallback folders (an empty list: current directory only).
void setzeErsatzordner(const QStringList& ordner);
// Back to the folders next to the executable.
void ersatzordnerZuruecksetzen();

// The path of an existing readable file of that name, or an empty string.
// An absolute name is only checked, never searched for.
QString findeDatei(const QString& name);

// Where a name was found, or why it cannot be read.
struct Fundstelle {
    QString pfad;   // empty when nothing usable stands under the name
    QString grund;  // German reason when pfad is empty
};

// Like findeDatei, with the reason: the first place where anything stands
// under the name decides; "nicht gefunden" only when nothing stands anywhere.
Fundstelle sucheDatei(const QString& name);

// Reads a regular file whole, at most grenze bytes. Opens without blocking
// (a named pipe put in its place meanwhile is refused, not waited for).
// False with a German reason in *grund when it cannot be read or is larger.
bool leseDatei(const QString& pfad, qint64 grenze, QByteArray& daten, QString* grund);

// Reads at most the first `laenge` bytes of a regular file, as leseDatei
// reads all of it (a shorter file gives all it has).
bool leseDateianfang(const QString& pfad, qint64 laenge, QByteArray& daten, QString* grund);

// Both steps for a name: sucheDatei, then leseDatei.
bool leseDateiNamens(const QString& name, qint64 grenze, QByteArray& daten, QString* grund);

}  // namespace kegelhatz
