// The position notation: a line sets up what it says, the engine writes
// back the line it read, every position play reaches survives the trip, and
// a malformed or impossible line is refused with the reason, changing
// nothing.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

using Notation = Brett;

TEST_F(Notation, ALineSetsUpWhatItSays) {
    stelle("M:12,H7,Z4,40/C:H,H,H,H=3/F1:Z1,Z2,Z3,Z4/- 2 1 5");
    const Stellung& st = spiel.stellung();
    EXPECT_EQ(st.figur(1, 1).ort, aufBahn);
    EXPECT_EQ(st.figur(1, 1).pos, 12);
    EXPECT_EQ(st.figur(1, 1).weg, 12) << "field 12 is twelve steps from red's start on 40";
    EXPECT_EQ(st.figur(1, 2).ort, imHaus);
    EXPECT_EQ(st.figur(1, 2).weg, 7) << "knocked out after 7 steps";
    EXPECT_EQ(st.zielslot(1, 4), 3);
    EXPECT_EQ(st.besetzt(40), 1);
    EXPECT_EQ(st.figurAuf(40), 4);
    EXPECT_EQ(spiel.spieler(1).art, mensch);
    EXPECT_EQ(spiel.spieler(1).wert, st.wert(1)) << "without = the value its pieces give";
    EXPECT_EQ(spiel.spieler(2).art, computer);
    EXPECT_EQ(spiel.spieler(2).wert, 3);
    EXPECT_EQ(spiel.spieler(3).art, keiner);
    EXPECT_EQ(spiel.stat(3).rang, 1);
    EXPECT_EQ(spiel.platzzahl(), 1);
    EXPECT_EQ(spiel.spieler(4).art, keiner);
    EXPECT_EQ(spiel.stat(4).rang, 0);
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_EQ(spiel.wuerfe(), 1);
    EXPECT_EQ(spiel.augenzahl(), 5);
    EXPECT_EQ(spiel.wurfzahl(), 0);
    EXPECT_EQ(spiel.spieler(1).name, "ROT") << "the seats keep their names";
    EXPECT_EQ(spiel.stat(1).spielername, "ROT");
    EXPECT_TRUE(spiel.wuerfelnEnabled()) << "the next throw is allowed";
    EXPECT_TRUE(spiel.bewegt());
    EXPECT_EQ(spiel.stellungszeile(), "M:12,H7,Z4,40/C:H,H,H,H=3/F1:Z1,Z2,Z3,Z4/- 2 1 5");
    EXPECT_TRUE(stimmig(spiel));
}

// Seeded games between computers: after every throw the engine's line sets
// up a second game that writes the same line, holds its invariants, and
// plays on exactly as the first with the same dice.
TEST(NotationImSpiel, EveryPositionOfPlaySurvivesTheTrip) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Uhrzufall z(seed);
        Spiel spiel(z);
        spiel.setzeModus(voll);
        spiel.init(*sitzeAus(seed % 2 ? "CCCC" : "C-CC"));
        while (!spiel.ende()) {
            ASSERT_TRUE(spiel.naechsterWurf());
            if (spiel.ende()) break;
            const std::string zeile = spiel.stellungszeile();
            Uhrzufall z2(0);
            Spiel kopie(z2);
            kopie.setzeModus(voll);
            const auto fehler = kopie.stelleAuf(zeile);
            ASSERT_FALSE(fehler) << *fehler << ": " << zeile;
            ASSERT_EQ(kopie.stellungszeile(), zeile);
            ASSERT_EQ(kopie.pruefe(), std::nullopt) << zeile;
            // The next throw, the same in both.
            Skriptzufall w1, w2;
            const int t = static_cast<int>(seed + spiel.wurfzahl()) % 6 + 1;
            w1.wuerfe({t});
            w2.wuerfe({t});
            spiel.setzeWurfquelle(w1);
            kopie.setzeWurfquelle(w2);
            ASSERT_TRUE(spiel.naechsterWurf());
            ASSERT_TRUE(kopie.naechsterWurf());
            ASSERT_EQ(kopie.stellungszeile(), spiel.stellungszeile()) << "from " << zeile << ", throw " << t;
            spiel.setzeWurfquelle(z);
        }
    }
}

struct Falsch {
    const char* name;
    const char* zeile;
    const char* meldung;  // the start of the reason
};

class FalscheZeile : public Brett, public ::testing::WithParamInterface<Falsch> {};

TEST_P(FalscheZeile, IsRefusedWithItsReasonAndChangesNothing) {
    stelle("C:12,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");
    const std::string vorher = spiel.stellungszeile();
    const auto fehler = spiel.stelleAuf(GetParam().zeile);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->rfind(GetParam().meldung, 0), 0u) << *fehler;
    EXPECT_EQ(spiel.stellungszeile(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscheZeile,
    ::testing::Values(
        Falsch{"Empty", "", "vier Sitze erwartet"},
        Falsch{"ThreeSeats", "C:H,H,H,H/C:H,H,H,H/- 1 1 0", "vier Sitze erwartet"},
        Falsch{"FiveSeats", "C:H,H,H,H/C:H,H,H,H/-/-/- 1 1 0", "mehr als vier Sitze"},
        Falsch{"UnknownKind", "X:H,H,H,H/-/-/- 1 1 0", "Sitz 1: \"X\" ist keine Art"},
        Falsch{"PiecesMissing", "C/-/-/- 1 1 0", "Sitz 1: die Kegel fehlen"},
        Falsch{"ThreePieces", "C:H,H,H/-/-/- 1 1 0", "Sitz 1: vier Kegel erwartet"},
        Falsch{"FivePieces", "C:H,H,H,H,H/-/-/- 1 1 0", "Sitz 1: mehr als vier Kegel"},
        Falsch{"FieldBeyondTheTrack", "C:41,H,H,H/-/-/- 1 1 0", "Sitz 1: Kegel 1 \"41\" ist kein Platz"},
        Falsch{"SlotBeyondTheHome", "C:Z5,H,H,H/-/-/- 1 1 0", "Sitz 1: Kegel 1 \"Z5\" ist kein Platz"},
        Falsch{"StepsOfMoreThanARound", "C:H40,H,H,H/-/-/- 1 1 0", "Sitz 1: Kegel 1 \"H40\" ist kein Platz"},
        Falsch{"ValueOutOfRange", "C:H,H,H,H=201/-/-/- 1 1 0", "Sitz 1: der Positionswert \"201\""},
        Falsch{"ValueMissing", "C:H,H,H,H=/-/-/- 1 1 0", "Sitz 1: der Positionswert \"\""},
        Falsch{"TwoPiecesOnAField", "C:12,H,H,H/C:12,H,H,H/-/- 1 1 0", "Sitz 2: Feld 12 ist schon besetzt"},
        Falsch{"TwoPiecesInASlot", "C:Z2,Z2,H,H/-/-/- 1 1 0", "Sitz 1: Zielplatz 2 ist doppelt besetzt"},
        Falsch{"FinishedWithAPieceOut", "F1:Z1,Z2,Z3,12/C:H,H,H,H/-/- 2 1 0", "Sitz 1: fertig, aber nicht"},
        Falsch{"AllHomeButPlaying", "C:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 2 1 0", "Sitz 1: alle Kegel im Ziel, aber nicht fertig"},
        Falsch{"PlaceTwice", "F1:Z1,Z2,Z3,Z4/F1:Z1,Z2,Z3,Z4/C:H,H,H,H/- 3 1 0", "Sitz 2: Platz 1 ist doppelt"},
        Falsch{"PlaceMissing", "F2:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 2 1 0", "Platz 1 fehlt"},
        Falsch{"NobodyPlays", "F1:Z1,Z2,Z3,Z4/-/-/- 1 1 0", "niemand spielt mehr"},
        Falsch{"TurnOfAnEmptySeat", "C:H,H,H,H/-/-/- 2 1 0", "am Zug ist Sitz 2, der nicht spielt"},
        Falsch{"TurnMissing", "C:H,H,H,H/-/-/-", "am Zug: \"\""},
        Falsch{"TurnOutOfRange", "C:H,H,H,H/-/-/- 5 1 0", "am Zug: \"5\""},
        Falsch{"NoThrowsLeft", "C:H,H,H,H/-/-/- 1 0 0", "übrige Würfe: \"0\""},
        Falsch{"ThrowOutOfRange", "C:H,H,H,H/-/-/- 1 1 7", "letzter Wurf: \"7\""},
        Falsch{"TrailingText", "C:H,H,H,H/-/-/- 1 1 0 x", "letzter Wurf: \"0 x\""},
        Falsch{"ThreeTriesWithAPieceOut", "C:12,H,H,H/-/-/- 1 3 0", "mehr als ein Wurf übrig"},
        Falsch{"CommaAfterTheFourthPiece", "C:H,H,H,H,/C:H,H,H,H/-/- 1 3 0", "Sitz 1: mehr als vier Kegel"},
        Falsch{"CommaBeforeTheValue", "C:H,H,H,H,=-20/C:H,H,H,H/-/- 1 3 0", "Sitz 1: mehr als vier Kegel"},
        Falsch{"SlashAfterTheFourthSeat", "C:H,H,H,H/C:H,H,H,H/-/-/ 1 3 0", "mehr als vier Sitze"},
        Falsch{"TurnOfAFinishedSeatWithThreeThrows", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 3 0",
               "am Zug ist Sitz 1, der fertig ist"},
        Falsch{"TurnOfAFinishedSeatAfterAFive", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 1 5",
               "am Zug ist Sitz 1, der fertig ist"},
        Falsch{"TwoThrowsLeftAfterASix", "C:H,H,H,H/C:H,H,H,H/-/- 1 2 6", "zwei Würfe übrig nach einer Sechs"}),
    NachName());

struct Richtig {
    const char* name;
    const char* zeile;
    const char* geschrieben;  // the line the engine writes back
};

class RichtigeZeile : public Brett, public ::testing::WithParamInterface<Richtig> {};

// Lines play can reach, or that differ from one only in how a number is
// written: taken, and written back in the one canonical form.
TEST_P(RichtigeZeile, IsTakenAndWrittenCanonically) {
    const auto fehler = spiel.stelleAuf(GetParam().zeile);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_EQ(spiel.stellungszeile(), GetParam().geschrieben);
    EXPECT_EQ(spiel.pruefe(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, RichtigeZeile,
    ::testing::Values(
        // A six that moved nothing hands the turn on; the next seat, all in
        // the house, has its three tries.
        Richtig{"ThreeTriesAfterAnotherSeatsSix", "C:H,H,H,H/C:Z4,Z3,Z2,29/-/- 1 3 6",
                "C:H,H,H,H/C:Z4,Z3,Z2,29/-/- 1 3 6"},
        // A seat that has just finished with a six throws once more.
        Richtig{"FinishedSeatRightAfterItsSix", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 1 6",
                "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/-/- 1 1 6"},
        Richtig{"LeadingZeros", "C:H00039,03,H,H/C:H,H,H,H/-/- 01 01 00", "C:H39,3,H,H/C:H,H,H,H/-/- 1 1 0"},
        Richtig{"MinusZero", "C:H,H,H,H=-0/C:H,H,H,H/-/- 1 3 0", "C:H,H,H,H=0/C:H,H,H,H/-/- 1 3 0"}),
    NachName());

}  // namespace
}  // namespace kegelhatz::test
