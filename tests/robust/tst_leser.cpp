// The readers for files from the game folder, on their own: damaged and
// disguised bitmaps and waves, whatever else may stand under a file's name,
// and names typed by players.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "bildladen.h"
#include "dateisuche.h"
#include "kaputtedateien.h"
#include "namen.h"
#include "wellenspieler.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstLeser : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString schreibe(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner_.filePath(name);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
            return {};
        return pfad;
    }

    // ladeBild's message for pfad, from a child process that has given up
    // root for the user "nobody".
    QString alsNiemand(const QString& pfad) {
        ::chmod(QFile::encodeName(ordner_.path()).constData(), 0755);
        int rohr[2];
        if (::pipe(rohr) != 0) return {};
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
            QString fehler;
            const bool geladen = !ladeBild(pfad, &fehler).isNull();
            const QByteArray b = geladen ? QByteArray("geladen") : fehler.toUtf8();
            const bool ok = ::write(rohr[1], b.constData(), size_t(b.size())) == b.size();
            ::_exit(ok ? 0 : 1);
        }
        ::close(rohr[1]);
        QByteArray b;
        char puffer[512];
        for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;) b.append(puffer, n);
        ::close(rohr[0]);
        int status = 0;
        ::waitpid(kind, &status, 0);
        return QString::fromUtf8(b);
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        setzeErsatzordner({});
    }

    void bitmaps_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QImage>("erwartet");
        for (const Bildfall& f : bildfaelle())
            QTest::newRow(f.name) << f.datei << QString::fromUtf8(f.grund ? f.grund : "")
                                  << f.erwartet;
    }
    // Every picture is either refused with its reason, naming the file, or
    // read exactly.
    void bitmaps() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, grund);
        QFETCH(QImage, erwartet);
        const QString pfad = schreibe(QStringLiteral("w1.bmp"), datei);
        QVERIFY(!pfad.isEmpty());
        QString fehler;
        const QImage bild = ladeBild(pfad, &fehler);
        if (grund.isEmpty()) {
            QVERIFY2(!bild.isNull(), qPrintable(fehler));
            if (!erwartet.isNull()) QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), erwartet);
            // The headers alone tell the size the picture will have.
            QCOMPARE(bitmapGroesse(datei.left(bitmapMassBytes)), bild.size());
        } else {
            QVERIFY(bild.isNull());
            QVERIFY2(fehler.contains(grund), qPrintable(fehler));
            QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        }
    }

    // The size from the headers alone, as the finer pictures are checked
    // before they are read: no pixels needed, the largest size a bitmap may
    // have, and nothing for headers the reader would refuse.
    void groesseAusDemKopf_data() {
        QTest::addColumn<QByteArray>("anfang");
        QTest::addColumn<QSize>("groesse");
        const auto kopf = [](quint32 kopfgroesse, qint32 breite, qint32 hoehe) {
            Bmp b;
            b.kopf = kopfgroesse;
            b.breite = breite;
            b.hoehe = hoehe;
            b.bits = 32;
            return b.bytes().left(bitmapMassBytes);
        };
        QTest::newRow("größte, ohne Bildpunkte") << kopf(40, 4096, 4095) << QSize(4096, 4095);
        QTest::newRow("von oben nach unten") << kopf(124, 7, -3) << QSize(7, 3);
        QTest::newRow("alter Kopf") << kopf(12, 5, 6) << QSize(5, 6);
        QTest::newRow("zu breit") << kopf(40, 4097, 1) << QSize();
        QTest::newRow("zu hoch von oben") << kopf(40, 1, -4097) << QSize();
        QTest::newRow("Breite 0") << kopf(40, 0, 1) << QSize();
        QTest::newRow("unbekannte Kopfform") << kopf(41, 1, 1) << QSize();
        QTest::newRow("zu kurz") << kopf(40, 1, 1).left(bitmapMassBytes - 1) << QSize();
        QTest::newRow("kein BM") << QByteArray("\x89PNG\r\n\x1a\n").leftJustified(64, '\0')
                                 << QSize();
    }
    void groesseAusDemKopf() {
        QFETCH(QByteArray, anfang);
        QFETCH(QSize, groesse);
        QCOMPARE(bitmapGroesse(anfang), groesse);
    }

    // The game's own pictures read as Qt's bitmap reader reads them.
    void eigeneBilder_data() {
        QTest::addColumn<QString>("pfad");
        const QDir assets(QStringLiteral(KEGELHATZ_QUELL_ASSETS));
        for (const QString& n : assets.entryList({QStringLiteral("*.bmp")}, QDir::Files))
            QTest::newRow(qPrintable(n)) << assets.filePath(n);
    }
    void eigeneBilder() {
        QFETCH(QString, pfad);
        QString fehler;
        const QImage bild = ladeBild(pfad, &fehler);
        QVERIFY2(!bild.isNull(), qPrintable(fehler));
        // Qt's reader takes "@2x" in a name for the picture's device pixel
        // ratio; the strict reader leaves that to whoever loads the set.
        QImage qt(pfad, "BMP");
        qt.setDevicePixelRatio(1);
        QByteArray anfang;
        QVERIFY(leseDateianfang(pfad, bitmapMassBytes, anfang, nullptr));
        QCOMPARE(anfang.size(), bitmapMassBytes);
        QCOMPARE(bitmapGroesse(anfang), bild.size());
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32),
                 qt.convertToFormat(QImage::Format_RGB32));
    }

    void wellen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("gut");
        for (const Wellenfall& f : wellenfaelle()) QTest::newRow(f.name) << f.datei << f.gut;
    }
    void wellen() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, gut);
        const std::optional<Welle> w = leseWelle(datei);
        QCOMPARE(w.has_value(), gut);
        if (gut) {
            QCOMPARE(w->daten, QByteArray(64, '\x10'));
            QCOMPARE(w->format.rate, 22050);
        }
    }

    // Files beyond the limit are refused by their size, before they are read.
    void grosseWellen_data() {
        QTest::addColumn<qint64>("groesse");
        QTest::newRow("16 MiB + 1") << groessteWellendatei + 1;
        QTest::newRow("2 GiB, sparse") << qint64(2) * 1024 * 1024 * 1024;
    }
    void grosseWellen() {
        QFETCH(qint64, groesse);
        const QString pfad = schreibe(QStringLiteral("raus2.wav"), riff({}));
        QVERIFY(QFile::resize(pfad, groesse));
        QVERIFY(!leseWelle(pfad));
        QByteArray daten;
        QString grund;
        QVERIFY(!leseDatei(pfad, groessteWellendatei, daten, &grund));
        QVERIFY2(grund.contains(QStringLiteral("zu groß")), qPrintable(grund));
        QVERIFY(daten.isEmpty());
        QFile::remove(pfad);
    }

    // A file of zeros after the RIFF header up to the limit is walked to its
    // end and refused; the good sound of the same size is read.
    void wellenAnDerGrenze() {
        const QByteArray kopf = riff({{"fmt ", 16, fmtPcm16()}});
        QByteArray nullen = kopf + QByteArray(groessteWellendatei - kopf.size(), '\0');
        QVERIFY(!leseWelle(nullen));
        QByteArray gut = riff({{"fmt ", 16, fmtPcm16()},
                               {"data", quint32(groessteWellendatei - kopf.size() - 8), {}}});
        gut.resize(groessteWellendatei, '\0');
        const std::optional<Welle> w = leseWelle(gut);
        QVERIFY(w);
        QCOMPARE(w->daten.size(), groessteWellendatei - kopf.size() - 8);
    }

    // Sounds read ahead are kept: opening one later touches no file, so a
    // capture never waits for the disk, and a file changed meanwhile
    // changes nothing.
    void vorgeleseneToene() {
        const QByteArray gut = wellenfaelle().front().datei;
        const QString pfad = schreibe(QStringLiteral("raus4.wav"), gut);
        QVERIFY(!pfad.isEmpty());
        Wellenspieler spieler;
        spieler.vorladen({pfad, ordner_.filePath(QStringLiteral("raus5.wav"))});
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir().mkdir(pfad));  // worse than missing
        spieler.setDateiname(pfad);
        QVERIFY(spieler.oeffnen());
        // A name that had no usable file stays without sound, even once
        // the file appears.
        QVERIFY(!schreibe(QStringLiteral("raus5.wav"), gut).isEmpty());
        spieler.setDateiname(ordner_.filePath(QStringLiteral("raus5.wav")));
        QVERIFY(!spieler.oeffnen());
        QDir().rmdir(pfad);
    }

    // What else may stand under a picture's name, each with its own reason.
    void dateiarten_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("nichts") << "nichts"
                                << "Die Datei wurde nicht gefunden.";
        QTest::newRow("Ordner") << "ordner"
                                << "ist ein Ordner.";
        QTest::newRow("benannte Pipe") << "fifo"
                                       << "ist eine benannte Pipe";
        QTest::newRow("Gerät") << "geraet"
                               << "ist ein Gerät";
        QTest::newRow("Verknüpfung im Kreis") << "schleife"
                                              << "im Kreis";
        QTest::newRow("Verknüpfung ins Leere") << "leer"
                                               << "auf eine Datei, die es nicht gibt";
        QTest::newRow("keine Berechtigung") << "gesperrt"
                                            << "kann nicht gelesen werden (keine Berechtigung).";
    }
    void dateiarten() {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        const QString pfad = ordner_.filePath(QStringLiteral("art_%1.bmp").arg(art));
        const QByteArray p = QFile::encodeName(pfad);
        if (art == "ordner") QVERIFY(QDir().mkdir(pfad));
        if (art == "fifo") QCOMPARE(::mkfifo(p.constData(), 0600), 0);
        if (art == "geraet") QCOMPARE(::symlink("/dev/zero", p.constData()), 0);
        if (art == "schleife") QCOMPARE(::symlink(p.constData(), p.constData()), 0);
        if (art == "leer") QCOMPARE(::symlink("/nirgends/w1.bmp", p.constData()), 0);
        if (art == "gesperrt") {
            QVERIFY(!schreibe(QStringLiteral("art_gesperrt.bmp"), Bmp().bytes()).isEmpty());
            QCOMPARE(::chmod(p.constData(), 0), 0);
        }
        QString fehler;
        if (art == "gesperrt" && ::geteuid() == 0) {
            // Root may read every file: the check runs as an ordinary user.
            fehler = alsNiemand(pfad);
            QVERIFY2(!fehler.isEmpty(), "no child result");
        } else {
            QVERIFY(ladeBild(pfad, &fehler).isNull());
        }
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));
        // "Not found" is kept for the one case where nothing is there.
        QCOMPARE(fehler.contains(QStringLiteral("nicht gefunden")), art == "nichts");
        // The same reason for a sound, which just stays silent.
        if (art != "gesperrt") QVERIFY(!leseWelle(pfad));
    }

    // A relative name found in the current folder wins over the fallback;
    // something unusable there is reported, not silently replaced.
    void suchreihenfolge() {
        QTemporaryDir ersatz;
        QVERIFY(ersatz.isValid());
        QFile::copy(QStringLiteral(KEGELHATZ_QUELL_ASSETS "/w2.bmp"), ersatz.filePath("w2.bmp"));
        setzeErsatzordner({ersatz.path()});
        const QString vorher = QDir::currentPath();
        QVERIFY(QDir::setCurrent(ordner_.path()));
        QCOMPARE(sucheDatei(QStringLiteral("w2.bmp")).pfad, ersatz.filePath("w2.bmp"));
        QVERIFY(QDir().mkdir(ordner_.filePath("w2.bmp")));
        const Fundstelle f = sucheDatei(QStringLiteral("w2.bmp"));
        QVERIFY(f.pfad.isEmpty());
        QVERIFY2(f.grund.contains(QStringLiteral("ist ein Ordner.")), qPrintable(f.grund));
        QDir().rmdir(ordner_.filePath("w2.bmp"));
        QDir::setCurrent(vorher);
        setzeErsatzordner({});
    }

    void zeichen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("ersteZwei");
        QTest::newRow("leer") << QString() << 0 << QString();
        QTest::newRow("ASCII") << "ROT" << 3 << "RO";
        QTest::newRow("Umlaut zusammengesetzt")
            << QString::fromUtf8("u\u0308be") << 3 << QString::fromUtf8("u\u0308b");
        QTest::newRow("Emoji außerhalb der BMP")
            << QString::fromUtf8("😀😀😀") << 3 << QString::fromUtf8("😀😀");
        QTest::newRow("Familie mit ZWJ") << QString::fromUtf8("👩‍👩‍👧x") << 2
                                         << QString::fromUtf8("👩‍👩‍👧x");
        QTest::newRow("Hautfarbe") << QString::fromUtf8("👍🏽👍🏽👍🏽") << 3
                                   << QString::fromUtf8("👍🏽👍🏽");
        QTest::newRow("Flagge") << QString::fromUtf8("🇩🇪🇦🇹") << 2 << QString::fromUtf8("🇩🇪🇦🇹");
    }
    void zeichen() {
        QFETCH(QString, text);
        QFETCH(int, anzahl);
        QFETCH(QString, ersteZwei);
        QCOMPARE(zeichenzahl(text), anzahl);
        QCOMPARE(ersteZeichen(text, 2), ersteZwei);
    }

    // Typed or pasted: never more than ten characters, never half of one.
    void namensfeld_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("bleibt");
        QTest::newRow("elf Buchstaben") << "ABCDEFGHIJK"
                                        << "ABCDEFGHIJ";
        QTest::newRow("elf Emoji")
            << QString::fromUtf8("😀").repeated(11) << QString::fromUtf8("😀").repeated(10);
        QTest::newRow("neun und ein Emoji")
            << QString::fromUtf8("ABCDEFGHI😀") << QString::fromUtf8("ABCDEFGHI😀");
        QTest::newRow("zehn Akzente") << QString::fromUtf8("e\u0301").repeated(12)
                                      << QString::fromUtf8("e\u0301").repeated(10);
        QTest::newRow("Rechts-nach-links")
            << QString::fromUtf8("\u202Eabc") << QString::fromUtf8("\u202Eabc");
    }
    void namensfeld() {
        QFETCH(QString, eingabe);
        QFETCH(QString, bleibt);
        QLineEdit e;
        begrenzeZeichen(&e, 10);
        e.setText(eingabe);
        QCOMPARE(e.text(), bleibt);
        e.clear();
        e.insert(eingabe);  // as pasted
        QCOMPARE(e.text(), bleibt);
        for (qsizetype i = 0; i < e.text().size(); ++i)
            QVERIFY(!e.text()[i].isLowSurrogate() || (i > 0 && e.text()[i - 1].isHighSurrogate()));
    }

    void isolieren() {
        const QString name = QString::fromUtf8("\u202Eabc");
        const QString s = isoliert(name) + QStringLiteral(" würfelt eine 5 und beginnt.");
        QCOMPARE(s, QString::fromUtf8("\u2068\u202Eabc\u2069 würfelt eine 5 und beginnt."));
    }
};

QTEST_MAIN(TstLeser)
#include "tst_leser.moc"
