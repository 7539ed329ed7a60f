/*
 * Looks a name up in the current directory and then in the fallback folders, and reads what it
 * finds into a byte array under a size limit. The search asks pruefe about one candidate path
 * after another and stops at the first where anything stands. Reading goes through lies, which
 * checks the file again for itself, because it can change between the two steps. Both functions
 * have a POSIX and a Windows form with the same signature, so the code around them needs no
 * distinction.
 */
#include "dateisuche.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#ifndef KEGELHATZ_ASSET_DIR_NAME
#define KEGELHATZ_ASSET_DIR_NAME "assets"
#endif

namespace kegelhatz {

namespace {

// Unset means the folders next to the program, while a set but empty list means no fallback at
// all; the two must stay distinct.
std::optional<QStringList>& gesetzteOrdner() {
    static std::optional<QStringList> ordner;
    return ordner;
}

QString zitiert(const QString& pfad) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(pfad));
}

QString nichtGefunden() {
    return QStringLiteral("Die Datei wurde nicht gefunden.");
}

// nichts lets the search go on to the next place; datei and unbrauchbar both end it, the latter
// with a reason.
enum class Befund { nichts, datei, unbrauchbar };

// Whole MiB, rounded down: a limit of 67174400 bytes (64 MiB and 64 KiB) is shown as 64.
QString zuGrossGrund(qint64 grenze) {
    return QStringLiteral("Die Datei ist zu groß (mehr als %1 MiB).").arg(grenze / (1024 * 1024));
}

#ifndef _WIN32
QString artGrund(const QString& pfad, mode_t art) {
    if (S_ISDIR(art)) return QStringLiteral("%1 ist ein Ordner.").arg(zitiert(pfad));
    if (S_ISFIFO(art))
        return QStringLiteral("%1 ist eine benannte Pipe, keine Datei.").arg(zitiert(pfad));
    if (S_ISCHR(art) || S_ISBLK(art))
        return QStringLiteral("%1 ist ein Gerät, keine Datei.").arg(zitiert(pfad));
    if (S_ISSOCK(art)) return QStringLiteral("%1 ist ein Socket, keine Datei.").arg(zitiert(pfad));
    return QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(zitiert(pfad));
}

// The errno value comes in as an argument, so a caller must fetch it before another system call
// overwrites it.
QString fehlerGrund(const QString& pfad, int fehler) {
    switch (fehler) {
        case ENOENT:
            return nichtGefunden();
        case ELOOP:
            return QStringLiteral("%1 ist eine Verknüpfung, die im Kreis verweist.")
                .arg(zitiert(pfad));
        case EACCES:
        case EPERM:
            return QStringLiteral("%1 kann nicht gelesen werden (keine Berechtigung).")
                .arg(zitiert(pfad));
        case ENOTDIR:
            return QStringLiteral("Ein Teil des Pfades %1 ist kein Ordner.").arg(zitiert(pfad));
        case ENAMETOOLONG:
            return QStringLiteral("Der Pfad %1 ist zu lang.").arg(zitiert(pfad));
        default:
            return QStringLiteral("%1 kann nicht gelesen werden (%2).")
                .arg(zitiert(pfad), QString::fromLocal8Bit(strerror(fehler)));
    }
}

// What stands under a path, without opening it.
Befund pruefe(const QString& pfad, QString* grund) {
    const QByteArray p = QFile::encodeName(pfad);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0) {
        // Saved at once, because the lstat below may set errno anew.
        const int fehler = errno;
        // stat follows links, so ENOENT stands for a missing file, a missing folder on the way and
        // a link without a target alike; lstat looks at the link itself and singles out the last
        // case.
        if (fehler == ENOENT) {
            struct stat l {};
            // A symlink whose target is gone is something, not nothing.
            if (::lstat(p.constData(), &l) == 0 && S_ISLNK(l.st_mode)) {
                if (grund)
                    *grund = QStringLiteral(
                                 "%1 ist eine Verknüpfung auf eine Datei, die es "
                                 "nicht gibt.")
                                 .arg(zitiert(pfad));
                return Befund::unbrauchbar;
            }
            return Befund::nichts;
        }
        if (grund) *grund = fehlerGrund(pfad, fehler);
        return Befund::unbrauchbar;
    }
    if (!S_ISREG(st.st_mode)) {
        if (grund) *grund = artGrund(pfad, st.st_mode);
        return Befund::unbrauchbar;
    }
    // A regular file may still be closed to this user, which its type does not show.
    if (::access(p.constData(), R_OK) != 0) {
        if (grund) *grund = fehlerGrund(pfad, errno);
        return Befund::unbrauchbar;
    }
    return Befund::datei;
}
#else
// Windows has no named pipes, devices or sockets in its folders and no
// dangling links the players would make; a folder, a file nobody may read
// and a missing one are told apart.
Befund pruefe(const QString& pfad, QString* grund) {
    const QFileInfo info(pfad);
    // exists() follows links and is false for a dangling one, hence the question to isSymLink()
    // before the place counts as empty.
    if (!info.exists()) {
        if (!info.isSymLink()) return Befund::nichts;
        if (grund)
            *grund = QStringLiteral("%1 ist eine Verknüpfung auf eine Datei, die es nicht gibt.")
                         .arg(zitiert(pfad));
        return Befund::unbrauchbar;
    }
    if (info.isDir()) {
        if (grund) *grund = QStringLiteral("%1 ist ein Ordner.").arg(zitiert(pfad));
        return Befund::unbrauchbar;
    }
    if (!info.isFile()) {
        if (grund) *grund = QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(zitiert(pfad));
        return Befund::unbrauchbar;
    }
    if (!info.isReadable()) {
        if (grund)
            *grund = QStringLiteral("%1 kann nicht gelesen werden (keine Berechtigung).")
                         .arg(zitiert(pfad));
        return Befund::unbrauchbar;
    }
    return Befund::datei;
}
#endif

}  // namespace

QStringList ersatzordner() {
    if (gesetzteOrdner()) return *gesetzteOrdner();
    const QString programm = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(KEGELHATZ_ASSET_DIR_NAME);
    // cleanPath folds the ".." away in the text: with the default name, a program in /opt/k/bin
    // gets /opt/k/share/kegelhatz/assets.
    return {QDir::cleanPath(programm + u'/' + name),
            QDir::cleanPath(programm + QStringLiteral("/../share/kegelhatz/") + name)};
}

void setzeErsatzordner(const QStringList& ordner) {
    gesetzteOrdner() = ordner;
}

void ersatzordnerZuruecksetzen() {
    gesetzteOrdner().reset();
}

Fundstelle sucheDatei(const QString& name) {
    if (name.isEmpty()) return {{}, nichtGefunden()};
    QStringList orte;
    if (QDir::isAbsolutePath(name)) {
        orte << name;
    } else {
        // Made absolute now, so the path found stays right even if the current directory changes
        // before the file is read.
        orte << QDir::current().absoluteFilePath(name);
        for (const QString& ordner : ersatzordner()) orte << QDir(ordner).absoluteFilePath(name);
    }
    for (const QString& pfad : orte) {
        QString grund;
        switch (pruefe(pfad, &grund)) {
            case Befund::datei:
                return {pfad, {}};
            case Befund::unbrauchbar:
                // What the player put there is reported, not silently
                // replaced by a copy from elsewhere.
                return {{}, grund};
            case Befund::nichts:
                break;
        }
    }
    return {{}, nichtGefunden()};
}

QString findeDatei(const QString& name) {
    return sucheDatei(name).pfad;
}

namespace {

// Reads a regular file from its start: the whole file when `ganz` (refused
// when larger than grenze), else its first grenze bytes at most.
#ifndef _WIN32
bool lies(const QString& pfad, qint64 grenze, bool ganz, QByteArray& daten, QString* grund) {
    daten.clear();
    const auto fehlschlag = [&](const QString& warum) {
        daten.clear();
        if (grund) *grund = warum;
        return false;
    };
    const QByteArray p = QFile::encodeName(pfad);
    // O_NONBLOCK lets the open of a pipe without a writer return at once instead of waiting for
    // one, and O_NOCTTY keeps a terminal from becoming the program's controlling one.
    const int fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fehlschlag(fehlerGrund(pfad, errno));
    // Closes the descriptor on every return below, failures included.
    struct Schliesser {
        int fd;
        ~Schliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat st {};
    // fstat asks about the file already open, not about the name, so what is checked is what gets
    // read even if the path is given another file meanwhile.
    if (::fstat(fd, &st) != 0) return fehlschlag(fehlerGrund(pfad, errno));
    if (!S_ISREG(st.st_mode)) return fehlschlag(artGrund(pfad, st.st_mode));
    const auto zuGross = [&] { return fehlschlag(zuGrossGrund(grenze)); };
    if (ganz && st.st_size > grenze) return zuGross();
    // One byte more than allowed shows a file that grew meanwhile.
    daten.resize(qsizetype(std::min<qint64>(st.st_size, grenze)) + (ganz ? 1 : 0));
    qint64 gelesen = 0;
    // read may deliver fewer bytes than asked for, so it is repeated until the buffer is full or a
    // 0 marks the end; a call interrupted by a signal (EINTR) is tried again.
    while (gelesen < daten.size()) {
        const ssize_t n = ::read(fd, daten.data() + gelesen, size_t(daten.size() - gelesen));
        if (n < 0) {
            if (errno == EINTR) continue;
            return fehlschlag(fehlerGrund(pfad, errno));
        }
        if (n == 0) break;
        gelesen += n;
    }
    // With a limit of 100 and a file of 100 bytes the buffer holds 101; if all 101 are filled, the
    // file has passed the limit since fstat.
    if (ganz && gelesen > grenze) return zuGross();
    // Cuts off the spare byte, and whatever a file that shrank meanwhile no longer filled.
    daten.truncate(qsizetype(gelesen));
    return true;
}
#else
bool lies(const QString& pfad, qint64 grenze, bool ganz, QByteArray& daten, QString* grund) {
    daten.clear();
    const auto fehlschlag = [&](const QString& warum) {
        daten.clear();
        if (grund) *grund = warum;
        return false;
    };
    QString warum;
    // pruefe leaves the reason empty when nothing stands under the path, so that case gets its
    // text here.
    if (pruefe(pfad, &warum) != Befund::datei)
        return fehlschlag(warum.isEmpty() ? nichtGefunden() : warum);
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return fehlschlag(QStringLiteral("%1 kann nicht gelesen werden (%2).")
                              .arg(zitiert(pfad), datei.errorString()));
    if (!ganz) {
        daten = datei.read(grenze);
        return true;
    }
    if (datei.size() > grenze) return fehlschlag(zuGrossGrund(grenze));
    // One byte more than allowed shows a file that grew meanwhile.
    daten = datei.read(datei.size() + 1);
    if (daten.size() > grenze) return fehlschlag(zuGrossGrund(grenze));
    return true;
}
#endif

}  // namespace

bool leseDatei(const QString& pfad, qint64 grenze, QByteArray& daten, QString* grund) {
    return lies(pfad, grenze, true, daten, grund);
}

bool leseDateianfang(const QString& pfad, qint64 laenge, QByteArray& daten, QString* grund) {
    return lies(pfad, laenge, false, daten, grund);
}

// When the name is not found, daten is emptied just as lies does on failure, so no old bytes are
// left for the caller.
bool leseDateiNamens(const QString& name, qint64 grenze, QByteArray& daten, QString* grund) {
    const Fundstelle f = sucheDatei(name);
    if (f.pfad.isEmpty()) {
        daten.clear();
        if (grund) *grund = f.grund;
        return false;
    }
    return leseDatei(f.pfad, grenze, daten, grund);
}

}  // namespace kegelhatz
