// The announcer as a function of the reports and the seats' names: reports
// made by hand, no game and no game window, and the utterances as the
// announcer hands them out (one per event-loop turn).
#include <QSignalSpy>
#include <QtTest>

#include "ansage.h"
#include "ansagetexte.h"
#include "brett.h"
#include "wurfbericht.h"

using namespace kegelhatz;

namespace {

using B = Wurfbericht;

worte::Namen namen() { return {QString(), QStringLiteral("Anna"), QStringLiteral("GELB"), QString(), QString()}; }

// A throw of seat p, made by hand or by the timer (`selbst`).
B wurf(uint32_t lauf, uint8_t p, uint8_t augen, bool selbst = false) {
    B b;
    b.anlass = B::wurf;
    b.lauf = lauf;
    b.spieler = p;
    b.augen = augen;
    b.versuch = 1;
    b.selbst = selbst;
    b.amzug = p;
    b.weiter = selbst ? B::Weiter::uhr : B::Weiter::knopf;
    return b;
}
B mitZug(B b, uint8_t k, int von, int nach, uint8_t opfer = 0) {
    b.gezogen = true;
    b.zug = {b.spieler, k, von, nach, opfer, uint8_t(opfer ? 1 : 0)};
    return b;
}
// A try that moved nothing, on the turn's try `versuch` with `wuerfe` left.
B fehl(uint32_t lauf, uint8_t p, uint8_t augen, uint8_t versuch, uint8_t wuerfe, bool selbst = false) {
    B b = wurf(lauf, p, augen, selbst);
    b.versuch = versuch;
    b.wuerfe = wuerfe;
    b.nichts = true;
    return b;
}
B weiterAn(B b, uint8_t p, B::Weiter weiter = B::Weiter::knopf) {
    b.weitergereicht = true;
    b.amzug = p;
    b.weiter = weiter;
    return b;
}

}  // namespace

Q_DECLARE_METATYPE(Wurfbericht)

class TstAnsager : public QObject {
    Q_OBJECT

    // Every utterance, as the announcer's lines joined.
    QStringList gehoert(QSignalSpy& spy) {
        QCoreApplication::processEvents();
        QStringList s;
        for (const QList<QVariant>& a : spy) s << a.at(0).toStringList().join(QLatin1Char(' '));
        return s;
    }

private slots:
    // Table of report sequences and what is heard: the thrower named once,
    // the turn said when it passes (before a timer's turn gathered into one
    // line), a try by hand that moved nothing with the tries left,
    // a choice said at once with its options in the keys' order and their
    // consequences from the report, a finisher's move once (its place is
    // its box's, which is read as it opens), with the turn after the answer
    // to its box, and the game's last report without a turn.
    void berichteWerdenGesagt_data() {
        QTest::addColumn<QList<B>>("berichte");
        QTest::addColumn<QStringList>("zeilen");

        B beginn;
        beginn.anlass = B::beginn;
        beginn.lauf = 1;
        beginn.spieler = beginn.amzug = 1;
        beginn.augen = 4;
        beginn.weiter = B::Weiter::knopf;

        QTest::newRow("Wurf von Hand, dann weiter")
            << QList<B>{beginn, wurf(2, 1, 2), weiterAn(mitZug(wurf(3, 1, 3), 1, 5, 8, 2), 2)}
            << QStringList{"2.", "3, 1 auf 8, wirft GELB raus. Am Zug ist GELB."};

        QTest::newRow("Zug der Uhr in einer Zeile")
            << QList<B>{mitZug(wurf(1, 2, 6, true), 1, hausplatz, 11),
                        weiterAn(mitZug(wurf(2, 2, 3, true), 1, 11, 14), 1)}
            << QStringList{"Am Zug ist Anna. GELB würfelt 6, 1 aus dem Haus auf 11. 3, auf 14."};

        B wahl = wurf(2, 1, 3);
        wahl.wahlFaellig = true;
        wahl.weiter = B::Weiter::wahl;
        wahl.optionen = 1u << 1 | 1u << 3;
        wahl.folgen[3] = {.von = hausplatz, .nach = 1, .schlaegt = true, .opfer = 2};
        wahl.folgen[1] = {.von = 12, .nach = 15, .bedroher = 2, .abstand = 3, .entkommt = false, .insZiel = false,
                          .raeumtStart = true};
        B gewaehlt;
        gewaehlt.anlass = B::wahl;
        gewaehlt.lauf = 3;
        gewaehlt.spieler = 1;
        gewaehlt.augen = 3;
        gewaehlt = weiterAn(mitZug(gewaehlt, 3, hausplatz, 1, 2), 2);
        QTest::newRow("Wahl mit Folgen")
            << QList<B>{beginn, wahl, gewaehlt}
            << QStringList{"3. Wähle einen Kegel. 1 von Feld 12 auf Feld 15, GELB 3 dahinter, Startfeld frei. "
                           "3 aus dem Haus auf Feld 1, wirft GELB raus.",
                           "3 aus dem Haus auf 1, wirft GELB raus. Am Zug ist GELB."};

        B fertig = mitZug(wurf(2, 1, 2), 1, 39, zielplatz(1));
        fertig.rang = 1;
        fertig.andereSpielen = true;
        fertig.weiter = B::Weiter::frage;
        B weiter;
        weiter.anlass = B::antwort;
        weiter.lauf = 3;
        weiter = weiterAn(weiter, 2);
        QTest::newRow("Fertig, dann die Antwort")
            << QList<B>{beginn, fertig, weiter}
            << QStringList{"2, 1 ins Ziel auf Platz 1. Anna ist fertig, Platz 1.", "Am Zug ist GELB."};

        // The last throw's report ends the game: it is said, the turn is not.
        B ende = fertig;
        ende.andereSpielen = false;
        ende.vorbei = true;
        ende.weiter = B::Weiter::keiner;
        QTest::newRow("Ende mit dem letzten Wurf")
            << QList<B>{beginn, ende}
            << QStringList{"2, 1 ins Ziel auf Platz 1. Anna ist fertig, Platz 1."};

        QTest::newRow("dreimal keine Sechs von Hand")
            << QList<B>{beginn, fehl(2, 1, 2, 1, 2), fehl(3, 1, 4, 2, 1), weiterAn(fehl(4, 1, 5, 3, 0), 2)}
            << QStringList{"2, noch 2 Würfe.", "4, noch 1 Wurf.", "5, keine Sechs. Am Zug ist GELB."};

        QTest::newRow("dreimal keine Sechs der Uhr")
            << QList<B>{fehl(1, 2, 2, 1, 2, true), fehl(2, 2, 4, 2, 1, true),
                        weiterAn(fehl(3, 2, 5, 3, 0, true), 1)}
            << QStringList{"Am Zug ist Anna. GELB würfelt 2. 4. 5, keine Sechs."};

        // A six that moves nothing with no piece in the house ends the turn;
        // one that moves nothing with a try left keeps it.
        QTest::newRow("Sechs ohne Zug")
            << QList<B>{beginn, fehl(2, 1, 6, 1, 1), [] {
                            B b = weiterAn(fehl(3, 1, 6, 2, 0), 2);
                            b.verfallen = true;
                            return b;
                        }()}
            << QStringList{"6, noch 1 Wurf.", "6, nicht setzbar. Am Zug ist GELB."};
    }
    void berichteWerdenGesagt() {
        QFETCH(QList<B>, berichte);
        QFETCH(QStringList, zeilen);
        QWidget fenster;
        Ansage ansage(&fenster);
        QSignalSpy spy(&ansage, &Ansage::gesagt);
        Ansager ansager(ansage);
        ansager.neu(namen());
        // Each report in a turn of its own, as the window gets them.
        for (const B& b : berichte) {
            ansager.bericht(b);
            QCoreApplication::processEvents();
        }
        QCOMPARE(gehoert(spy), zeilen);
    }
};

QTEST_MAIN(TstAnsager)
#include "tst_ansager.moc"
