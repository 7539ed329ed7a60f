// The capture sound reaches the sound server: a capture with " Ton " on
// "an" is heard on the null sink's monitor, with "aus" nothing is. Run by
// umgebung.py --ton, which starts the server and names the sink.
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "dateisuche.h"
#include "hilfen.h"
#include "radiogroup.h"
#include "spielfenster.h"
#include "wellenspieler.h"

using namespace kegelhatz;
using namespace kegelhatz::test;

class TstTon : public QObject, public Fenstertest {
    Q_OBJECT

    QTemporaryDir ordner_;

    // Records the sink's monitor while `was` runs and for `nachlauf` ms
    // after; returns the peak amplitude (0..1) that sox measures, or -1.
    double spitze(const std::function<void()>& was, int nachlauf) {
        const QString senke = qEnvironmentVariable("KEGELTEST_SENKE");
        const QString datei = QDir(ordner_.path()).filePath(QStringLiteral("aufnahme.raw"));
        QFile::remove(datei);
        QProcess parec;
        parec.setStandardOutputFile(datei);
        parec.start(QStringLiteral("parec"), {"-d", senke + ".monitor", "--raw", "--format=s16le",
                                              "--rate=44100", "--channels=2",
                                              // Small fragments: what is still buffered
                                              // when parec is ended is lost.
                                              "--latency-msec=20"});
        if (!parec.waitForStarted(5000)) return -1;
        // The stream is up once the first silence arrives.
        if (!QTest::qWaitFor([&] { return QFileInfo(datei).size() > 0; }, 5000)) return -1;
        was();
        QTest::qWait(nachlauf);
        parec.terminate();
        parec.waitForFinished(5000);
        if (QFileInfo(datei).size() == 0) return -1;

        QProcess sox;
        sox.start(QStringLiteral("sox"), {"-t", "raw", "-r", "44100", "-e", "signed", "-b", "16",
                                          "-c", "2", datei, "-n", "stat"});
        if (!sox.waitForFinished(10000)) return -1;
        const auto m = QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([0-9.]+)"))
                           .match(QString::fromUtf8(sox.readAllStandardError()));
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("KEGELTEST_SENKE"))
            QSKIP("needs the sound server that umgebung.py --ton starts");
        QVERIFY(ordner_.isValid());
    }
    void init() {
        setzeErsatzordner({QStringLiteral(KEGELHATZ_GEBAUTE_ASSETS)});
        // The test lives apart from the program, so it names the module.
        setzeTonmodul(QStringLiteral(KEGELHATZ_TONMODUL));
        // The real images and sounds, as built.
        aufbauen(spielfenster, false);
        spielZeigen("MM--");
    }
    void cleanup() {
        abbauen();
        ersatzordnerZuruecksetzen();
        setzeTonmodul({});
    }

    void schlagen_data() {
        QTest::addColumn<int>("schalter");
        QTest::addColumn<bool>("hoerbar");
        QTest::newRow("an") << 0 << true;
        QTest::newRow("aus") << 1 << false;
    }
    void schlagen() {
        QFETCH(int, schalter);
        QFETCH(bool, hoerbar);
        // Red on field 2 throws a 3 and lands on yellow on field 5.
        QCOMPARE(form_->spiel().stelleAuf("M:2,H,H,H/M:5,H,H,H/-/- 1 1 0"), std::nullopt);
        auto* kommentar = form_->findChild<RadioGroup*>(QStringLiteral("kommentar"));
        QTest::mouseClick(kommentar->knopf(schalter), Qt::LeftButton);
        QCOMPARE(kommentar->itemIndex(), schalter);

        zufall_.wuerfe({3});
        // raus3.wav lasts 0.6 s; a second more covers the server's latency.
        const double peak = spitze(
            [&] {
                QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("wuerfeln")),
                                  Qt::LeftButton);
            },
            1600);
        QCOMPARE(form_->spiel().stat(2).selbstraus, 1);
        qInfo("peak amplitude on the sink: %.3f", peak);
        QVERIFY2(peak >= 0, "no recording of the sink's monitor");
        if (hoerbar)
            QVERIFY2(peak > 0.05, qPrintable(QStringLiteral("peak %1").arg(peak)));
        else
            QVERIFY2(peak < 0.01, qPrintable(QStringLiteral("peak %1").arg(peak)));
    }
};

QTEST_MAIN(TstTon)
#include "tst_ton.moc"
