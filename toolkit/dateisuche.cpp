#include "dateisuche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#ifndef KEGELHATZ_ASSET_DIR_NAME
#define KEGELHATZ_ASSET_DIR_NAME "assets"
#endif

namespace kegelhatz {

namespace {

std::optional<QStringList>& gesetzteOrdner() {
    static std::optional<QStringList> ordner;
    return ordner;
}

bool lesbar(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.isFile() && info.isReadable();
}

}  // namespace

QStringList ersatzordner() {
    if (gesetzteOrdner()) return *gesetzteOrdner();
    const QString programm = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(KEGELHATZ_ASSET_DIR_NAME);
    return {QDir::cleanPath(programm + u'/' + name),
            QDir::cleanPath(programm + QStringLiteral("/../share/kegelhatz/") + name)};
}

void setzeErsatzordner(const QStringList& ordner) {
    gesetzteOrdner() = ordner;
}

void ersatzordnerZuruecksetzen() {
    gesetzteOrdner().reset();
}

QString findeDatei(const QString& name) {
    if (name.isEmpty()) return {};
    if (QDir::isAbsolutePath(name)) return lesbar(name) ? name : QString();
    if (lesbar(name)) return QDir::current().absoluteFilePath(name);
    for (const QString& ordner : ersatzordner()) {
        const QString pfad = QDir(ordner).absoluteFilePath(name);
        if (lesbar(pfad)) return pfad;
    }
    return {};
}

}  // namespace kegelhatz
