// The program's command line: Qt's own options start the game; --help,
// --version and mistakes are answered in German without a window, and the
// real program does so without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "befehlszeile.h"
#include "kegelhatz_version.h"

using namespace kegelhatz;

class TestBefehlszeile : public QObject {
    Q_OBJECT

private slots:
    void optionen_data();
    void optionen();
    void programmOhneAnzeige_data();
    void programmOhneAnzeige();
    void ohneFenstersystem_data();
    void ohneFenstersystem();
    void qtOptionenStartenDasSpiel();
};

void TestBefehlszeile::optionen_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("spielen");
    QTest::addColumn<int>("rueckgabe");
    QTest::addColumn<QString>("ausgabeEnthaelt");
    QTest::addColumn<QString>("fehlerEnthaelt");

    // In rows that start the game the last three columns are not checked, because optionen returns
    // before asking for an answer.
    QTest::newRow("keine") << QStringList{} << true << 0 << "" << "";
    QTest::newRow("Qt: -platform Wert") << QStringList{"-platform", "offscreen"} << true << 0 << "" << "";
    QTest::newRow("Qt: --platform Wert") << QStringList{"--platform", "xcb"} << true << 0 << "" << "";
    QTest::newRow("Qt: -style=Wert") << QStringList{"-style=fusion"} << true << 0 << "" << "";
    QTest::newRow("Qt: Schalter") << QStringList{"-reverse", "-widgetcount"} << true << 0 << "" << "";
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "Aufruf:" << "";
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "--version" << "";
    QTest::newRow("Hilfe neben Qt-Option") << QStringList{"-style", "fusion", "-?"} << false << 0
                                           << "Optionen:" << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << 0
                               << "Kegelhatz " KEGELHATZ_VERSION "\n" << "";
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << "Kegelhatz " KEGELHATZ_VERSION << "";
    QTest::newRow("unbekannte Option") << QStringList{"--bogus"} << false << 2 << ""
                                       << "Unbekannte Option 'bogus'";
    // A mistake outweighs a request for help: the answer is the complaint with exit code 2, not
    // the help text.
    QTest::newRow("Unsinn neben --help") << QStringList{"--help", "-x"} << false << 2 << "" << "'x'";
    QTest::newRow("Qt-Option ohne Wert") << QStringList{"-style"} << false << 2 << "" << "-style";
    QTest::newRow("Argument") << QStringList{"spiel.txt"} << false << 2 << ""
                              << "Unerwartetes Argument 'spiel.txt'";
}

void TestBefehlszeile::optionen() {
    QFETCH(QStringList, argumente);
    QFETCH(bool, spielen);
    QFETCH(int, rueckgabe);
    QFETCH(QString, ausgabeEnthaelt);
    QFETCH(QString, fehlerEnthaelt);

    // The functions under test expect the program name as first element, as in argv.
    argumente.prepend(QStringLiteral("kegelhatz"));
    QCOMPARE(nurSpielen(argumente), spielen);
    if (spielen) return;
    const Antwort a = beantworte(argumente);
    QCOMPARE(a.rueckgabe, rueckgabe);
    QVERIFY2(a.ausgabe.contains(ausgabeEnthaelt), qPrintable(a.ausgabe));
    QVERIFY2(a.fehler.contains(fehlerEnthaelt), qPrintable(a.fehler));
    // Either an answer or one line of complaint, never both.
    if (rueckgabe == 0) {
        QVERIFY(!a.ausgabe.isEmpty());
        QVERIFY(a.fehler.isEmpty());
    } else {
        QVERIFY(a.ausgabe.isEmpty());
        QVERIFY(a.fehler.startsWith(QStringLiteral("kegelhatz: ")));
        // One newline in total, and that one at the end, means exactly one complete line.
        QCOMPARE(a.fehler.count(u'\n'), 1);
        QVERIFY(a.fehler.endsWith(u'\n'));
    }
}

namespace {

// The built program, with no display to connect to: whatever it answers
// must not need one. Its answers are German whatever the user's locale; it
// runs in the plain one that every Qt takes without a word (from Qt 6.8 on,
// "C" itself draws a warning that it is not UTF-8).
QProcess* ohneAnzeige(QObject* eltern) {
    auto* p = new QProcess(eltern);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_CTYPE"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    p->setProcessEnvironment(env);
    p->setProgram(QStringLiteral(KEGELHATZ_PROGRAMM));
    return p;
}

}  // namespace

void TestBefehlszeile::programmOhneAnzeige_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("rueckgabe");
    QTest::addColumn<QString>("ausgabe");  // start of standard output
    QTest::addColumn<int>("fehlerzeilen");

    QTest::newRow("--help") << "--help" << 0 << "Aufruf: kegelhatz [Optionen]\n" << 0;
    QTest::newRow("--version") << "--version" << 0 << "Kegelhatz " KEGELHATZ_VERSION "\n" << 0;
    QTest::newRow("unbekannte Option") << "--bogus" << 2 << "" << 1;
    // Outside text in the one line is escaped as the simulator escapes it.
    QTest::newRow("unbekannte Option mit Steuerzeichen") << "--bo\x1b]0;x\agus" << 2 << "" << 1;
    QTest::newRow("Argument mit Zeilenwechsel") << "a\nb\u202e" << 2 << "" << 1;
}

namespace {

// Nothing a terminal would obey: no control character but the line ends,
// no mark that turns the text around it.
bool nurZeigbares(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\n') || (u >= 0x7f && u < 0xa0) || u == 0x202e || u == 0x200f) return false;
    }
    return true;
}

}  // namespace

void TestBefehlszeile::programmOhneAnzeige() {
    QFETCH(QString, option);
    QFETCH(int, rueckgabe);
    QFETCH(QString, ausgabe);
    QFETCH(int, fehlerzeilen);

    QProcess* p = ohneAnzeige(this);
    p->setArguments({option});
    p->start();
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), rueckgabe);
    const QString aus = QString::fromUtf8(p->readAllStandardOutput());
    const QString fehler = QString::fromUtf8(p->readAllStandardError());
    QVERIFY2(ausgabe.isEmpty() ? aus.isEmpty() : aus.startsWith(ausgabe), qPrintable(aus));
    QCOMPARE(fehler.count(u'\n'), fehlerzeilen);
    QVERIFY2(nurZeigbares(fehler), qPrintable(fehler));
    if (rueckgabe == 0) QCOMPARE(aus == ausgabe, option == QLatin1String("--version"));
}

void TestBefehlszeile::ohneFenstersystem_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("umgebung");  // NAME=wert
    QTest::addColumn<QString>("grund");         // part of the German message

    QTest::newRow("keine Anzeige") << QStringList{} << QStringList{}
                                   << "DISPLAY ist nicht gesetzt, WAYLAND_DISPLAY ist nicht gesetzt";
    QTest::newRow("Anzeige gibt es nicht") << QStringList{} << QStringList{"DISPLAY=:64999"}
                                           << "DISPLAY ist „:64999“";
    QTest::newRow("Wayland ohne Compositor")
        << QStringList{"-platform", "wayland"} << QStringList{"WAYLAND_DISPLAY=kegelhatz-nirgends"}
        << "Es erreicht das Fenstersystem „wayland“ nicht.";
    QTest::newRow("-platform unbekannt") << QStringList{"-platform", "bogus"} << QStringList{}
                                         << "Ein Fenstersystem „bogus“ gibt es hier nicht";
    QTest::newRow("QT_QPA_PLATFORM unbekannt")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"} << "„bogus“";
    // What the user gave reaches the terminal only as visible text.
    QTest::newRow("QT_QPA_PLATFORM setzt den Fenstertitel")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=\x1b]0;pwn\a")}
        << "„\\x1b]0;pwn\\x07“";
    QTest::newRow("-platform mit Zeilenwechsel und Richtungszeichen")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("x\ny\u202ez")} << QStringList{}
        << "„x\\ny\\u202ez“";
    QTest::newRow("DISPLAY mit Steuerzeichen")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=:64999\x1b[2J")} << "DISPLAY ist „:64999\\x1b[2J“";
}

void TestBefehlszeile::ohneFenstersystem() {
    // Qt would print its English advice and abort; the players read German
    // and scripts get a status of their own.
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, umgebung);
    QFETCH(QString, grund);

    QTemporaryDir laufzeit;
    QVERIFY(laufzeit.isValid());
    QProcess* p = ohneAnzeige(this);
    QProcessEnvironment env = p->processEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
    for (const QString& v : umgebung) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    p->setProcessEnvironment(env);
    p->setArguments(argumente);
    p->start();
    QVERIFY(p->waitForFinished(10000));
    const QString fehler = QString::fromUtf8(p->readAllStandardError());
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 3);
    QVERIFY2(fehler.startsWith(QStringLiteral("kegelhatz: Das Spiel kann kein Fenster öffnen: ")),
             qPrintable(fehler));
    QVERIFY2(fehler.contains(grund), qPrintable(fehler));
    QVERIFY2(nurZeigbares(fehler), qPrintable(fehler));
    QVERIFY2(!fehler.contains(QStringLiteral("platform plugin")), qPrintable(fehler));
    QVERIFY(p->readAllStandardOutput().isEmpty());
}

void TestBefehlszeile::qtOptionenStartenDasSpiel() {
    // Options Qt takes itself reach it: the offscreen platform needs no
    // display, and the game then waits for its players instead of ending
    // with a complaint about the options.
    QProcess* p = ohneAnzeige(this);
    p->setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                     QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse")});
    p->start();
    // Needed before the negated wait below: a program that never started would not finish either,
    // and the test would pass for the wrong reason.
    QVERIFY(p->waitForStarted());
    // Still running after 1.5 seconds counts as success here. Each passing run therefore takes
    // that long, and an early exit shows its error output as the failure message.
    QVERIFY2(!p->waitForFinished(1500), p->readAllStandardError().constData());
    // The game would wait for input indefinitely, so it is ended by force; waiting afterwards
    // makes sure that no running child is left behind.
    p->kill();
    p->waitForFinished();
}

QTEST_MAIN(TestBefehlszeile)
#include "tst_befehlszeile.moc"
