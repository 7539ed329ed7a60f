// The turn flow: throws, throws left, handing on the turn, button or timer,
// and a player's choice.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

class Zugfolge : public Brett {
protected:
    // One step as the window would make it: a tick when the timer runs, else
    // a click on the throw button.
    void weiter() { ASSERT_TRUE(spiel.naechsterWurf()) << "neither button nor timer allows a throw"; }
    // Red to move with pieces on fields 12 and 20 throws a 3: both may move.
    void zweiBeweglich(std::string_view arten, Modus modus = aus) {
        stelle(std::string(1, arten[0]) + ":12,20,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");
        spiel.setzeModus(modus);
        wuerfel = {3};
        spiel.wirf();
    }
};

TEST_F(Zugfolge, ThreeThrowsForASixThenTheTurnPasses) {
    aufstellen("CCCC", 1);
    wuerfel = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(spiel.amzug(), 1);
        spiel.wirf();
    }
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_EQ(spiel.wuerfe(), 3);
    EXPECT_EQ(spiel.wurfzahl(), 3);
    EXPECT_FALSE(anzeige.letzter().gezogen || anzeige.letzter().wahlFaellig || anzeige.letzter().verfallen) << "no hint when a throw below six moves nothing";
    EXPECT_EQ(spiel.werfer(), 1) << "`next` names the thrower";
    EXPECT_EQ(spiel.amzugGezeigt(), 2);
    EXPECT_EQ(anzeige.augen(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(spiel.wuerfelnEnabled());
}

TEST_F(Zugfolge, SixBringsAPieceOutAndGivesAnotherThrow) {
    aufstellen("CCCC", 1);
    wuerfel = {2, 6, 4};
    spiel.wirf();
    spiel.wirf();
    EXPECT_EQ(spiel.stellung().besetzt(40), 1);
    EXPECT_EQ(spiel.stellung().figurAuf(40), 1);
    EXPECT_EQ(spiel.amzug(), 1);
    EXPECT_EQ(spiel.wuerfe(), 1);
    EXPECT_EQ(spiel.stat(1).sechser, 1);
    EXPECT_TRUE(anzeige.letzter().gezogen);
    spiel.wirf();  // the piece on the start field must make room
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 4);
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Zugfolge, HumanWithTwoMovablePiecesChooses) {
    zweiBeweglich("MCCC");
    EXPECT_TRUE(anzeige.letzter().wahlFaellig);
    EXPECT_EQ(anzeige.letzter().weiter, Wurfbericht::Weiter::wahl);
    EXPECT_FALSE(spiel.wuerfelnEnabled());
    EXPECT_FALSE(spiel.timerEnabled());
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 12);
    const size_t berichtet = anzeige.berichte.size();
    spiel.waehle(0);  // nothing pointed at
    spiel.waehle(3);  // in the house, not marked
    EXPECT_EQ(anzeige.berichte.size(), berichtet) << "a refused choice reports nothing";
    EXPECT_TRUE(spiel.wahlOffen());
    spiel.waehle(2);
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 23);
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_TRUE(spiel.wuerfelnEnabled());
}

TEST_F(Zugfolge, ComputerChoiceIsCarriedOutAtOnceEvenInAus) {
    zweiBeweglich("CCCC");
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 23) << "the worked example's choice";
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 12);
    EXPECT_EQ(spiel.amzug(), 2);
}

TEST_F(Zugfolge, SixThatMovesNothingWithEmptyHouseEndsTheTurn) {
    // Red has just brought its last piece home with a six: it has its place,
    // plays no more, and keeps the turn for this one throw.
    stelle("F1:Z1,Z2,Z3,Z4/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 6");
    wuerfel = {6};
    spiel.wirf();
    EXPECT_TRUE(anzeige.letzter().verfallen);
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_EQ(spiel.stat(1).sechser, 1);
}

TEST_F(Zugfolge, SixWithOwnStartBlockedMovesAnotherPiece) {
    stelle("C:40,6,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");  // 40 + 6 is blocked by our own piece, 6 + 6 is free
    wuerfel = {6};
    spiel.wirf();
    // Piece 2 may move (12): the start piece cannot, so piece 2 goes.
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 12);
    EXPECT_EQ(spiel.amzug(), 1);
}

TEST_F(Zugfolge, ModesChooseButtonOrTimer) {
    aufstellen("MCCC", 1);
    spiel.setzeModus(halb);
    wuerfel = {1, 1, 1};
    spiel.wirf();
    EXPECT_TRUE(spiel.wuerfelnEnabled()) << "halb: a human throws by button";
    spiel.wirf();
    spiel.wirf();
    EXPECT_EQ(spiel.amzug(), 2);
    EXPECT_TRUE(spiel.timerEnabled()) << "halb: a computer throws by timer";
    EXPECT_FALSE(spiel.wuerfelnEnabled());
    spiel.setzeModus(voll);
    wuerfel = {2};
    spiel.tick();
    EXPECT_EQ(spiel.wurfzahl(), 4);
    EXPECT_TRUE(spiel.timerEnabled());
}

TEST_F(Zugfolge, VollStillWaitsForAHumanChoice) {
    zweiBeweglich("MCCC", voll);
    EXPECT_TRUE(anzeige.letzter().wahlFaellig);
    EXPECT_FALSE(spiel.timerEnabled());
    EXPECT_FALSE(spiel.wuerfelnEnabled());
}

TEST_F(Zugfolge, SwitchingToAusWhileATickIsPendingEnablesTheButton) {
    aufstellen("CCCC", 1);
    spiel.setzeModus(voll);
    wuerfel = {1};
    spiel.wirf();
    ASSERT_TRUE(spiel.timerEnabled());
    spiel.setzeModus(aus);
    spiel.tick();
    EXPECT_FALSE(spiel.timerEnabled());
    EXPECT_TRUE(spiel.wuerfelnEnabled());
    EXPECT_EQ(spiel.wurfzahl(), 1);
}

TEST_F(Zugfolge, TickAfterStopOnlyStopsTheTimer) {
    aufstellen("CCCC", 1);
    spiel.setzeModus(voll);
    wuerfel = {1};
    spiel.wirf();
    spiel.stop();
    spiel.tick();
    EXPECT_FALSE(spiel.timerEnabled());
    EXPECT_FALSE(spiel.wuerfelnEnabled());
    EXPECT_EQ(spiel.wurfzahl(), 1);
}

TEST_F(Zugfolge, ChoiceWhileAnAutomaticThrowIsPendingDoesNothing) {
    // Red plays alone: the turn comes back to it after the move.
    stelle("M:Z1,12,H,H/-/-/- 1 1 0");
    spiel.setzeModus(voll);
    wuerfel = {1};
    spiel.wirf();
    ASSERT_TRUE(anzeige.letzter().wahlFaellig);
    spiel.waehle(1);  // piece 1 moves from slot 1 to slot 2
    ASSERT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    ASSERT_TRUE(spiel.timerEnabled());
    ASSERT_EQ(spiel.amzug(), 1);
    spiel.waehle(1);  // the same piece again, its old mark still set
    spiel.waehle(2);  // piece 2 on field 12 was marked too
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 12);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Zugfolge, HumanPicksHouseOrTrackWhenBothMayMove) {
    // Red: piece 1 on 30 captures on 36 with a six; the house piece comes
    // out onto the opponent on red's start field: both capture, so both are
    // marked. Pieces 3 and 4 wait in the house; choosing the house moves
    // piece 3, and house slot 3 empties.
    stelle("M:30,Z4,H,H/C:36,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0");
    wuerfel = {6};
    spiel.wirf();
    ASSERT_TRUE(anzeige.letzter().wahlFaellig);
    ASSERT_EQ(markiert(spiel.zuege()), "1 3");
    spiel.waehle(0);  // nothing
    spiel.waehle(3);
    EXPECT_EQ(spiel.stellung().figur(1, 3).ort, aufBahn);
    EXPECT_EQ(spiel.stellung().figur(1, 3).pos, 40);
    EXPECT_EQ(spiel.stellung().figur(1, 4).ort, imHaus);
    EXPECT_FALSE(spiel.stellung().imHausplatz(1, 3));
    EXPECT_EQ(spiel.stellung().figur(3, 1).ort, imHaus);
    EXPECT_TRUE(stimmig(spiel));
}

// The move reported to the window as it happened: from and to as places
// (0 the house, 1..40 a field, 41..44 a home slot) and the piece knocked out.
struct Bericht {
    const char* name;
    const char* stellung;  // red to move
    int wurf;
    Zug zug;
};

class Zugbericht : public Brett, public ::testing::WithParamInterface<Bericht> {};

TEST_P(Zugbericht, EveryMoveIsReportedAsItHappened) {
    const Bericht& b = GetParam();
    stelle(b.stellung);
    wuerfel = {b.wurf};
    spiel.wirf();
    ASSERT_EQ(anzeige.zuege().size(), 1u);
    const Zug z = anzeige.zuege()[0];
    EXPECT_EQ(z.p, b.zug.p);
    EXPECT_EQ(z.k, b.zug.k);
    EXPECT_EQ(z.von, b.zug.von);
    EXPECT_EQ(z.nach, b.zug.nach);
    EXPECT_EQ(z.opfer, b.zug.opfer);
    EXPECT_EQ(z.opferFigur, b.zug.opferFigur);
    EXPECT_TRUE(stimmig(spiel));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zugbericht,
    ::testing::Values(
        Bericht{"OutOfTheHouse", "C:H,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 6, {1, 1, hausplatz, 40, 0, 0}},
        Bericht{"OnTheTrack", "C:12,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3, {1, 1, 12, 15, 0, 0}},
        Bericht{"KnockOut", "C:12,H,H,H/C:H,15,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 3, {1, 1, 12, 15, 2, 2}},
        Bericht{"IntoTheHome", "C:38,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 4, {1, 1, 38, zielplatz(3), 0, 0}},
        Bericht{"InsideTheHome", "C:Z1,H,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", 2,
                {1, 1, zielplatz(1), zielplatz(3), 0, 0}}),
    NachName());

TEST_F(Zugfolge, FinishedPlayerIsSkipped) {
    stelle("-/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 4 3 0");
    wuerfel = {1, 1, 1};
    for (int i = 0; i < 3; ++i) spiel.wirf();
    EXPECT_EQ(spiel.amzug(), 2);
}

}  // namespace
}  // namespace kegelhatz::test
