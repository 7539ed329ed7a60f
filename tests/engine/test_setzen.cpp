// Carrying out a move: board, counts, messages, finishing and the turn.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

using Setzen = Brett;

TEST_F(Setzen, ChoosingBeforeAnyThrowDoesNothing) {
    aufstellen("MCCC");
    ASSERT_TRUE(spiel.wuerfelnEnabled());
    for (uint8_t k = 1; k <= figuren; ++k) spiel.waehle(k);
    EXPECT_EQ(spiel.stellung().figur(1, 1).ort, imHaus);
    EXPECT_EQ(spiel.stellung().besetzt(40), 0);
    EXPECT_EQ(anzeige.letzter().anlass, Wurfbericht::beginn) << "a refused choice reports nothing";
    EXPECT_EQ(spiel.spieler(1).wert, 0);
    EXPECT_FALSE(spiel.bewegt());
}

TEST_F(Setzen, AtMostOneMovePerEvaluatedThrowAndOnlyMarkedPieces) {
    // Red plays alone, so the turn comes back to it.
    stelle("M:Z1,12,H,H/-/-/- 1 1 0");
    spiel.setzeModus(voll);  // the button stays disabled while the timer waits
    zug(1, 1);               // slot 1 -> slot 2
    ASSERT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    ASSERT_FALSE(spiel.wuerfelnEnabled());
    ASSERT_TRUE(spiel.timerEnabled());
    // A second choice with the marks of that throw still set: nothing moves.
    spiel.waehle(1);
    spiel.waehle(2);
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 12);
    // An unmarked piece is refused even right after the evaluation.
    wirf(2);
    ASSERT_EQ(markiert(zuege), "1 2");
    spiel.waehle(3);
    EXPECT_EQ(spiel.stellung().figur(1, 3).ort, imHaus);
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 12);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Setzen, ComingOutOntoAnOpponentKnocksItOut) {
    // Green's piece 2 stands on red's start field, 20 steps from its own.
    stelle("C:H,H,H,H/C:H,H,H,H/C:H,40,H,H/C:H,H,H,H 1 1 0");
    zug(6, 1);
    const Figur& opfer = spiel.stellung().figur(3, 2);
    EXPECT_EQ(opfer.ort, imHaus);
    EXPECT_EQ(opfer.pos, 0);
    EXPECT_EQ(opfer.weg, 20) << "a knocked-out piece keeps its weg";
    EXPECT_TRUE(spiel.stellung().imHausplatz(3, 2));
    EXPECT_EQ(spiel.stellung().besetzt(40), 1);
    EXPECT_EQ(spiel.stellung().figurAuf(40), 1);
    EXPECT_EQ(anzeige.letzter().zug.opfer, 3);
    EXPECT_EQ(anzeige.letzter().zug.opferFigur, 2);
    EXPECT_EQ(anzeige.letzter().augen, 6);
    EXPECT_EQ(spiel.stat(3).selbstraus, 1);
    EXPECT_EQ(spiel.stat(1).gegnerraus, 1);
    EXPECT_EQ(spiel.spieler(1).wert, -15);
    EXPECT_EQ(spiel.stellungszeile(), "C:40,H,H,H/C:H,H,H,H/C:H,H20,H,H=5/C:H,H,H,H 1 1 6")
        << "green's value stays what it was when green last moved";
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Setzen, CaptureOnTheTrackIsReportedAndCounted) {
    stelle("C:H,H,H,H/C:H,H,15,H/C:H,H,H,H/C:12,H,H,H 4 1 0");
    zug(3, 1);
    EXPECT_EQ(anzeige.letzter().zug.opfer, 2);
    EXPECT_EQ(anzeige.letzter().zug.opferFigur, 3);
    EXPECT_EQ(spiel.stat(2).selbstraus, 1);
    EXPECT_EQ(spiel.stat(4).gegnerraus, 1);
    EXPECT_EQ(spiel.stat(2).gegnerraus, 0);
    EXPECT_EQ(spiel.stat(4).selbstraus, 0);
}

// The mover's piece 1 moves with the throw; another player's piece 4
// stands on field 39, on some of the ways.
struct Bewegung {
    const char* name;
    const char* stellung;
    int wurf;
    uint8_t nachOrt, nachPos, weg;
};

class Bewegungen : public Brett, public ::testing::WithParamInterface<Bewegung> {};

TEST_P(Bewegungen, PlaceWegAndTrail) {
    const Bewegung& b = GetParam();
    stelle(b.stellung);
    const uint8_t p = spiel.amzug();
    const int von = spiel.stellung().platz(p, 1);
    zug(b.wurf, 1);
    const Figur& f = spiel.stellung().figur(p, 1);
    EXPECT_EQ(f.ort, b.nachOrt);
    EXPECT_EQ(f.pos, b.nachPos);
    EXPECT_EQ(f.weg, b.weg);
    if (von != hausplatz && von <= felder) {
        EXPECT_EQ(spiel.stellung().besetzt(von), 0);
    }
    // The move as reported, from where to where.
    const Zug z = anzeige.zuege().back();
    EXPECT_EQ(z.k, 1);
    EXPECT_EQ(z.von, von);
    EXPECT_EQ(z.nach, spiel.stellung().platz(p, 1));
    EXPECT_TRUE(stimmig(spiel));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bewegungen,
    ::testing::Values(
        // field 39 holds the other player's piece and is left out of the trail
        Bewegung{"YellowFrom38By4", "C:H,H,H,39/C:38,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 4, 1, 2, 32},
        Bewegung{"GreenFrom37By5Wraps", "C:H,H,H,39/C:H,H,H,H/C:37,H,H,H/C:H,H,H,H 3 1 0", 5, 1, 2, 22},
        Bewegung{"RedFrom37By5IntoSlot3", "C:37,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 5, 2, 3, 0},
        Bewegung{"RedFrom38By2IntoSlot1", "C:38,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, 2, 1, 0},
        Bewegung{"YellowFrom8By3IntoSlot2", "C:H,H,H,39/C:8,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 3, 2, 2, 0},
        Bewegung{"RedInsideHomeFrom1By2", "C:Z1,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, 2, 3, 0},
        Bewegung{"LeavingTheHouseLeavesNoTrail", "C:H,H,H,39/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 3 1 0", 6, 1, 20, 0}),
    NachName());

TEST_F(Setzen, PositionValues) {
    aufstellen();
    zug(6, 1);
    EXPECT_EQ(spiel.spieler(1).wert, -15);
    zug(6, 1);
    EXPECT_EQ(spiel.spieler(1).wert, -9);
    stelle("C:14,Z4,Z3,Z2/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");  // weg 14
    zug(6, 1);
    EXPECT_EQ(spiel.spieler(1).wert, 150 + 20);
}

// A player brings its last piece home: three wait in slots 4, 3 and 2, and
// the fourth moves from field `von` with throw `wurf` into slot 1.
struct Abschluss {
    const char* name;
    const char* arten;
    uint8_t spieler;
    uint8_t von;
    int wurf;
    int wuerfeVorher;
    uint8_t ohne;  // a seat taken out of play before the move (0: none)
    bool antwort;  // to "Weiterspielen?"
    // what follows
    bool gefragt;  // whether the answer counts: other seats still play
    bool ende;
    uint8_t amzug;
    uint8_t wuerfe;
    const char* warum;  // why the turn and throws are what they are
};

class Abschluesse : public Brett, public ::testing::WithParamInterface<Abschluss> {};

TEST_P(Abschluesse, PlaceTurnAndEnd) {
    const Abschluss& a = GetParam();
    std::string zeile;
    for (int p = 1; p <= spielerzahl; ++p) {
        if (p > 1) zeile += '/';
        if (p == a.ohne || a.arten[p - 1] == '-')
            zeile += '-';
        else
            zeile += std::string(1, a.arten[p - 1]) + (p == a.spieler ? ":Z4,Z3,Z2," + std::to_string(a.von) : ":H,H,H,H");
    }
    stelle(zeile + " " + std::to_string(a.spieler) + " " + std::to_string(a.wuerfeVorher) + " 0");
    anzeige.antwort = a.antwort;
    zug(a.wurf, 4);

    EXPECT_EQ(spiel.stellung().figur(a.spieler, 4).ort, imZiel);
    EXPECT_EQ(spiel.stellung().figur(a.spieler, 4).pos, 1);
    // The finisher comes once, in the report of its move, with the place
    // recorded and the turn not handed on.
    ASSERT_EQ(anzeige.fertige.size(), 1u);
    const Wurfbericht& f = anzeige.fertige[0];
    EXPECT_EQ(f.spieler, a.spieler);
    EXPECT_EQ(f.rang, 1);
    EXPECT_TRUE(f.gezogen);
    EXPECT_FALSE(f.weitergereicht);
    EXPECT_EQ(f.andereSpielen, a.gefragt);
    // With others in play "play on?" is due and its answer sends the last
    // report; else the finisher's report is the last, and ends the game.
    EXPECT_EQ(f.weiter == Wurfbericht::Weiter::frage, a.gefragt);
    EXPECT_EQ(anzeige.befundBeiFrage, std::nullopt) << "while the question waits, the finisher holds the turn";
    const Wurfbericht& letzter = anzeige.letzter();
    if (a.gefragt) {
        EXPECT_EQ(letzter.anlass, Wurfbericht::antwort);
        EXPECT_EQ(letzter.lauf, f.lauf + 1);
        EXPECT_FALSE(letzter.gezogen);
        EXPECT_EQ(letzter.rang, 0);
    } else {
        EXPECT_EQ(letzter.lauf, f.lauf);
    }
    EXPECT_EQ(letzter.vorbei, a.ende);
    EXPECT_EQ(letzter.amzug, a.amzug) << a.warum;
    EXPECT_EQ(letzter.wuerfe, a.wuerfe) << a.warum;
    EXPECT_EQ(spiel.stat(a.spieler).rang, 1);
    EXPECT_EQ(spiel.platzzahl(), 1);
    EXPECT_EQ(spiel.spieler(a.spieler).art, keiner);
    EXPECT_EQ(spiel.ende(), a.ende);
    // The end comes after the last report.
    EXPECT_EQ(anzeige.beendet, a.ende ? std::vector<bool>{true} : std::vector<bool>{});
    if (a.ende) {
        EXPECT_EQ(anzeige.beendetNach, std::vector<size_t>{anzeige.berichte.size()});
        EXPECT_EQ(letzter.weiter, Wurfbericht::Weiter::keiner);
    }
    EXPECT_EQ(spiel.amzug(), a.amzug) << a.warum;
    EXPECT_EQ(spiel.wuerfe(), a.wuerfe) << a.warum;
    if (!a.ende) {
        EXPECT_TRUE(spiel.wuerfelnEnabled());
        EXPECT_EQ(letzter.weiter, Wurfbericht::Weiter::knopf);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Abschluesse,
    ::testing::Values(
        Abschluss{"HandsTheTurnToTheNextPlayer", "CCCC", 2, 7, 3, 1, 3, true, true, false, 4, 3,
                  "the turn skips the seat that does not play; blue has everything in the house"},
        Abschluss{"WithASixKeepsTheTurnForOneEmptyThrow", "CCCC", 1, 34, 6, 1, 0, true, true, false,
                  1, 1, "34 + 6 reaches the start field; a six leaves one more throw"},
        Abschluss{"LastPlayerEndsTheGameWithoutAQuestion", "-C--", 2, 8, 2, 1, 0, true, false, true,
                  2, 1, "at the end the turn is not handed on"},
        Abschluss{"AnswerNoEndsTheGameAtOnce", "CCCC", 1, 39, 1, 1, 0, false, true, true, 1, 1,
                  "at the end the turn is not handed on"}),
    NachName());

TEST(Ende, StatisticsOnlyAfterAMove) {
    Rekorder a;
    Skriptzufall z;
    z.zahlen({0, 0});
    Spiel s(a, z);
    std::array<Sitz, 4> sitze{{{"a", computer}, {"b", computer}, {"c", keiner}, {"d", keiner}}};
    s.init(sitze);
    s.stop();
    EXPECT_EQ(a.beendet, std::vector<bool>{false});
    EXPECT_TRUE(s.ende());
    // Position values of -15 and 15 add up to 256 in their low bytes; the
    // game had moves all the same and its statistics are shown.
    z.werte = {0, 0};
    s.init(sitze);
    ASSERT_EQ(s.stelleAuf("C:40,H,H,H=-15/C:5,H,H,H=15/-/- 1 1 0"), std::nullopt);
    s.stop();
    EXPECT_EQ(a.beendet.back(), true);
}

}  // namespace
}  // namespace kegelhatz::test
