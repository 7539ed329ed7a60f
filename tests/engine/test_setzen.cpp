// Carrying out a move: board, counts, messages, finishing and the turn.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

class Setzen : public Brett {
protected:
    // Evaluates throw t and moves piece k, with the throws left the turn flow
    // would leave (after a six one more throw, else `wuerfeVorher` - 1).
    void zug(int t, uint8_t k, int wuerfeVorher = 1) {
        spiel.wuerfe = static_cast<uint8_t>(t == 6 ? 1 : wuerfeVorher - 1);
        wirf(t);
        ASSERT_TRUE(spiel.beweglich(k)) << "piece " << int(k);
        spiel.setzen(k);
    }
};

TEST_F(Setzen, NothingHappensWhileTheThrowButtonIsEnabled) {
    aufstellen();
    wirf(6);
    spiel.wuerfelnEnabled = true;
    spiel.setzen(1);
    EXPECT_EQ(spiel.spieler[1].figur[1].ort, imHaus);
    EXPECT_EQ(spiel.feld[40].besetzt, 0);
    EXPECT_EQ(anzeige.tipp, "");
    EXPECT_EQ(spiel.spieler[1].wert, 0);
    EXPECT_FALSE(spiel.bewegt);
}

TEST_F(Setzen, AtMostOneMovePerEvaluatedThrowAndOnlyMarkedPieces) {
    aufstellen();
    spiel.stelle(1, 1, 2, 1);
    spiel.stelle(1, 2, 1, 12);
    spiel.modus = voll;  // the button stays disabled while the timer waits
    zug(1, 1);           // slot 1 -> slot 2; the same player keeps no throw
    ASSERT_EQ(spiel.spieler[1].figur[1].pos, 2);
    ASSERT_FALSE(spiel.wuerfelnEnabled);
    ASSERT_TRUE(spiel.timerEnabled);
    // A second call with the marks of that throw still set: nothing moves.
    spiel.amzug = 1;
    spiel.setzen(1);
    spiel.setzen(2);
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 2);
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 12);
    // An unmarked piece is refused even right after the evaluation.
    wirf(2);
    ASSERT_EQ(markiert(), "1 2");
    spiel.setzen(3);
    EXPECT_EQ(spiel.spieler[1].figur[3].ort, imHaus);
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 2);
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 12);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Setzen, ComingOutOntoAnOpponentKnocksItOut) {
    aufstellen();
    spiel.stelle(3, 2, 1, 40);
    spiel.spieler[3].figur[2].weg = 20;
    zug(6, 1);
    const TFigur& opfer = spiel.spieler[3].figur[2];
    EXPECT_EQ(opfer.ort, imHaus);
    EXPECT_EQ(opfer.pos, 0);
    EXPECT_EQ(opfer.weg, 20) << "a knocked-out piece keeps its weg";
    EXPECT_EQ(spiel.spieler[3].haus[2].belegt, 1);
    EXPECT_EQ(spiel.feld[40].besetzt, 1);
    EXPECT_EQ(spiel.feld[40].figur, 1);
    EXPECT_EQ(anzeige.info, "GRÜN\n\rgeworfen.");
    EXPECT_EQ(spiel.stat[3].selbstraus, 1);
    EXPECT_EQ(spiel.stat[1].gegnerraus, 1);
    EXPECT_EQ(anzeige.toene, std::vector<int>{6});
    EXPECT_EQ(spiel.spieler[1].wert, -15);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Setzen, SoundOffCaptureIsSilentButCounted) {
    aufstellen("CCCC", 4);
    spiel.ton = false;
    spiel.stelle(4, 1, 1, 12);
    spiel.stelle(2, 3, 1, 15);
    zug(3, 1);
    EXPECT_TRUE(anzeige.toene.empty());
    EXPECT_EQ(anzeige.info, "GELB\n\rgeworfen.");
    EXPECT_EQ(spiel.stat[2].selbstraus, 1);
    EXPECT_EQ(spiel.stat[4].gegnerraus, 1);
    EXPECT_EQ(spiel.stat[2].gegnerraus, 0);
    EXPECT_EQ(spiel.stat[4].selbstraus, 0);
}

struct Bewegung {
    const char* name;
    uint8_t amzug;
    uint8_t vonOrt, vonPos;
    int wurf;
    uint8_t nachOrt, nachPos, weg;
    std::vector<std::pair<int32_t, int32_t>> spur;  // trail cells in board cells
};

class Bewegungen : public Setzen, public ::testing::WithParamInterface<Bewegung> {};

TEST_P(Bewegungen, PlaceWegAndTrail) {
    const Bewegung& b = GetParam();
    aufstellen("CCCC", b.amzug);
    spiel.stelle(b.amzug, 1, b.vonOrt, b.vonPos);
    // Another player's piece inside the trail keeps its picture.
    spiel.stelle(b.amzug == 1 ? 2 : 1, 4, 1, 39);
    zug(b.wurf, 1);
    const TFigur& f = spiel.spieler[b.amzug].figur[1];
    EXPECT_EQ(f.ort, b.nachOrt);
    EXPECT_EQ(f.pos, b.nachPos);
    EXPECT_EQ(f.weg, b.weg);
    if (b.vonOrt == aufBahn) {
        EXPECT_EQ(spiel.feld[b.vonPos].besetzt, 0);
    }
    std::vector<std::pair<int32_t, int32_t>> zellen;
    if (!anzeige.pfade.empty()) {
        const Pfad& pf = anzeige.pfade.back();
        for (int i = 0; i < pf.anzahl; ++i) zellen.push_back({pf.zelle[i][0] / zellgroesse, pf.zelle[i][1] / zellgroesse});
    }
    EXPECT_EQ(zellen, b.spur);
    EXPECT_TRUE(stimmig(spiel));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bewegungen,
    ::testing::Values(
        // field 39 holds the other player's piece and is left out of the trail
        Bewegung{"YellowFrom38By4", 2, 1, 38, 4, 1, 2, 32, {{4, 0}, {6, 0}, {6, 1}}},
        Bewegung{"GreenFrom37By5Wraps", 3, 1, 37, 5, 1, 2, 22, {{4, 1}, {4, 0}, {6, 0}, {6, 1}}},
        Bewegung{"RedFrom37By5IntoSlot3", 1, 1, 37, 5, 2, 3, 0, {{4, 1}, {4, 0}, {5, 1}, {5, 2}}},
        Bewegung{"RedFrom38By2IntoSlot1", 1, 1, 38, 2, 2, 1, 0, {{4, 0}}},
        Bewegung{"YellowFrom8By3IntoSlot2", 2, 1, 8, 3, 2, 2, 0, {{10, 4}, {10, 5}, {9, 5}}},
        Bewegung{"RedInsideHomeFrom1By2", 1, 2, 1, 2, 2, 3, 0, {{5, 1}, {5, 2}}},
        Bewegung{"LeavingTheHouseLeavesNoTrail", 3, 0, 0, 6, 1, 20, 0, {}}), NachName());

TEST_F(Setzen, PositionValues) {
    aufstellen();
    zug(6, 1);
    EXPECT_EQ(spiel.spieler[1].wert, -15);
    zug(6, 1);
    EXPECT_EQ(spiel.spieler[1].wert, -9);
    spiel.stelle(1, 2, 2, 4);
    spiel.stelle(1, 3, 2, 3);
    spiel.stelle(1, 4, 2, 2);
    spiel.stelle(1, 1, 1, 14);  // weg 14
    zug(6, 1);
    EXPECT_EQ(spiel.spieler[1].wert, 150 + 20);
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
    const char* meldung;
    bool gefragt;
    bool ende;
    uint8_t amzug;
    uint8_t wuerfe;
    const char* warum;  // why the turn and throws are what they are
};

class Abschluesse : public Setzen, public ::testing::WithParamInterface<Abschluss> {};

TEST_P(Abschluesse, PlaceTurnAndEnd) {
    const Abschluss& a = GetParam();
    aufstellen(a.arten, a.spieler);
    for (uint8_t k = 1; k <= 3; ++k) spiel.stelle(a.spieler, k, imZiel, static_cast<uint8_t>(5 - k));
    spiel.stelle(a.spieler, 4, aufBahn, a.von);
    if (a.ohne != 0) spiel.spieler[a.ohne].art = keiner;
    anzeige.antwort = a.antwort;
    zug(a.wurf, 4, a.wuerfeVorher);

    EXPECT_EQ(spiel.spieler[a.spieler].figur[4].ort, imZiel);
    EXPECT_EQ(spiel.spieler[a.spieler].figur[4].pos, 1);
    ASSERT_FALSE(anzeige.meldungen.empty());
    EXPECT_EQ(anzeige.meldungen.back(), a.meldung);
    EXPECT_EQ(spiel.stat[a.spieler].platz, 1);
    EXPECT_EQ(spiel.platzzahl, 1);
    EXPECT_EQ(spiel.spieler[a.spieler].art, keiner);
    EXPECT_EQ(anzeige.fragen, a.gefragt ? std::vector<std::string>{"Weiterspielen?"} : std::vector<std::string>{});
    EXPECT_EQ(spiel.ende, a.ende ? 1 : 0);
    EXPECT_EQ(anzeige.beendet, a.ende ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(spiel.amzug, a.amzug) << a.warum;
    EXPECT_EQ(spiel.wuerfe, a.wuerfe) << a.warum;
    EXPECT_EQ(anzeige.tipp, "gesetzt");
    if (!a.ende) {
        EXPECT_TRUE(spiel.wuerfelnEnabled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Abschluesse,
    ::testing::Values(
        Abschluss{"HandsTheTurnToTheNextPlayer", "CCCC", 2, 7, 3, 1, 3, true, "GELB ist 1.er", true, false, 4, 3,
                  "the turn skips the seat that does not play; blue has everything in the house"},
        Abschluss{"WithASixKeepsTheTurnForOneEmptyThrow", "CCCC", 1, 34, 6, 1, 0, true, "ROT ist 1.er", true, false,
                  1, 1, "34 + 6 reaches the start field; a six leaves one more throw"},
        Abschluss{"LastPlayerEndsTheGameWithoutAQuestion", "-C--", 2, 8, 2, 3, 0, true, "GELB ist 1.er", false, true,
                  2, 1, "at the end the turn is not handed on"},
        Abschluss{"AnswerNoEndsTheGameAtOnce", "CCCC", 1, 39, 1, 1, 0, false, "ROT ist 1.er", true, true, 1, 1,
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
    EXPECT_EQ(s.ende, 1);
    // Position values of -15 and 15 add up to 256 in their low bytes; the
    // game had moves all the same and its statistics are shown.
    z.werte = {0, 0};
    s.init(sitze);
    s.bewegt = true;
    s.spieler[1].wert = -15;
    s.spieler[2].wert = 15;
    s.stop();
    EXPECT_EQ(a.beendet.back(), true);
}

}  // namespace
}  // namespace kegelhatz::test
