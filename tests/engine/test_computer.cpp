// The computer opponent's ratings and choice, on the worked positions.
#include "gegner.h"
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

struct Fall {
    const char* name;
    // The position; a seat's "=" value is its standing when it last moved,
    // which a capture of its piece weighs.
    const char* stellung;
    int wurf;
    std::array<int32_t, 4> bewertung;
    uint8_t wahl;
};

class Bewertung : public Brett, public ::testing::WithParamInterface<Fall> {};

TEST_P(Bewertung, RatesAndChooses) {
    const Fall& f = GetParam();
    stelle(f.stellung);
    wirf(f.wurf);
    const Gegnerwahl w = computerWahl(spiel, zuege);
    EXPECT_EQ(w.figur, f.wahl);
    for (int k = 1; k <= figuren; ++k) EXPECT_EQ(w.wert[k], f.bewertung[k - 1]) << "piece " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bewertung,
    ::testing::Values(
        Fall{"QuietBoard", "C:12,20,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3,
             {12, 48, -100, -100}, 2},
        Fall{"SixOntoAnotherStartField", "C:4,25,Z3,Z4/C:14,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 6,
             {-20, 25, -100, -100}, 2},
        Fall{"CaptureAgainstHomeMove", "C:12,16,Z1,H/C:15,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3,
             {25, -100, 34, -100}, 3},
        Fall{"CaptureOnField40", "-/C:40,H,H,H/C:H,H,H,H/C:38,3,Z2,H 4 1 0", 2,
             {71, -100, 24, -100}, 1},
        Fall{"EnteringTheHome", "C:14,30,H,H/C:8,20,H,H/C:35,H,H,H/C:H,H,H,H 2 1 0", 3,
             {102, 64, -100, -100}, 1},
        Fall{"EqualRatingsGoToLowerPiece", "C:H,Z1,H,Z3/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1,
             {-100, 24, -100, 24}, 2},
        Fall{"HomeMoveWithFreeSlotAhead", "C:H,Z1,H,Z4/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1,
             {-100, 12, -100, -100}, 2},
        Fall{"LeavingTheHouse", "C:36,H,H,H/C:20,H,H,H/C:H,30,H,H/C:H,H,H,H 3 1 0", 6,
             {-9, 73, -100, -100}, 2},
        Fall{"KnockedOutPieceKeepsItsWeg", "C:36,H,H,H/C:20,H,H,H/C:H25,30,H,H/C:H,H,H,H 3 1 0", 6,
             {16, 73, -100, -100}, 2},
        Fall{"LowestReachableRating", "C:4,H,H,H/C:10,H,H,H/C:5,6,7,H/C:8,9,H,H 1 1 0", 6,
             {-81, -100, -100, -100}, 1},
        Fall{"HomeStretchBonusOnTrack", "C:H,H,H,H/C:1,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 3,
             {111, -100, -100, -100}, 1},
        Fall{"CaptureOnField20CoveredOnlyByField21", "-/C:20,H,H,H=0/C:H,H,H,H/C:18,22,Z2,H 4 1 0", 2,
             // Piece 1: weg 28, green's quiet start field -28, yellow passed
             // -22, capture +10; field 21 is not blue's, so no cover bonus
             // although blue stands on 22. Piece 3: slot 4 +24, yellow ahead 8.
             {-12, -100, 32, -100}, 3}), NachName());

// Landing on and leaving another seat's start field, by throw and situation.
struct Startfeld {
    const char* name;
    int wurf;
    bool gegnerHatReserveUndBahn;
    int erwartet;  // the rating of the red piece moving onto yellow's start field
};

class Startfeldstrafe : public Brett, public ::testing::WithParamInterface<Startfeld> {};

TEST_P(Startfeldstrafe, PenaltyTable) {
    const Startfeld& s = GetParam();
    // Red: one piece lands on field 10, a second one gives the choice a
    // rival. Yellow's piece on 39 is behind red's: never ahead, never passed;
    // yellow is busy with pieces in the house, quiet with the others home.
    const std::string rot = "C:" + std::to_string(10 - s.wurf) + ",21,Z4,Z3/";
    stelle(rot + (s.gegnerHatReserveUndBahn ? "C:39,H,H,H" : "C:39,Z2,Z3,Z4") + "/C:H,H,H,H/C:H,H,H,H 1 1 0");
    wirf(s.wurf);
    EXPECT_EQ(computerWahl(spiel, zuege).wert[1], s.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Startfeldstrafe,
                         ::testing::Values(Startfeld{"SixActive", 6, true, 4 - 38},
                                           Startfeld{"SixQuiet", 6, false, 4 - 14},
                                           Startfeld{"ThreeActive", 3, true, 7 - 36},
                                           Startfeld{"ThreeQuiet", 3, false, 7 - 28}), NachName());

TEST_F(Brett, NoMovablePieceGivesZero) {
    aufstellen();
    wirf(3);
    const Gegnerwahl w = computerWahl(spiel, zuege);
    EXPECT_EQ(w.figur, 0);
    for (int k = 1; k <= figuren; ++k) EXPECT_EQ(w.wert[k], -100);
}

}  // namespace
}  // namespace kegelhatz::test
