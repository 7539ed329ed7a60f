// The announcer as a function of the reports and the seats' names: reports
// made by hand, no game and no game window, and the utterances as the
// announcer hands them out (one per event-loop turn).
#include <QSignalSpy>
#include <QtTest>

#include "ansage.h"
#include "ansagetexte.h"
#include "brett.h"
#include "wurfbericht.h"
#include "zugangstexte.h"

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
Q_DECLARE_METATYPE(Wurfbericht::Gefahr)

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
        wahl.folgen[1] = {.von = 12, .nach = 15, .gefahrenzahl = 1, .gefahren = {{{2, 3}}}, .entkommt = false,
                          .insZiel = false, .raeumtStart = true};
        B gewaehlt;
        gewaehlt.anlass = B::wahl;
        gewaehlt.lauf = 3;
        gewaehlt.spieler = 1;
        gewaehlt.augen = 3;
        gewaehlt = weiterAn(mitZug(gewaehlt, 3, hausplatz, 1, 2), 2);
        QTest::newRow("Wahl mit Folgen")
            << QList<B>{beginn, wahl, gewaehlt}
            << QStringList{"3. Wähle einen Kegel. 1 von 12 auf 15, GELB 3 dahinter, Startfeld frei. "
                           "3 aus dem Haus auf 1, wirft GELB raus. Rahmen auf Kegel 3.",
                           "3 aus dem Haus auf 1, wirft GELB raus. Am Zug ist GELB."};

        // The place is the box's; the announcer says it too where the box's
        // reading is cut (ansagetexte.h).
        const QString platz = ansagetext::fertigAuchAngesagt ? QStringLiteral(" Anna ist fertig, Platz 1.") : QString();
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
            << QStringList{QStringLiteral("2, 1 ins Ziel auf Platz 1.") + platz, "Am Zug ist GELB."};

        // The last throw's report ends the game: it is said, the turn is not.
        B ende = fertig;
        ende.andereSpielen = false;
        ende.vorbei = true;
        ende.weiter = B::Weiter::keiner;
        QTest::newRow("Ende mit dem letzten Wurf")
            << QList<B>{beginn, ende}
            << QStringList{QStringLiteral("2, 1 ins Ziel auf Platz 1.") + platz};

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

    // What the announcer said comes again on asking, an utterance at a time
    // as it went out: an answer that went out with it, or between, is not
    // part of it; asking again at once goes back one more (the oldest
    // stays), a new line is the first again, and a new game has none.
    void nochmal() {
        QWidget fenster;
        Ansage ansage(&fenster);
        QSignalSpy spy(&ansage, &Ansage::gesagt);
        Ansager ansager(ansage);
        ansager.neu(namen());
        QCOMPARE(ansager.nochmal(false), QString());

        B beginn;
        beginn.anlass = B::beginn;
        beginn.spieler = beginn.amzug = 1;
        ansager.bericht(beginn);
        ansager.bericht(weiterAn(mitZug(wurf(2, 1, 3), 1, 5, 8, 2), 2));
        ansage.merke(QStringLiteral("Antwort."));
        QCoreApplication::processEvents();
        ansage.sage(QStringLiteral("Noch eine Antwort."));
        ansager.bericht(wurf(3, 2, 2));
        QCOMPARE(gehoert(spy), (QStringList{"3, 1 auf 8, wirft GELB raus. Am Zug ist GELB. Antwort.",
                                            "Noch eine Antwort.", "2."}));

        const QString zug = QStringLiteral("3, 1 auf 8, wirft GELB raus. Am Zug ist GELB.");
        QCOMPARE(ansager.nochmal(false), QStringLiteral("2."));
        QCOMPARE(ansager.nochmal(true), zug);
        QCOMPARE(ansager.nochmal(true), zug);
        QCOMPARE(ansager.nochmal(false), QStringLiteral("2."));

        ansager.wartet(2);
        QCoreApplication::processEvents();
        QCOMPARE(ansager.nochmal(true), QStringLiteral("GELB wartet, würfeln drücken."));

        ansager.neu(namen());
        QCOMPARE(ansager.nochmal(false), QString());
    }

    // An option names every piece that could hit it where it lands, from
    // the report's facts, nearest first: two by name (a seat once), more
    // counted with the nearest; the choice ends on the piece the keyboard
    // cursor starts on, the first along the way.
    void wahlNenntJedenBedroher_data() {
        QTest::addColumn<QList<B::Gefahr>>("gefahren");
        QTest::addColumn<QString>("folgen");
        QTest::newRow("keiner") << QList<B::Gefahr>{} << "";
        QTest::newRow("einer") << QList<B::Gefahr>{{2, 3}} << ", GELB 3 dahinter";
        QTest::newRow("aus dem Haus") << QList<B::Gefahr>{{2, 0}} << ", GELB aus dem Haus";
        QTest::newRow("zwei Sitze") << QList<B::Gefahr>{{4, 3}, {2, 0}} << ", BLAU 3 dahinter und GELB aus dem Haus";
        QTest::newRow("ein Sitz zweimal") << QList<B::Gefahr>{{2, 2}, {2, 4}} << ", GELB 2 und 4 dahinter";
        QTest::newRow("ein Sitz, auch aus dem Haus") << QList<B::Gefahr>{{2, 3}, {2, 0}}
                                                     << ", GELB 3 dahinter und aus dem Haus";
        QTest::newRow("viele gezählt") << QList<B::Gefahr>{{4, 1}, {2, 2}, {2, 4}, {3, 0}}
                                       << ", 4 Gegner, am nächsten BLAU 1 dahinter";
    }
    void wahlNenntJedenBedroher() {
        QFETCH(QList<B::Gefahr>, gefahren);
        QFETCH(QString, folgen);
        B b = wurf(2, 1, 5);
        b.wahlFaellig = true;
        b.optionen = 1u << 1 | 1u << 2;
        // Piece 2 is behind piece 1 on red's way from field 40: the cursor
        // starts there, not on the first key.
        b.folgen[1] = {.von = 5, .nach = 10};
        b.folgen[2] = {.von = 2, .nach = 7, .entkommt = true};
        for (const B::Gefahr& g : gefahren) b.folgen[1].gefahren[b.folgen[1].gefahrenzahl++] = g;
        const worte::Namen n = {QString(), QStringLiteral("Anna"), QStringLiteral("GELB"), QStringLiteral("GRÜN"),
                                QStringLiteral("BLAU")};
        QCOMPARE(zugang::wahl(b, n), QStringLiteral("Wähle einen Kegel. 1 von 5 auf 10%1. "
                                                    "2 von 2 auf 7, aus der Gefahr. Rahmen auf Kegel 2.")
                                         .arg(folgen));
    }
};

QTEST_MAIN(TstAnsager)
#include "tst_ansager.moc"
