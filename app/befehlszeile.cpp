#include "befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "kegelhatz_version.h"
#include "uebersetzung.h"
#include "zeigbarqt.h"

namespace kegelhatz {

namespace {

// The options QGuiApplication, QApplication and the X11 and Windows platform
// plugins take from the command line themselves. They are known here only
// so the parser does not call them unknown; Qt acts on them.
const char* const qtOptionenMitWert[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle", "title",
    "session", "style", "stylesheet", "display", "name", "visual",
};
const char* const qtSchalter[] = {"reverse", "widgetcount", "sync", "nograb", "dograb",
                                  "testability"};

void richteEin(QCommandLineParser& p) {
    // Qt's options start with one dash and are words, not bundled letters.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QStringLiteral(
        "Kegelhatz, ein Würfel-Brettspiel für ein bis vier Spieler.\n"
        "Daneben gelten die Optionen jedes Qt-Programms, etwa -platform oder -style."));
    // Qt's own help option would add --help-all, whose answer Qt can only
    // print by ending the process; the same option without it, described
    // in Qt's own words.
    p.addOption(QCommandLineOption(
        {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
        QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options.")));
    p.addVersionOption();
    for (const char* name : qtOptionenMitWert) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("wert"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    for (const char* name : qtSchalter) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
}

}  // namespace

bool nurSpielen(const QStringList& argumente) {
    QCommandLineParser p;
    richteEin(p);
    return p.parse(argumente) && !p.isSet(QStringLiteral("help")) &&
           !p.isSet(QStringLiteral("version")) && p.positionalArguments().isEmpty();
}

Antwort beantworte(const QStringList& argumente) {
    // The parser's own texts (usage line, option descriptions, errors) in
    // German from Qt's translation, as the windows have them; once per run.
    [[maybe_unused]] static const bool deutsch = ladeQtUebersetzung();

    QCommandLineParser p;
    richteEin(p);
    const QString name = QStringLiteral("kegelhatz: ");
    // Qt's error quotes the argument as it was given: outside text.
    if (!p.parse(argumente)) return {2, {}, name + zeigbar(p.errorText()) + u'\n'};
    if (p.isSet(QStringLiteral("help"))) return {0, p.helpText(), {}};
    if (p.isSet(QStringLiteral("version")))
        return {0, QStringLiteral("Kegelhatz " KEGELHATZ_VERSION "\n"), {}};
    if (!p.positionalArguments().isEmpty())
        return {2, {},
                name + QStringLiteral("Unerwartetes Argument '%1'.\n").arg(zeigbar(p.positionalArguments().first()))};
    return {0, {}, {}};
}

}  // namespace kegelhatz
