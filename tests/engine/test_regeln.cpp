// Which pieces may move, and where to.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// A position and a throw with the expected marks. Pieces not listed in `steine` stay in the house.
struct Fall {
    const char* name;
    uint8_t amzug;
    std::vector<Stein> steine;
    int wurf;
    // Piece numbers in rising order with one space between them, such as "1 3"; empty if nothing
    // may move.
    const char* marken;        // movable pieces after setmoveable
    // Set even for pieces that another obligation keeps from moving: in
    // SixMustBringOutEvenWithFreeTrackMoves pieces 2 and 4 have destinations 11 and 21, yet only
    // piece 1 is marked. The number alone does not tell a track field from a home slot.
    std::array<int, 4> neu;    // destinations of pieces 1..4 (0: none)
};

class Zugregeln : public Brett, public ::testing::WithParamInterface<Fall> {};

// Checks marks and destinations separately, because a reachable destination is necessary for a
// mark but not sufficient.
TEST_P(Zugregeln, MarksAndDestinations) {
    const Fall& f = GetParam();
    aufstellen("CCCC", f.amzug);
    stelle(f.steine);
    wirf(f.wurf);
    EXPECT_EQ(markiert(), f.marken);
    for (int k = 1; k <= figuren; ++k) EXPECT_EQ(spiel.spieler[f.amzug].figur[k].neu, f.neu[k - 1]) << "piece " << k;
    // Turns the length of the marks into a count: "1 3" has 3 characters, (3 + 1) / 2 = 2; "1"
    // gives 1; the empty string gives 1 / 2 = 0.
    const int n = static_cast<int>(std::string(f.marken).size() + 1) / 2;
    EXPECT_EQ(spiel.anzbeweglich(), n);
    EXPECT_EQ(spiel.wuerfelnEnabled, n == 0) << "a movable piece disables the throw button";
}

// Fields run from 1 to 40 and wrap, so a red piece leaving its start field 40 with a 3 lands on 3.
// In BlockedStartFieldPieceMayNotMove its own piece stands there, so the duty to clear the start
// field lapses and piece 3 may go to 6. In MoveIntoHomeNeverCaptures 38 + 3 passes 40 into home
// slot 2, so green's piece on track field 2 is not hit, while piece 2 captures on 8 and is the
// only one marked.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zugregeln,
    ::testing::Values(
        Fall{"SixAllInHouseOnlyFirstComesOut", 1, {}, 6, "1", {40, 0, 0, 0}},
        Fall{"NoSixNothingInHouseMoves", 1, {}, 5, "", {0, 0, 0, 0}},
        Fall{"SixMustBringOutEvenWithFreeTrackMoves", 1,
             {{1, 2, 1, 5}, {1, 4, 1, 15}}, 6, "1", {40, 11, 0, 21}},
        Fall{"CaptureBeatsComingOut", 1, {{1, 2, 1, 5}, {2, 1, 1, 11}}, 6, "2", {40, 11, 0, 0}},
        Fall{"ComingOutOntoOpponentCapturesToo", 1,
             {{1, 2, 1, 5}, {1, 3, 1, 7}, {1, 4, 2, 4}, {2, 1, 1, 11}, {3, 1, 1, 40}}, 6, "1 2",
             {40, 11, 13, 0}},
        Fall{"OwnStartFieldMustBeCleared", 1,
             {{1, 2, 1, 40}, {1, 3, 1, 20}, {1, 1, 2, 4}}, 3, "2", {0, 3, 23, 0}},
        Fall{"BlockedStartFieldPieceMayNotMove", 1,
             {{1, 2, 1, 40}, {1, 3, 1, 3}, {1, 1, 2, 4}}, 3, "3", {0, 0, 6, 0}},
        Fall{"StartFieldNeedNotMoveWhenAnotherCaptures", 2,
             {{2, 1, 1, 10}, {2, 2, 1, 20}, {3, 1, 1, 22}}, 2, "2", {12, 22, 0, 0}},
        Fall{"HomeMovesStayAllowedBesideACapture", 1,
             {{1, 1, 1, 12}, {1, 2, 1, 16}, {1, 3, 2, 1}, {2, 1, 1, 15}}, 3, "1 3", {15, 19, 4, 0}},
        Fall{"MoveIntoHomeNeverCaptures", 1,
             {{1, 1, 1, 38}, {1, 2, 1, 5}, {2, 1, 1, 8}, {3, 1, 1, 2}}, 3, "2", {2, 8, 0, 0}},
        Fall{"MoveIntoHomeDoesNotRaiseTheObligation", 1,
             {{1, 1, 1, 38}, {1, 2, 1, 5}, {3, 1, 1, 2}}, 3, "1 2", {2, 8, 0, 0}},
        Fall{"OwnPieceOnDestinationBlocks", 3, {{3, 1, 1, 21}, {3, 2, 1, 24}}, 3, "2", {0, 27, 0, 0}},
        Fall{"SixBringsOutLowestHousePiece", 3, {{3, 1, 1, 37}}, 6, "2", {3, 20, 0, 0}}), NachName());

// One piece and one throw, looked at without regard to what the player's other pieces are obliged
// to do.
struct Einzeln {
    const char* name;
    uint8_t amzug;
    std::vector<Stein> steine;
    uint8_t k;
    int wurf;
    // A track field or a home slot.
    int neu;  // 0: may not move
};

class Moveable : public Brett, public ::testing::WithParamInterface<Einzeln> {};

TEST_P(Moveable, Destination) {
    const Einzeln& e = GetParam();
    aufstellen("CCCC", e.amzug);
    stelle(e.steine);
    // The throw is set directly rather than through wirf(), so only moveable() works on the
    // position and no marks or obligations come into play.
    spiel.augenzahl = e.wurf;
    // The return value and `neu` must agree: a refused piece has destination 0.
    EXPECT_EQ(spiel.moveable(e.k), e.neu != 0);
    EXPECT_EQ(spiel.spieler[e.amzug].figur[e.k].neu, e.neu);
}

// A piece turns into its home just before its own start field. Yellow starts on 10, so 5 + 4 stays
// on field 9 while 5 + 5 becomes slot 1. Green starts on 20: 18 + 4 would be slot 3, but its own
// piece in slot 2 cannot be jumped. Beyond slot 4 there is nothing, so red on 39 may use a 4 but
// not a 5.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Moveable,
    ::testing::Values(
        Einzeln{"Yellow5Plus5IsHomeSlot1", 2, {{2, 1, 1, 5}}, 1, 5, 1},
        Einzeln{"Yellow5Plus4IsField9", 2, {{2, 1, 1, 5}}, 1, 4, 9},
        Einzeln{"Red38Plus2IsSlot1", 1, {{1, 1, 1, 38}}, 1, 2, 1},
        Einzeln{"Red39Plus1IsSlot1", 1, {{1, 1, 1, 39}}, 1, 1, 1},
        Einzeln{"Red39Plus4IsSlot4", 1, {{1, 1, 1, 39}}, 1, 4, 4},
        Einzeln{"Red39Plus5Overshoots", 1, {{1, 1, 1, 39}}, 1, 5, 0},
        Einzeln{"Red39Plus6Overshoots", 1, {{1, 1, 1, 39}}, 1, 6, 0},
        Einzeln{"Red40OwnStartMovesOnTrack", 1, {{1, 1, 1, 40}}, 1, 3, 3},
        Einzeln{"Green18Plus1IsField19", 3, {{3, 1, 1, 18}, {3, 2, 2, 2}}, 1, 1, 19},
        Einzeln{"Green18Plus2IsSlot1", 3, {{3, 1, 1, 18}, {3, 2, 2, 2}}, 1, 2, 1},
        Einzeln{"Green18Plus3HitsOwnSlot", 3, {{3, 1, 1, 18}, {3, 2, 2, 2}}, 1, 3, 0},
        Einzeln{"Green18Plus4JumpsOwnSlot", 3, {{3, 1, 1, 18}, {3, 2, 2, 2}}, 1, 4, 0},
        Einzeln{"HomeSlot1By1", 1, {{1, 1, 2, 1}, {1, 2, 2, 3}}, 1, 1, 2},
        Einzeln{"HomeSlot1By2Blocked", 1, {{1, 1, 2, 1}, {1, 2, 2, 3}}, 1, 2, 0},
        Einzeln{"HomeSlot1By3Passes", 1, {{1, 1, 2, 1}, {1, 2, 2, 3}}, 1, 3, 0},
        Einzeln{"HomeSlot3By1", 1, {{1, 1, 2, 1}, {1, 2, 2, 3}}, 2, 1, 4},
        Einzeln{"HomeSlot3By2Overshoots", 1, {{1, 1, 2, 1}, {1, 2, 2, 3}}, 2, 2, 0},
        Einzeln{"HomeSlot4NeverMoves", 1, {{1, 1, 2, 4}}, 1, 1, 0},
        Einzeln{"HouseNeedsSix", 1, {}, 1, 5, 0},
        Einzeln{"HouseBlockedByOwnStart", 1, {{1, 2, 1, 40}}, 1, 6, 0},
        Einzeln{"HouseOntoOpponentStart", 1, {{2, 2, 1, 40}}, 1, 6, 40}), NachName());

struct Zaehl {
    const char* name;
    std::vector<Stein> steine;
    // True if the home is filled from slot 4 downwards without a gap; an empty home counts as
    // such.
    bool lueckenlos;
    // True if none of the player's pieces is on the track, whether they are in the house or at
    // home.
    bool allout;
};

class Zaehltests : public Brett, public ::testing::WithParamInterface<Zaehl> {};

// Only red is asked, so every piece in the cases is red's.
TEST_P(Zaehltests, LueckenlosAndAllout) {
    aufstellen();
    stelle(GetParam().steine);
    EXPECT_EQ(spiel.lueckenlos(1), GetParam().lueckenlos);
    EXPECT_EQ(spiel.allout(1), GetParam().allout);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zaehltests,
    ::testing::Values(Zaehl{"EmptyHome", {}, true, true}, Zaehl{"Slot4", {{1, 1, 2, 4}}, true, true},
                      Zaehl{"Slots3And4", {{1, 1, 2, 4}, {1, 2, 2, 3}}, true, true},
                      Zaehl{"Slots2To4", {{1, 1, 2, 4}, {1, 2, 2, 3}, {1, 3, 2, 2}}, true, true},
                      Zaehl{"Slot3Alone", {{1, 1, 2, 3}}, false, true}, Zaehl{"Slot1Alone", {{1, 1, 2, 1}}, false, true},
                      Zaehl{"Slots1And4", {{1, 1, 2, 1}, {1, 2, 2, 4}}, false, true},
                      Zaehl{"Slot4AndOneOnTrack", {{1, 1, 2, 4}, {1, 2, 1, 7}}, true, false},
                      Zaehl{"OneOnStartField", {{1, 3, 1, 40}}, true, false}), NachName());

// The piece on field 12 belongs to neither count, so yellow's add up to 3 of 4. Green, with
// nothing placed, has all four in the house.
TEST_F(Brett, CountsOfHouseAndHome) {
    aufstellen();
    spiel.stelle(2, 1, 1, 12);
    spiel.stelle(2, 2, 2, 4);
    spiel.stelle(2, 3, 2, 3);
    EXPECT_EQ(spiel.countreserve(2), 1);
    EXPECT_EQ(spiel.countsave(2), 2);
    EXPECT_EQ(spiel.countreserve(3), 4);
    EXPECT_EQ(spiel.countsave(3), 0);
}

}  // namespace
}  // namespace kegelhatz::test
