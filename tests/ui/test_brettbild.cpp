// The board as the window draws it: every place's cell, the picture each
// cell shows, the trail of a move, which piece a click points at, and the
// texts the window words the reports with.
#include <cstdlib>
#include <set>

#include "beschriftung.h"
#include "brettbild.h"
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// The track's cells, written out independently of the set-up code.
TEST(Zellen, TrackFieldsLieOnTheirCells) {
    std::array<std::pair<int, int>, 41> zellen{};
    int i = 1;
    for (int r = 1; r <= 4; ++r) zellen[i++] = {6, r};
    for (int c = 7; c <= 10; ++c) zellen[i++] = {c, 4};
    zellen[i++] = {10, 5};
    for (int c = 10; c >= 7; --c) zellen[i++] = {c, 6};
    for (int r = 6; r <= 10; ++r) zellen[i++] = {6, r};
    zellen[i++] = {5, 10};
    for (int r = 10; r >= 6; --r) zellen[i++] = {4, r};
    for (int c = 3; c >= 0; --c) zellen[i++] = {c, 6};
    zellen[i++] = {0, 5};
    for (int c = 0; c <= 4; ++c) zellen[i++] = {c, 4};
    for (int r = 3; r >= 0; --r) zellen[i++] = {4, r};
    zellen[i++] = {5, 0};
    zellen[i++] = {6, 0};
    ASSERT_EQ(i, 41);
    for (int f = 1; f <= felder; ++f) {
        EXPECT_EQ(brettbild::feldzelle(f).x, zellgroesse * zellen[f].first) << "field " << f;
        EXPECT_EQ(brettbild::feldzelle(f).y, zellgroesse * zellen[f].second) << "field " << f;
    }
    // Consecutive fields touch: the track is one closed path of neighbours.
    for (int f = 1; f <= felder; ++f) {
        const Zelle a = brettbild::feldzelle(f);
        const Zelle b = brettbild::feldzelle(f == felder ? 1 : f + 1);
        EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), zellgroesse) << "fields " << f;
    }
}

TEST(Zellen, SlotsLieOnTheirCells) {
    struct Fall {
        int p;
        bool haus;
        int k, x, y;
    };
    const Fall faelle[] = {
        {2, true, 4, 360, 324},  // house slot 4 of yellow
        {4, false, 2, 72, 180},  // home slot 2 of blue
        {1, true, 1, 324, 0},   {1, true, 2, 360, 0},   {1, true, 3, 324, 36}, {1, true, 4, 360, 36},
        {2, true, 1, 324, 360}, {3, true, 1, 0, 360},   {3, true, 4, 36, 324}, {4, true, 1, 0, 0},
        {4, true, 4, 36, 36},   {1, false, 1, 180, 36}, {1, false, 4, 180, 144},
        {2, false, 1, 324, 180}, {2, false, 4, 216, 180}, {3, false, 1, 180, 324},
        {3, false, 4, 180, 216}, {4, false, 4, 144, 180},
    };
    for (const Fall& f : faelle) {
        const Zelle pl = f.haus ? brettbild::hauszelle(f.p, f.k) : brettbild::zielzelle(f.p, f.k);
        EXPECT_EQ(pl.x, f.x) << f.p << (f.haus ? " house " : " home ") << f.k;
        EXPECT_EQ(pl.y, f.y) << f.p << (f.haus ? " house " : " home ") << f.k;
    }
    EXPECT_EQ(brettbild::feldzelle(9), (Zelle{360, 180}));
}

TEST(Zellen, NoTwoPlacesShareACell) {
    std::set<std::pair<int, int>> zellen;
    for (int f = 1; f <= felder; ++f) zellen.insert({brettbild::feldzelle(f).x, brettbild::feldzelle(f).y});
    for (int p = 1; p <= spielerzahl; ++p)
        for (int k = 1; k <= figuren; ++k) {
            zellen.insert({brettbild::hauszelle(p, k).x, brettbild::hauszelle(p, k).y});
            zellen.insert({brettbild::zielzelle(p, k).x, brettbild::zielzelle(p, k).y});
        }
    EXPECT_EQ(zellen.size(), 72u);
    EXPECT_FALSE(zellen.count({180, 180})) << "the centre cell stays empty";
}

TEST(Zellen, PicturesOfFieldsAndSlots) {
    Skriptzufall z;
    z.zahlen({0, 0});
    Spiel s(z);
    ASSERT_EQ(s.stelleAuf("M:12,Z2,H,H/C:H,H,H,H/-/- 1 1 0"), std::nullopt);
    for (int f = 1; f <= felder; ++f) {
        const int frei = f % 10 == 0 ? bild::ziel(f == 40 ? 1 : f / 10 + 1) : bild::leer;
        EXPECT_EQ(brettbild::feldbild(s.stellung(), f), f == 12 ? bild::figur(1) : frei) << "field " << f;
    }
    EXPECT_EQ(brettbild::zielplatzbild(s.stellung(), 1, 2), bild::figur(1));
    EXPECT_EQ(brettbild::zielplatzbild(s.stellung(), 1, 1), bild::ziel(1));
    EXPECT_EQ(brettbild::hausplatzbild(s, 1, 3), bild::figur(1));
    EXPECT_EQ(brettbild::hausplatzbild(s, 1, 1), bild::ziel(1)) << "piece 1 has left the house";
    EXPECT_EQ(brettbild::hausplatzbild(s, 3, 1), bild::ziel(3)) << "a seat that does not play shows empty slots";
}

// The mover's piece 1 moves with the throw; another player's piece 4
// stands on field 39, inside some of the trails, and keeps its picture.
struct Spurfall {
    const char* name;
    const char* stellung;
    int wurf;
    std::vector<std::pair<int32_t, int32_t>> spur;  // trail cells in board cells
};

class Spuren : public Brett, public ::testing::WithParamInterface<Spurfall> {};

TEST_P(Spuren, TrailCoversTheFreeCellsPassed) {
    const Spurfall& f = GetParam();
    stelle(f.stellung);
    zug(f.wurf, 1);
    const Spur sp = brettbild::spur(spiel.stellung(), anzeige.zuege().back());
    std::vector<std::pair<int32_t, int32_t>> zellen;
    for (int i = 0; i < sp.anzahl; ++i) zellen.push_back({sp.zelle[i].x / zellgroesse, sp.zelle[i].y / zellgroesse});
    EXPECT_EQ(zellen, f.spur);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spuren,
    ::testing::Values(
        // field 39 holds the other player's piece and is left out of the trail
        Spurfall{"YellowFrom38By4", "C:H,H,H,39/C:38,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 4, {{4, 0}, {6, 0}, {6, 1}}},
        Spurfall{"GreenFrom37By5Wraps", "C:H,H,H,39/C:H,H,H,H/C:37,H,H,H/C:H,H,H,H 3 1 0", 5,
                 {{4, 1}, {4, 0}, {6, 0}, {6, 1}}},
        Spurfall{"RedFrom37By5IntoSlot3", "C:37,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 5,
                 {{4, 1}, {4, 0}, {5, 1}, {5, 2}}},
        Spurfall{"RedFrom38By2IntoSlot1", "C:38,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, {{4, 0}}},
        Spurfall{"YellowFrom8By3IntoSlot2", "C:H,H,H,39/C:8,H,H,H/C:H,H,H,H/C:H,H,H,H 2 1 0", 3,
                 {{10, 4}, {10, 5}, {9, 5}}},
        Spurfall{"RedInsideHomeFrom1By2", "C:Z1,H,H,H/C:H,H,H,39/C:H,H,H,H/C:H,H,H,H 1 1 0", 2, {{5, 1}, {5, 2}}},
        Spurfall{"LeavingTheHouseLeavesNoTrail", "C:H,H,H,39/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 3 1 0", 6, {}}),
    NachName());

// A click on the board chooses the piece in that cell, as the window passes
// it to the game.
class Brettklick : public Brett {
protected:
    // Board click at the centre of a cell.
    void klick(int col, int row) {
        spiel.waehle(brettbild::figurBei(spiel.stellung(), spiel.amzug(), zellgroesse * col + zellgroesse / 2,
                                         zellgroesse * row + zellgroesse / 2));
    }
};

TEST_F(Brettklick, HumanWithTwoMovablePiecesChoosesByClick) {
    stelle("M:12,20,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");
    wuerfel = {3};
    spiel.wirf();
    ASSERT_TRUE(spiel.wahlOffen());
    klick(5, 5);   // the centre: nothing there
    klick(9, 1);   // house slot 3 shows piece 3, which is not marked
    klick(10, 5);  // field 9: empty
    EXPECT_TRUE(spiel.wahlOffen());
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 12);
    klick(4, 10);  // field 20 holds piece 2
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 23);
    EXPECT_EQ(spiel.amzug(), 2);
}

TEST(Klickstelle, OutsideTheBoardPointsAtNothing) {
    Skriptzufall z;
    z.zahlen({0, 0});
    Spiel s(z);
    ASSERT_EQ(s.stelleAuf("M:40,H,H,H/C:H,H,H,H/-/- 1 1 0"), std::nullopt);
    EXPECT_EQ(brettbild::figurBei(s.stellung(), 1, 6 * zellgroesse + 1, 1), 1);
    EXPECT_EQ(brettbild::figurBei(s.stellung(), 1, -1, 5), 0);
    EXPECT_EQ(brettbild::figurBei(s.stellung(), 1, 5, -1), 0);
}

TEST_F(Brettklick, BoardClickWhileAnAutomaticThrowIsPendingDoesNothing) {
    // Red plays alone: the turn comes back to it after the move.
    stelle("M:Z1,12,H,H/-/-/- 1 1 0");
    spiel.setzeModus(voll);
    wuerfel = {1};
    spiel.wirf();
    ASSERT_TRUE(anzeige.letzter().wahlFaellig);
    klick(5, 1);  // home slot 1: piece 1 moves to slot 2
    ASSERT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    ASSERT_TRUE(spiel.timerEnabled());
    ASSERT_EQ(spiel.amzug(), 1);
    klick(5, 2);   // the same piece again, its old mark still set
    klick(8, 6);   // piece 2 on field 12 was marked too
    EXPECT_EQ(spiel.stellung().figur(1, 1).pos, 2);
    EXPECT_EQ(spiel.stellung().figur(1, 2).pos, 12);
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Brettklick, HumanPicksHouseOrTrackWhenBothMayMove) {
    // Red: piece 1 on 30 captures on 36 with a six; the house piece comes
    // out onto the opponent on red's start field: both capture, so both are
    // marked. Pieces 3 and 4 wait in the house; a click on house slot 4
    // (which shows piece 4) moves piece 3, and house slot 3 empties.
    stelle("M:30,Z4,H,H/C:36,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0");
    wuerfel = {6};
    spiel.wirf();
    ASSERT_TRUE(anzeige.letzter().wahlFaellig);
    ASSERT_EQ(markiert(spiel.zuege()), "1 3");
    klick(2, 2);   // an empty cell
    klick(10, 1);  // house slot 4 of red
    EXPECT_EQ(spiel.stellung().figur(1, 3).ort, aufBahn);
    EXPECT_EQ(spiel.stellung().figur(1, 3).pos, 40);
    EXPECT_EQ(spiel.stellung().figur(1, 4).ort, imHaus);
    EXPECT_FALSE(spiel.stellung().imHausplatz(1, 3));
    EXPECT_EQ(spiel.stellung().figur(3, 1).ort, imHaus);
    EXPECT_TRUE(stimmig(spiel));
}

// What the window writes after a report.
TEST_F(Brett, HintAndMessageFollowTheReport) {
    stelle("M:30,Z4,H,H/C:36,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0");
    wuerfel = {6};
    spiel.wirf();
    EXPECT_EQ(beschriftung::hinweis(anzeige.letzter()), "SETZEN");
    EXPECT_EQ(beschriftung::info(spiel, anzeige.letzter()), "");
    spiel.waehle(1);
    EXPECT_EQ(beschriftung::hinweis(anzeige.letzter()), "gesetzt");
    EXPECT_EQ(beschriftung::info(spiel, anzeige.letzter()), "GELB\ngeworfen.");
    // The tick that only hands the throw to the button leaves both.
    EXPECT_EQ(beschriftung::hinweis(Wurfbericht{}), std::nullopt);
    EXPECT_EQ(beschriftung::info(spiel, Wurfbericht{}), std::nullopt);
    stelle("F1:Z1,Z2,Z3,Z4/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 6");
    wuerfel = {6};
    spiel.wirf();
    EXPECT_EQ(beschriftung::hinweis(anzeige.letzter()), "Nicht setzbar!");
    wuerfel = {2};
    spiel.wirf();
    EXPECT_EQ(beschriftung::hinweis(anzeige.letzter()), "") << "a throw below six that moves nothing";
}

TEST_F(Brett, BoxesOfTheBeginningAndOfAFinisher) {
    const auto sitze = sitzeAus("M-M-", farbnamen);
    zufall.werte = {1, 2};
    spiel.init(*sitze);
    EXPECT_EQ(beschriftung::beginnt(spiel, anzeige.letzter()), "GRÜN würfelt eine 6 und beginnt.");
    stelle("C:Z4,Z3,Z2,39/C:H,H,H,H/-/- 1 1 0");
    zug(1, 4);
    ASSERT_EQ(anzeige.fertige.size(), 1u);
    EXPECT_EQ(beschriftung::platz(spiel, anzeige.fertige[0]), "ROT ist 1.er");
    EXPECT_EQ(beschriftung::hinweis(anzeige.fertige[0]), "") << "while the finisher's boxes are open";
    EXPECT_EQ(beschriftung::hinweis(anzeige.letzter()), "gesetzt") << "once they have closed";
    EXPECT_EQ(beschriftung::weiterspielen, "Weiterspielen?");
}

TEST_F(Brett, ResultsTableRowNames) {
    aufstellen("MC-C", 1);
    const auto t = beschriftung::tabelle(spiel);
    EXPECT_EQ(t[1].name, "ROT  -Men.");
    EXPECT_EQ(t[2].name, "GELB  -Com.");
    EXPECT_EQ(t[3].name, "  kein Mitspieler");
    EXPECT_EQ(t[4].name, "BLAU  -Com.");
    EXPECT_EQ(t[2].spielername, "GELB");
}

}  // namespace
}  // namespace kegelhatz::test
