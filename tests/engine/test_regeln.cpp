// Which pieces may move, and where to.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// One row of the rule table. marken and neu are checked apart, because a piece can have a
// destination and still be barred by an obligation of another piece. In
// SixMustBringOutEvenWithFreeTrackMoves piece 2 could go to 11 and piece 4 to 21, yet the marks
// are just "1".
struct Fall {
    const char* name;
    const char* stellung;
    int wurf;
    // Piece digits in ascending order with single spaces between them. The test compares this text
    // as it stands and also works out the number of moves from its length.
    const char* marken;        // movable pieces after the evaluation
    // Fields and home slots share these small numbers, so the position has to tell them apart:
    // red's 2 from field 38 with a 3 is slot 2, while its 3 from field 40 with a 3 is track field
    // 3.
    std::array<int, 4> neu;    // destinations of pieces 1..4: a field, a home slot's number (0: none)
};

// A place as the tables write it: a track field, or a home slot's number.
int alsZahl(int platz) { return platz > felder ? platz - felder : platz; }

class Zugregeln : public Brett, public ::testing::WithParamInterface<Fall> {};

TEST_P(Zugregeln, MarksAndDestinations) {
    const Fall& f = GetParam();
    stelle(f.stellung);
    const std::string vorher = spiel.stellungszeile();
    // The fixture's wirf evaluates the throw into the fixture's zuege without playing it, unlike
    // spiel.wirf().
    wirf(f.wurf);
    EXPECT_EQ(markiert(zuege), f.marken);
    // nach is indexed by piece number from 1, neu from 0. Unmarked pieces are compared too.
    for (int k = 1; k <= figuren; ++k) EXPECT_EQ(alsZahl(zuege.nach[k]), f.neu[k - 1]) << "piece " << k;
    // Counts the digits in marken: "" gives (0+1)/2 = 0, "2" gives (1+1)/2 = 1 and "1 3" gives
    // (3+1)/2 = 2. This holds while pieces have one digit and one space separates them.
    const int n = static_cast<int>(std::string(f.marken).size() + 1) / 2;
    EXPECT_EQ(zuege.anzahl(), n);
    // Asking "what if" changes nothing: not the position line (which holds
    // the last throw), not the button, not the moves of the last throw.
    EXPECT_EQ(spiel.stellungszeile(), vorher);
    EXPECT_TRUE(spiel.wuerfelnEnabled());
    // The engine's own moves, not the fixture's zuege filled above. They stay empty because no
    // throw has been played since the position was set up.
    EXPECT_EQ(spiel.zuege(), Zuege{});
}

// The rows pin down which obligation wins. With a six and a yellow piece on 11, red's 5 + 6 = 11
// captures, so piece 2 is marked and the house piece is not. A piece on its own start field must
// clear it while others wait in the house, unless its destination is blocked (40 + 3 meets red's
// own piece on 3) or another piece can capture. Moves inside the home stay open beside a capture.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zugregeln,
    ::testing::Values(
        Fall{"SixAllInHouseOnlyFirstComesOut", "C:H,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 6, "1",
             {40, 0, 0, 0}},
        Fall{"NoSixNothingInHouseMoves", "C:H,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 5, "",
             {0, 0, 0, 0}},
        Fall{"SixMustBringOutEvenWithFreeTrackMoves", "C:H,5,H,15/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 6, "1",
             {40, 11, 0, 21}},
        Fall{"CaptureBeatsComingOut", "C:H,5,H,H/C:11,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 6, "2",
             {40, 11, 0, 0}},
        Fall{"ComingOutOntoOpponentCapturesToo", "C:H,5,7,Z4/C:11,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0", 6, "1 2",
             {40, 11, 13, 0}},
        Fall{"OwnStartFieldMustBeCleared", "C:Z4,40,20,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3, "2",
             {0, 3, 23, 0}},
        Fall{"BlockedStartFieldPieceMayNotMove", "C:Z4,40,3,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3, "3",
             {0, 0, 6, 0}},
        Fall{"StartFieldNeedNotMoveWhenAnotherCaptures", "C:H,H,H,H/C:10,20,H,H/C:22,H,H,H/C:H,H,H,H 2 1 0", 2, "2",
             {12, 22, 0, 0}},
        Fall{"HomeMovesStayAllowedBesideACapture", "C:12,16,Z1,H/C:15,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3, "1 3",
             {15, 19, 4, 0}},
        Fall{"MoveIntoHomeNeverCaptures", "C:38,5,H,H/C:8,H,H,H/C:2,H,H,H/C:H,H,H,H 1 1 0", 3, "2",
             {2, 8, 0, 0}},
        Fall{"MoveIntoHomeDoesNotRaiseTheObligation", "C:38,5,H,H/C:H,H,H,H/C:2,H,H,H/C:H,H,H,H 1 1 0", 3, "1 2",
             {2, 8, 0, 0}},
        Fall{"OwnPieceOnDestinationBlocks", "C:H,H,H,H/C:H,H,H,H/C:21,24,H,H/C:H,H,H,H 3 1 0", 3, "2",
             {0, 27, 0, 0}},
        Fall{"SixBringsOutLowestHousePiece", "C:H,H,H,H/C:H,H,H,H/C:37,H,H,H/C:H,H,H,H 3 1 0", 6, "2",
             {3, 20, 0, 0}}), NachName());

struct Einzeln {
    const char* name;
    const char* stellung;
    // Piece number from 1 to 4, used directly as the index into nach.
    uint8_t k;
    int wurf;
    int neu;  // 0: may not move
};

// Where a single piece may go, whatever the others must do.
class Ziel : public Brett, public ::testing::WithParamInterface<Einzeln> {};

TEST_P(Ziel, Destination) {
    const Einzeln& e = GetParam();
    stelle(e.stellung);
    wirf(e.wurf);
    // Reads the destination and leaves the marks alone, so obligations of other pieces cannot
    // affect a row.
    EXPECT_EQ(alsZahl(zuege.nach[e.k]), e.neu);
}

// A seat's start field is where its home begins after a round, so landing on it counts as slot 1.
// Red starts on 40: 39 + 1 is slot 1, 39 + 4 is slot 4 and 39 + 5 goes too far. Yellow starts on
// 10 and green on 20. Green's 18 + 4 would be slot 3, but its own piece in slot 2 cannot be
// jumped. A red piece still standing on 40 has its round ahead of it, so 40 + 3 is field 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Ziel,
    ::testing::Values(
        Einzeln{"Yellow5Plus5IsHomeSlot1", "C:H,H,H,H/C:5,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 1, 5, 1},
        Einzeln{"Yellow5Plus4IsField9", "C:H,H,H,H/C:5,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 1, 4, 9},
        Einzeln{"Red38Plus2IsSlot1", "C:38,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 2, 1},
        Einzeln{"Red39Plus1IsSlot1", "C:39,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 1, 1},
        Einzeln{"Red39Plus4IsSlot4", "C:39,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 4, 4},
        Einzeln{"Red39Plus5Overshoots", "C:39,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 5, 0},
        Einzeln{"Red39Plus6Overshoots", "C:39,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 6, 0},
        Einzeln{"Red40OwnStartMovesOnTrack", "C:40,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 3, 3},
        Einzeln{"Green18Plus1IsField19", "C:H,H,H,H/C:H,H,H,H/C:18,Z2,H,H/C:H,H,H,H 3 1 0", 1, 1, 19},
        Einzeln{"Green18Plus2IsSlot1", "C:H,H,H,H/C:H,H,H,H/C:18,Z2,H,H/C:H,H,H,H 3 1 0", 1, 2, 1},
        Einzeln{"Green18Plus3HitsOwnSlot", "C:H,H,H,H/C:H,H,H,H/C:18,Z2,H,H/C:H,H,H,H 3 1 0", 1, 3, 0},
        Einzeln{"Green18Plus4JumpsOwnSlot", "C:H,H,H,H/C:H,H,H,H/C:18,Z2,H,H/C:H,H,H,H 3 1 0", 1, 4, 0},
        Einzeln{"HomeSlot1By1", "C:Z1,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 1, 2},
        Einzeln{"HomeSlot1By2Blocked", "C:Z1,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 2, 0},
        Einzeln{"HomeSlot1By3Passes", "C:Z1,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 3, 0},
        Einzeln{"HomeSlot3By1", "C:Z1,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, 1, 4},
        Einzeln{"HomeSlot3By2Overshoots", "C:Z1,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, 2, 0},
        Einzeln{"HomeSlot4NeverMoves", "C:Z4,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 1, 0},
        Einzeln{"HouseNeedsSix", "C:H,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 5, 0},
        Einzeln{"HouseBlockedByOwnStart", "C:H,40,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 6, 0},
        Einzeln{"HouseOntoOpponentStart", "C:H,H,H,H/C:H,40,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 1, 6, 40}), NachName());

struct Zaehl {
    const char* name;
    const char* stellung;
    // True when the occupied home slots run down from slot 4 without a gap. An empty home counts
    // as true.
    bool lueckenlos;
    // True when no piece stands on the track. Pieces in the house or the home do not matter.
    bool keinerAufBahn;
};

class Zaehltests : public Brett, public ::testing::WithParamInterface<Zaehl> {};

// Both questions are asked for seat 1, so a new row must vary the first seat of its line.
TEST_P(Zaehltests, LueckenlosAndAllout) {
    stelle(GetParam().stellung);
    EXPECT_EQ(spiel.stellung().lueckenlos(1), GetParam().lueckenlos);
    EXPECT_EQ(spiel.stellung().keinerAufBahn(1), GetParam().keinerAufBahn);
}

// Slot 3 alone is false because slot 4 behind it is empty, and slots 1 and 4 are false because of
// the gap between them. A piece on field 7 leaves the first answer true and turns just the second
// to false. The seat's own start field is part of the track as well.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zaehltests,
    ::testing::Values(Zaehl{"EmptyHome", "C:H,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, true}, Zaehl{"Slot4", "C:Z4,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, true},
                      Zaehl{"Slots3And4", "C:Z4,Z3,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, true},
                      Zaehl{"Slots2To4", "C:Z4,Z3,Z2,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, true},
                      Zaehl{"Slot3Alone", "C:Z3,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", false, true}, Zaehl{"Slot1Alone", "C:Z1,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", false, true},
                      Zaehl{"Slots1And4", "C:Z1,Z4,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", false, true},
                      Zaehl{"Slot4AndOneOnTrack", "C:Z4,7,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, false},
                      Zaehl{"OneOnStartField", "C:H,H,40,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", true, false}), NachName());

// Yellow's piece on field 12 belongs to neither count, so house and home add up to 1 + 2 = 3
// rather than 4.
TEST_F(Brett, CountsOfHouseAndHome) {
    stelle("C:H,H,H,H/C:12,Z4,Z3,H/C:H,H,H,H/C:H,H,H,H 1 1 0");
    EXPECT_EQ(spiel.stellung().hauszahl(2), 1);
    EXPECT_EQ(spiel.stellung().zielzahl(2), 2);
    EXPECT_EQ(spiel.stellung().hauszahl(3), 4);
    EXPECT_EQ(spiel.stellung().zielzahl(3), 0);
}

}  // namespace
}  // namespace kegelhatz::test
