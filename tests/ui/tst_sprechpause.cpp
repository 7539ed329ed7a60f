// The wait for speech, on a clock the test moves: lines queue behind each
// other and run out as time passes, a silenced screen reader holds nothing
// back, and however much was said the wait stays bounded.
#include <QtTest>
#include <vector>

#include "sprechpause.h"

using kegelhatz::Sprechpause;

namespace {

// What happens, in order: a line of that many milliseconds said (> 0), the
// clock moved on by that many (< 0), or the screen reader silenced (0).
using Ablauf = std::vector<int64_t>;
constexpr int64_t still = 0;

}  // namespace

Q_DECLARE_METATYPE(Ablauf)

class TstSprechpause : public QObject {
    Q_OBJECT

private slots:
    void rest_data() {
        QTest::addColumn<Ablauf>("ablauf");
        QTest::addColumn<qint64>("rest");
        QTest::newRow("nichts gesagt") << Ablauf{} << qint64(0);
        QTest::newRow("eine Zeile") << Ablauf{3000} << qint64(3000);
        QTest::newRow("halb gesprochen") << Ablauf{3000, -1000} << qint64(2000);
        QTest::newRow("ausgesprochen") << Ablauf{3000, -5000} << qint64(0);
        QTest::newRow("zweite Zeile hinter der ersten") << Ablauf{3000, -1000, 2000} << qint64(4000);
        QTest::newRow("nach einer Stille von vorn") << Ablauf{3000, -5000, 2000} << qint64(2000);
        QTest::newRow("verstummt") << Ablauf{3000, 2000, still} << qint64(0);
        QTest::newRow("nach dem Verstummen neu") << Ablauf{3000, still, 2000} << qint64(2000);
        // "voll" at full speed: a line of 3.7 s every 50 ms for 20 s.
        Ablauf voll;
        for (int i = 0; i < 400; ++i) voll.insert(voll.end(), {3700, -50});
        QTest::newRow("voll bei Tempo 100") << voll << qint64(Sprechpause::hoechstens - 50);
        Ablauf vollDanach = voll;
        vollDanach.push_back(-Sprechpause::hoechstens);
        QTest::newRow("voll, danach gesprochen") << vollDanach << qint64(0);
    }
    void rest() {
        QFETCH(Ablauf, ablauf);
        QFETCH(qint64, rest);
        int64_t jetzt = 1000;
        Sprechpause pause([&jetzt] { return jetzt; });
        for (const int64_t schritt : ablauf) {
            if (schritt > 0)
                pause.gesagt(schritt);
            else if (schritt < 0)
                jetzt -= schritt;
            else
                pause.verstummt();
            QVERIFY(pause.rest() >= 0 && pause.rest() <= Sprechpause::hoechstens);
        }
        QCOMPARE(pause.rest(), rest);
    }

    // The presumed length of a line: the role's word and 12 characters a second.
    void dauer() {
        QCOMPARE(Sprechpause::dauer(0), 1200);
        QCOMPARE(Sprechpause::dauer(60), 6200);
    }
};

QTEST_APPLESS_MAIN(TstSprechpause)
#include "tst_sprechpause.moc"
