// The computer opponent's ratings and choice, on the worked positions.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

struct Fall {
    const char* name;
    const char* arten;
    uint8_t amzug;
    int wurf;
    std::vector<Stein> steine;
    std::vector<std::pair<uint8_t, int32_t>> werte;  // players' position values
    std::vector<std::pair<uint8_t, uint8_t>> wege;   // the mover's pieces' `weg` set by hand
    std::array<int32_t, 4> bewertung;
    uint8_t wahl;
};

class Bewertung : public Brett, public ::testing::WithParamInterface<Fall> {};

TEST_P(Bewertung, RatesAndChooses) {
    const Fall& f = GetParam();
    aufstellen(f.arten, f.amzug);
    stelle(f.steine);
    for (auto [p, w] : f.werte) spiel.spieler[p].wert = w;
    for (auto [k, w] : f.wege) spiel.spieler[f.amzug].figur[k].weg = w;
    wirf(f.wurf);
    EXPECT_EQ(spiel.choosepiece(), f.wahl);
    for (int k = 1; k <= figuren; ++k)
        EXPECT_EQ(spiel.spieler[f.amzug].figur[k].wert, f.bewertung[k - 1]) << "piece " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bewertung,
    ::testing::Values(
        Fall{"QuietBoard", "CCCC", 1, 3, {{1, 1, 1, 12}, {1, 2, 1, 20}}, {}, {}, {12, 48, -100, -100}, 2},
        Fall{"SixOntoAnotherStartField", "CCCC", 1, 6,
             {{1, 1, 1, 4}, {1, 2, 1, 25}, {1, 3, 2, 3}, {1, 4, 2, 4}, {2, 1, 1, 14}}, {{2, -11}}, {},
             {-20, 25, -100, -100}, 2},
        Fall{"CaptureAgainstHomeMove", "CCCC", 1, 3,
             {{1, 1, 1, 12}, {1, 2, 1, 16}, {1, 3, 2, 1}, {2, 1, 1, 15}}, {{2, -10}}, {},
             {25, -100, 34, -100}, 3},
        Fall{"CaptureOnField40", "-CCC", 4, 2,
             {{4, 1, 1, 38}, {4, 2, 1, 3}, {4, 3, 2, 2}, {2, 1, 1, 40}}, {{2, 15}}, {},
             {71, -100, 24, -100}, 1},
        Fall{"EnteringTheHome", "CCCC", 2, 3,
             {{2, 1, 1, 8}, {2, 2, 1, 20}, {1, 1, 1, 14}, {1, 2, 1, 30}, {3, 1, 1, 35}}, {}, {},
             {102, 64, -100, -100}, 1},
        Fall{"EqualRatingsGoToLowerPiece", "CCCC", 1, 1, {{1, 2, 2, 1}, {1, 4, 2, 3}}, {}, {},
             {-100, 24, -100, 24}, 2},
        Fall{"HomeMoveWithFreeSlotAhead", "CCCC", 1, 1, {{1, 2, 2, 1}, {1, 4, 2, 4}}, {}, {},
             {-100, 12, -100, -100}, 2},
        Fall{"LeavingTheHouse", "CCCC", 3, 6, {{3, 2, 1, 30}, {2, 1, 1, 20}, {1, 1, 1, 36}},
             {{2, -5}, {1, 21}}, {}, {-9, 73, -100, -100}, 2},
        Fall{"KnockedOutPieceKeepsItsWeg", "CCCC", 3, 6, {{3, 2, 1, 30}, {2, 1, 1, 20}, {1, 1, 1, 36}},
             {{2, -5}, {1, 21}}, {{1, 25}}, {16, 73, -100, -100}, 2},
        Fall{"LowestReachableRating", "CCCC", 1, 6,
             {{1, 1, 1, 4}, {2, 1, 1, 10}, {3, 1, 1, 5}, {3, 2, 1, 6}, {3, 3, 1, 7}, {4, 1, 1, 8},
              {4, 2, 1, 9}},
             {{2, -15}}, {}, {-81, -100, -100, -100}, 1},
        Fall{"HomeStretchBonusOnTrack", "CCCC", 2, 3, {{2, 1, 1, 1}}, {}, {}, {111, -100, -100, -100}, 1},
        Fall{"CaptureOnField20CoveredOnlyByField21", "-CCC", 4, 2,
             {{4, 1, 1, 18}, {4, 2, 1, 22}, {4, 3, 2, 2}, {2, 1, 1, 20}}, {{2, 0}}, {},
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
    aufstellen();
    // Red pieces: one lands on field 10, a second one gives the choice a rival.
    spiel.stelle(1, 1, 1, static_cast<uint8_t>(10 - s.wurf));
    spiel.stelle(1, 2, 1, 20 + 1);
    spiel.stelle(1, 3, 2, 4);
    spiel.stelle(1, 4, 2, 3);
    if (s.gegnerHatReserveUndBahn)
        spiel.stelle(2, 1, 1, 39);  // behind red's piece: never ahead, never passed
    else
        for (uint8_t k = 1; k <= figuren; ++k) spiel.stelle(2, k, 2, k);
    wirf(s.wurf);
    spiel.choosepiece();
    EXPECT_EQ(spiel.spieler[1].figur[1].wert, s.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Startfeldstrafe,
                         ::testing::Values(Startfeld{"SixActive", 6, true, 4 - 38},
                                           Startfeld{"SixQuiet", 6, false, 4 - 14},
                                           Startfeld{"ThreeActive", 3, true, 7 - 36},
                                           Startfeld{"ThreeQuiet", 3, false, 7 - 28}), NachName());

TEST_F(Brett, NoMovablePieceGivesZero) {
    aufstellen();
    wirf(3);
    EXPECT_EQ(spiel.choosepiece(), 0);
    for (int k = 1; k <= figuren; ++k) EXPECT_EQ(spiel.spieler[1].figur[k].wert, -100);
}

}  // namespace
}  // namespace kegelhatz::test
