// Setting up a game: geometry, records, the starting-player draw.
#include <set>
#include <cstdlib>
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

using Aufbau = Brett;

// The track's cells, written out independently of the set-up code.
TEST_F(Aufbau, TrackFieldsLieOnTheirCells) {
    aufstellen();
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
        EXPECT_EQ(spiel.feld(f).x, zellgroesse * zellen[f].first) << "field " << f;
        EXPECT_EQ(spiel.feld(f).y, zellgroesse * zellen[f].second) << "field " << f;
    }
    // Consecutive fields touch: the track is one closed path of neighbours.
    for (int f = 1; f <= felder; ++f) {
        const TFeld& a = spiel.feld(f);
        const TFeld& b = spiel.feld(f == felder ? 1 : f + 1);
        EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), zellgroesse) << "fields " << f;
    }
}

TEST_F(Aufbau, SlotsLieOnTheirCells) {
    aufstellen();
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
        const TPlatz& pl = f.haus ? spiel.spieler(f.p).haus[f.k] : spiel.spieler(f.p).ziel[f.k];
        EXPECT_EQ(pl.x, f.x) << f.p << (f.haus ? " house " : " home ") << f.k;
        EXPECT_EQ(pl.y, f.y) << f.p << (f.haus ? " house " : " home ") << f.k;
    }
    EXPECT_EQ(spiel.feld(9).x, 360);
    EXPECT_EQ(spiel.feld(9).y, 180);
}

TEST_F(Aufbau, NoTwoPlacesShareACell) {
    aufstellen();
    std::set<std::pair<int, int>> zellen;
    for (int f = 1; f <= felder; ++f) zellen.insert({spiel.feld(f).x, spiel.feld(f).y});
    for (int p = 1; p <= spielerzahl; ++p)
        for (int k = 1; k <= figuren; ++k) {
            zellen.insert({spiel.spieler(p).haus[k].x, spiel.spieler(p).haus[k].y});
            zellen.insert({spiel.spieler(p).ziel[k].x, spiel.spieler(p).ziel[k].y});
        }
    EXPECT_EQ(zellen.size(), 72u);
    EXPECT_FALSE(zellen.count({180, 180})) << "the centre cell stays empty";
}

TEST_F(Aufbau, RecordsAfterSetUp) {
    // A game under way first: a place given, throws made.
    stelle("F1:Z1,Z2,Z3,Z4/C:12,H,H,H/-/- 2 1 0");
    wuerfel = {3};
    spiel.wuerfelnClick();
    ASSERT_EQ(spiel.platzzahl(), 1);
    ASSERT_EQ(spiel.wurfzahl(), 1);
    aufstellen("MC-C", 2);
    EXPECT_EQ(spiel.wuerfe(), 3);
    EXPECT_EQ(spiel.ende(), 0);
    EXPECT_EQ(spiel.platzzahl(), 0);
    EXPECT_EQ(spiel.wurfzahl(), 0);
    EXPECT_TRUE(spiel.wuerfelnEnabled());
    EXPECT_FALSE(spiel.timerEnabled());
    const uint8_t starts[5] = {0, 40, 10, 20, 30};
    for (int p = 1; p <= spielerzahl; ++p) {
        const TSpieler& s = spiel.spieler(p);
        EXPECT_EQ(Stellung::start(p), starts[p]);
        EXPECT_EQ(s.wert, 0);
        for (int k = 1; k <= figuren; ++k) {
            EXPECT_EQ(spiel.stellung().figur(p, k).ort, imHaus);
            EXPECT_TRUE(spiel.stellung().imHausplatz(p, k));
            EXPECT_EQ(spiel.stellung().zielslot(p, k), 0);
        }
    }
    EXPECT_EQ(spiel.spieler(1).art, mensch);
    EXPECT_EQ(spiel.spieler(3).art, keiner);
    for (int f = 1; f <= felder; ++f) {
        EXPECT_EQ(spiel.stellung().besetzt(f), 0);
        const int erwartet = f % 10 == 0 ? bild::ziel(f == 40 ? 1 : f / 10 + 1) : bild::leer;
        EXPECT_EQ(spiel.feld(f).grundbild, erwartet) << "field " << f;
    }
    EXPECT_TRUE(stimmig(spiel));
}

TEST_F(Aufbau, StatisticsRowLabels) {
    aufstellen("MC-C", 1);
    EXPECT_EQ(spiel.stat(1).name, "ROT  -Men.");
    EXPECT_EQ(spiel.stat(2).name, "GELB  -Com.");
    EXPECT_EQ(spiel.stat(3).name, "  kein Mitspieler");
    EXPECT_EQ(spiel.stat(4).name, "BLAU  -Com.");
    // The seat as it began, for the table said in words.
    EXPECT_EQ(spiel.stat(2).spielername, "GELB");
    EXPECT_EQ(spiel.stat(1).art, mensch);
    EXPECT_EQ(spiel.stat(3).art, keiner);
    EXPECT_EQ(spiel.stat(4).art, computer);
    for (int p = 1; p <= spielerzahl; ++p) {
        EXPECT_EQ(spiel.stat(p).platz, 0);
        EXPECT_EQ(spiel.stat(p).sechser, 0);
        EXPECT_EQ(spiel.stat(p).gegnerraus, 0);
        EXPECT_EQ(spiel.stat(p).selbstraus, 0);
    }
}

struct Los {
    const char* name;
    const char* arten;
    uint32_t r;
    uint32_t d;
    uint8_t amzug;
    uint8_t augen;  // the number announced with it
};

class Auslosung : public Brett, public ::testing::WithParamInterface<Los> {};

TEST_P(Auslosung, DrawsAndAnnouncesTheStartingPlayer) {
    const Los& l = GetParam();
    const auto sitze = sitzeAus(l.arten, farbnamen);
    ASSERT_TRUE(sitze);
    zufall.werte = {l.r, l.d};
    spiel.init(*sitze);
    EXPECT_EQ(spiel.amzug(), l.amzug);
    // The game's first report says who begins and the number announced,
    // over the new board with the beginner's turn already shown.
    ASSERT_EQ(anzeige.berichte.size(), 1u);
    EXPECT_EQ(anzeige.berichte[0].anlass, Wurfbericht::beginn);
    EXPECT_EQ(anzeige.berichte[0].spieler, l.amzug);
    EXPECT_EQ(anzeige.berichte[0].augen, l.augen);
    EXPECT_EQ(anzeige.berichte[0].lauf, 1u);
    EXPECT_EQ(anzeige.brettVorBeginn, 1);
    EXPECT_EQ(anzeige.amzugVorBeginn, 1);
    EXPECT_EQ(spiel.aktiverspieler(), l.amzug);
    EXPECT_EQ(spiel.wurfzahl(), 0);
    EXPECT_TRUE(zufall.werte.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Auslosung,
    ::testing::Values(Los{"OnlyBluePlays", "---C", 0, 0, 4, 4},
                      Los{"SecondOfRedAndGreen", "M-M-", 1, 2, 3, 6},
                      Los{"FirstOfRedAndGreen", "M-M-", 0, 1, 1, 5},
                      Los{"FourthOfFour", "CCCC", 3, 2, 4, 6},
                      Los{"ThirdOfThreeIsBlue", "-MCM", 2, 0, 4, 4}), NachName());

TEST(Spielbar, NeedsOnePlayingSeat) {
    std::array<Sitz, 4> sitze{{{"a", keiner}, {"b", keiner}, {"c", keiner}, {"d", keiner}}};
    EXPECT_FALSE(Spiel::spielbar(sitze));
    sitze[2].art = computer;
    EXPECT_TRUE(Spiel::spielbar(sitze));
}

TEST_F(Aufbau, SetUpDrawsBoardAndClearsTurnLabels) {
    aufstellen();
    EXPECT_EQ(anzeige.brett, 1);
    EXPECT_EQ(spiel.nextspieler(), 0) << "`next` is empty until the first throw";
    EXPECT_EQ(spiel.aktiverspieler(), 1);
    EXPECT_EQ(spiel.feld(40).bild, bild::ziel(1));
    EXPECT_EQ(spiel.feld(1).bild, bild::leer);
}

// A game ended after a move (with its knock-out) leaves "gesetzt" and the
// capture message on the window; the next game's set-up clears both there.
TEST_F(Aufbau, SetUpClearsTheLastGamesHintOnTheWindow) {
    stelle("C:36,Z2,Z3,Z4/C:39,H,H,H/-/- 1 1 0");
    zug(3, 1);
    spiel.stop();
    ASSERT_EQ(anzeige.tipp, "gesetzt");
    ASSERT_EQ(anzeige.info, "GELB\n\rgeworfen.");
    aufstellen();
    EXPECT_EQ(anzeige.tipp, "");
    EXPECT_EQ(anzeige.info, "");
    EXPECT_EQ(spiel.tipsetzen(), "");
    EXPECT_EQ(spiel.info(), "");
}

TEST(Zufallsquelle, SeededGeneratorRepeatsAndStaysInRange) {
    Uhrzufall a(5), b(5);
    a.neuSaeen();  // a seeded generator keeps its seed
    int zaehler[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const uint32_t x = a.bis(6);
        ASSERT_EQ(x, b.bis(6));
        ASSERT_LT(x, 6u);
        ++zaehler[x];
    }
    for (int z : zaehler) EXPECT_NEAR(z, 10000, 500);
}

}  // namespace
}  // namespace kegelhatz::test
