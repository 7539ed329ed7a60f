#include "uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kegelhatz {

bool ladeQtUebersetzung(const QString& ordner) {
#ifdef KEGELHATZ_QT_UEBERSETZUNGEN
    const QString vorgabe = QStringLiteral(KEGELHATZ_QT_UEBERSETZUNGEN);
#else
    const QString vorgabe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    const QString wo = ordner.isEmpty() ? vorgabe : ordner;
    // Owned by the application, which keeps it as long as it runs.
    auto* uebersetzer = new QTranslator(QCoreApplication::instance());
    // The program speaks German whatever the system's language.
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), wo) ||
        !QCoreApplication::installTranslator(uebersetzer)) {
        delete uebersetzer;
        return false;
    }
    return true;
}

}  // namespace kegelhatz
