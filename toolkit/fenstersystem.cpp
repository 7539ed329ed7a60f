#include "fenstersystem.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "zeigbarqt.h"

namespace kegelhatz {

namespace {

struct Meldung {
    QtMsgType art;
    QByteArray datei, funktion, kategorie;
    int zeile;
    QString text;
};

struct Wache {
    bool aktiv = false;
    QString gewaehlt;
    QtMessageHandler vorher = nullptr;
    std::mutex sperre;  // Qt may write from its own threads meanwhile
    std::vector<Meldung> gehalten;
};

Wache& wache() {
    static Wache w;
    return w;
}

// Qt lists its platform plugins in its last words before it aborts.
QStringList vorhandeneAus(const QString& text) {
    static const QRegularExpression liste(
        QStringLiteral("Available platform plugins are: ([^\\n]*)"));
    const QRegularExpressionMatch m = liste.match(text);
    if (!m.hasMatch()) return {};
    QString namen = m.captured(1).trimmed();
    if (namen.endsWith(u'.')) namen.chop(1);
    QStringList vorhanden;
    for (const QString& n : namen.split(u',', Qt::SkipEmptyParts)) vorhanden << n.trimmed();
    return vorhanden;
}

// Its value byte for byte, escaped: whatever it holds reaches the terminal
// only as visible text.
QString variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name) || qEnvironmentVariableIsEmpty(name))
        return QStringLiteral("%1 ist nicht gesetzt").arg(QLatin1String(name));
    return QStringLiteral("%1 ist „%2“").arg(QLatin1String(name), zeigbar(qgetenv(name)));
}

// The German message for a window system that could not be opened: the one
// the arguments or QT_QPA_PLATFORM asked for (empty: Qt's choice), what Qt
// said it has (empty: unknown) and the display variables as they are set.
QString fenstersystemFehlt(const QString& gewaehlt, const QStringList& vorhanden) {
    // "xcb:Option=…": the plugin's name comes before its options.
    const QString name = gewaehlt.section(u':', 0, 0).trimmed();
    QString text = QStringLiteral("kegelhatz: Das Spiel kann kein Fenster öffnen: ");
    // The name and the plugins' names (Qt read them from files) are outside
    // text.
    if (!name.isEmpty() && !vorhanden.isEmpty() && !vorhanden.contains(name)) {
        text += QStringLiteral("Ein Fenstersystem „%1“ gibt es hier nicht (vorhanden: %2).\n")
                    .arg(zeigbar(name), zeigbar(vorhanden.join(QStringLiteral(", "))));
        return text;
    }
    text += name.isEmpty()
                ? QStringLiteral("Es erreicht kein Fenstersystem.\n")
                : QStringLiteral("Es erreicht das Fenstersystem „%1“ nicht.\n").arg(zeigbar(name));
    text += QStringLiteral("Es braucht eine grafische Oberfläche (X11 oder Wayland); %1, %2.\n")
                .arg(variable("DISPLAY"), variable("WAYLAND_DISPLAY"));
    return text;
}

void halte(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    Wache& w = wache();
    if (art != QtFatalMsg) {
        const std::lock_guard<std::mutex> halt(w.sperre);
        w.gehalten.push_back({art, ort.file, ort.function, ort.category, ort.line, text});
        return;
    }
    // Qt would abort next; the players' words instead, and a status.
    const QByteArray meldung = fenstersystemFehlt(w.gewaehlt, vorhandeneAus(text)).toLocal8Bit();
    std::fputs(meldung.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(ohneFenstersystem);
}

QString gewaehltAus(const QStringList& argumente) {
    // As Qt reads it: the option, then its value as the next argument.
    QString gewaehlt = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i + 1 < argumente.size(); ++i)
        if (argumente[i] == QLatin1String("-platform") ||
            argumente[i] == QLatin1String("--platform"))
            gewaehlt = argumente[++i];
    return gewaehlt;
}

}  // namespace

Fensterstart::Fensterstart(const QStringList& argumente) {
    Wache& w = wache();
    w.aktiv = true;
    w.gewaehlt = gewaehltAus(argumente);
    w.gehalten.clear();
    w.vorher = qInstallMessageHandler(halte);
}

Fensterstart::~Fensterstart() {
    geschafft();
}

void Fensterstart::geschafft() {
    Wache& w = wache();
    if (!w.aktiv) return;
    w.aktiv = false;
    qInstallMessageHandler(w.vorher);
    // What Qt said on the way goes out as it would have.
    std::vector<Meldung> gehalten;
    {
        const std::lock_guard<std::mutex> halt(w.sperre);
        gehalten.swap(w.gehalten);
    }
    for (const Meldung& m : gehalten) {
        QMessageLogger logger(m.datei.isEmpty() ? nullptr : m.datei.constData(), m.zeile,
                              m.funktion.isEmpty() ? nullptr : m.funktion.constData(),
                              m.kategorie.isEmpty() ? nullptr : m.kategorie.constData());
        switch (m.art) {
            case QtDebugMsg:
                logger.debug("%s", qUtf8Printable(m.text));
                break;
            case QtInfoMsg:
                logger.info("%s", qUtf8Printable(m.text));
                break;
            case QtWarningMsg:
                logger.warning("%s", qUtf8Printable(m.text));
                break;
            default:
                logger.critical("%s", qUtf8Printable(m.text));
                break;
        }
    }
}

}  // namespace kegelhatz
