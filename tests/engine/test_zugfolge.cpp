// The turn flow: throws, throws left, handing on the turn, button or timer,
// and the board click.
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

class Zugfolge : public Brett {
protected:
    // One step as the window would make it: a tick when the timer runs, else
    // a click on the throw button.
    void weiter() { ASSERT_TRUE(spiel.naechsterWurf()) << "neither button nor timer allows a throw"; }
    // Board click at the centre of a cell.
    void klick(int col, int row) {
        spiel.DrawGrid1MouseUp(zellgroesse * col + zellgroesse / 2, zellgroesse * row + zellgroesse / 2);
    }
    // Red to move with pieces on fields 12 and 20 throws a 3: both may move.
    void zweiBeweglich(const char* arten, int modus = aus) {
        aufstellen(arten, 1);
        spiel.modus = modus;
        spiel.stelle(1, 1, 1, 12);
        spiel.stelle(1, 2, 1, 20);
        spiel.wuerfe = 1;
        wuerfel = {3};
        spiel.wuerfelnClick();
    }
};

TEST_F(Zugfolge, ThreeThrowsForASixThenTheTurnPasses) {
    aufstellen("CCCC", 1);
    wuerfel = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(spiel.amzug, 1);
        spiel.wuerfelnClick();
    }
    EXPECT_EQ(spiel.amzug, 2);
    EXPECT_EQ(spiel.wuerfe, 3);
    EXPECT_EQ(spiel.wurfzahl, 3);
    EXPECT_EQ(anzeige.tipp, "") << "no hint when a throw below six moves nothing";
    EXPECT_EQ(spiel.nextspieler, 1) << "`next` names the thrower";
    EXPECT_EQ(spiel.aktiverspieler, 2);
    EXPECT_EQ(anzeige.gezeigt, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(spiel.wuerfelnEnabled);
}

TEST_F(Zugfolge, SixBringsAPieceOutAndGivesAnotherThrow) {
    aufstellen("CCCC", 1);
    wuerfel = {2, 6, 4};
    spiel.wuerfelnClick();
    spiel.wuerfelnClick();
    EXPECT_EQ(spiel.feld[40].besetzt, 1);
    EXPECT_EQ(spiel.feld[40].figur, 1);
    EXPECT_EQ(spiel.amzug, 1);
    EXPECT_EQ(spiel.wuerfe, 1);
    EXPECT_EQ(spiel.stat[1].sechser, 1);
    EXPECT_EQ(anzeige.tipp, "gesetzt");
    spiel.wuerfelnClick();  // the piece on the start field must make room
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 4);
    EXPECT_EQ(spiel.amzug, 2);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Zugfolge, HumanWithTwoMovablePiecesChoosesByClick) {
    zweiBeweglich("MCCC");
    EXPECT_EQ(anzeige.tipp, "SETZEN");
    EXPECT_FALSE(spiel.wuerfelnEnabled);
    EXPECT_FALSE(spiel.timerEnabled);
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 12);
    klick(5, 5);    // the centre: nothing there
    klick(9, 1);    // house slot 3 shows piece 3, which is not marked
    klick(10, 5);   // field 9: empty
    EXPECT_EQ(anzeige.tipp, "SETZEN");
    klick(4, 10);   // field 20 holds piece 2
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 23);
    EXPECT_EQ(spiel.amzug, 2);
    EXPECT_TRUE(spiel.wuerfelnEnabled);
}

TEST_F(Zugfolge, ComputerChoiceIsCarriedOutAtOnceEvenInAus) {
    zweiBeweglich("CCCC");
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 23) << "the worked example's choice";
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 12);
    EXPECT_EQ(spiel.amzug, 2);
}

TEST_F(Zugfolge, SixThatMovesNothingWithEmptyHouseEndsTheTurn) {
    aufstellen("CCCC", 1);
    // Red has just brought its last piece home with a six: it has its place,
    // plays no more, and keeps the turn for this one throw.
    for (uint8_t k = 1; k <= figuren; ++k) spiel.stelle(1, k, 2, k);
    spiel.platzzahl = 1;
    spiel.stat[1].platz = 1;
    spiel.spieler[1].art = keiner;
    spiel.wuerfe = 1;
    wuerfel = {6};
    spiel.wuerfelnClick();
    EXPECT_EQ(anzeige.tipp, "Nicht setzbar!");
    EXPECT_EQ(spiel.amzug, 2);
    EXPECT_EQ(spiel.stat[1].sechser, 1);
}

TEST_F(Zugfolge, SixWithOwnStartBlockedMovesAnotherPiece) {
    aufstellen("CCCC", 1);
    spiel.stelle(1, 1, 1, 40);
    spiel.stelle(1, 2, 1, 6);  // 40 + 6 is blocked by our own piece, 6 + 6 is free
    spiel.wuerfe = 1;
    wuerfel = {6};
    spiel.wuerfelnClick();
    // Piece 2 may move (12): the start piece cannot, so piece 2 goes.
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 12);
    EXPECT_EQ(spiel.amzug, 1);
}

TEST_F(Zugfolge, ModesChooseButtonOrTimer) {
    aufstellen("MCCC", 1);
    spiel.modus = halb;
    wuerfel = {1, 1, 1};
    spiel.wuerfelnClick();
    EXPECT_TRUE(spiel.wuerfelnEnabled) << "halb: a human throws by button";
    spiel.wuerfelnClick();
    spiel.wuerfelnClick();
    EXPECT_EQ(spiel.amzug, 2);
    EXPECT_TRUE(spiel.timerEnabled) << "halb: a computer throws by timer";
    EXPECT_FALSE(spiel.wuerfelnEnabled);
    spiel.modus = voll;
    wuerfel = {2};
    spiel.timerTimer();
    EXPECT_EQ(spiel.wurfzahl, 4);
    EXPECT_TRUE(spiel.timerEnabled);
}

TEST_F(Zugfolge, VollStillWaitsForAHumanChoice) {
    zweiBeweglich("MCCC", voll);
    EXPECT_EQ(anzeige.tipp, "SETZEN");
    EXPECT_FALSE(spiel.timerEnabled);
    EXPECT_FALSE(spiel.wuerfelnEnabled);
}

TEST_F(Zugfolge, SwitchingToAusWhileATickIsPendingEnablesTheButton) {
    aufstellen("CCCC", 1);
    spiel.modus = voll;
    wuerfel = {1};
    spiel.wuerfelnClick();
    ASSERT_TRUE(spiel.timerEnabled);
    spiel.modus = aus;
    spiel.timerTimer();
    EXPECT_FALSE(spiel.timerEnabled);
    EXPECT_TRUE(spiel.wuerfelnEnabled);
    EXPECT_EQ(spiel.wurfzahl, 1);
}

TEST_F(Zugfolge, TickAfterStopOnlyStopsTheTimer) {
    aufstellen("CCCC", 1);
    spiel.modus = voll;
    wuerfel = {1};
    spiel.wuerfelnClick();
    spiel.stop();
    spiel.timerTimer();
    EXPECT_FALSE(spiel.timerEnabled);
    EXPECT_FALSE(spiel.wuerfelnEnabled);
    EXPECT_EQ(spiel.wurfzahl, 1);
}

TEST_F(Zugfolge, BoardClickWhileAnAutomaticThrowIsPendingDoesNothing) {
    aufstellen("MCCC", 1);
    spiel.modus = voll;
    spiel.stelle(1, 1, 2, 1);
    spiel.stelle(1, 2, 1, 12);
    spiel.wuerfe = 2;
    wuerfel = {1};
    spiel.wuerfelnClick();
    ASSERT_EQ(anzeige.tipp, "SETZEN");
    klick(5, 1);  // home slot 1: piece 1 moves to slot 2
    ASSERT_EQ(spiel.spieler[1].figur[1].pos, 2);
    ASSERT_TRUE(spiel.timerEnabled);
    ASSERT_EQ(spiel.amzug, 1);
    klick(5, 2);   // the same piece again, its old mark still set
    klick(8, 6);   // piece 2 on field 12 was marked too
    EXPECT_EQ(spiel.spieler[1].figur[1].pos, 2);
    EXPECT_EQ(spiel.spieler[1].figur[2].pos, 12);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Zugfolge, HumanPicksHouseOrTrackWhenBothMayMove) {
    // Red: piece 1 on 30 captures on 36 with a six; the house piece comes
    // out onto the opponent on red's start field: both capture, so both are
    // marked. Pieces 3 and 4 wait in the house; a click on house slot 4
    // (which shows piece 4) moves piece 3, and house slot 3 empties.
    aufstellen("MCCC", 1);
    spiel.stelle(1, 1, 1, 30);
    spiel.stelle(1, 2, 2, 4);
    spiel.stelle(2, 1, 1, 36);
    spiel.stelle(3, 1, 1, 40);
    spiel.wuerfe = 1;
    wuerfel = {6};
    spiel.wuerfelnClick();
    ASSERT_EQ(anzeige.tipp, "SETZEN");
    ASSERT_EQ(markiert(), "1 3");
    klick(2, 2);   // an empty cell
    klick(10, 1);  // house slot 4 of red
    EXPECT_EQ(spiel.spieler[1].figur[3].ort, aufBahn);
    EXPECT_EQ(spiel.spieler[1].figur[3].pos, 40);
    EXPECT_EQ(spiel.spieler[1].figur[4].ort, imHaus);
    EXPECT_EQ(spiel.spieler[1].haus[3].belegt, 0);
    EXPECT_EQ(spiel.spieler[3].figur[1].ort, imHaus);
    EXPECT_TRUE(stimmig(spiel));
}

// The move reported to the window as it happened: from and to as places
// (0 the house, 1..40 a field, 41..44 a home slot) and the piece knocked out.
struct Bericht {
    const char* name;
    std::vector<Stein> steine;
    int wurf;
    Zug zug;
};

class Zugbericht : public Brett, public ::testing::WithParamInterface<Bericht> {};

TEST_P(Zugbericht, EveryMoveIsReportedAsItHappened) {
    const Bericht& b = GetParam();
    aufstellen("CCCC", 1);
    stelle(b.steine);
    spiel.wuerfe = 1;
    wuerfel = {b.wurf};
    spiel.wuerfelnClick();
    ASSERT_EQ(anzeige.zuege.size(), 1u);
    const Zug& z = anzeige.zuege[0];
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
    ::testing::Values(Bericht{"OutOfTheHouse", {}, 6, {1, 1, hausplatz, 40, 0, 0}},
                      Bericht{"OnTheTrack", {{1, 1, 1, 12}}, 3, {1, 1, 12, 15, 0, 0}},
                      Bericht{"KnockOut", {{1, 1, 1, 12}, {2, 2, 1, 15}}, 3, {1, 1, 12, 15, 2, 2}},
                      Bericht{"IntoTheHome", {{1, 1, 1, 38}}, 4, {1, 1, 38, zielplatz(3), 0, 0}},
                      Bericht{"InsideTheHome", {{1, 1, 2, 1}}, 2, {1, 1, zielplatz(1), zielplatz(3), 0, 0}}),
    NachName());

TEST_F(Zugfolge, FinishedPlayerIsSkipped) {
    aufstellen("CCCC", 4);
    spiel.spieler[1].art = keiner;
    wuerfel = {1, 1, 1};
    for (int i = 0; i < 3; ++i) spiel.wuerfelnClick();
    EXPECT_EQ(spiel.amzug, 2);
}

}  // namespace
}  // namespace kegelhatz::test
