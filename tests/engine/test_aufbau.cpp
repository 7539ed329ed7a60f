// Setting up a game: records, the starting-player draw.
#include <type_traits>

#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// A copy would report to the same window and use up the same dice.
static_assert(!std::is_copy_constructible_v<Spiel> && !std::is_copy_assignable_v<Spiel>,
              "a game must not be copied");

using Aufbau = Brett;

TEST_F(Aufbau, RecordsAfterSetUp) {
    // A game under way first: a place given, throws made.
    stelle("F1:Z1,Z2,Z3,Z4/C:12,H,H,H/-/- 2 1 0");
    wuerfel = {3};
    spiel.wirf();
    ASSERT_EQ(spiel.platzzahl(), 1);
    ASSERT_EQ(spiel.wurfzahl(), 1);
    aufstellen("MC-C", 2);
    EXPECT_EQ(spiel.wuerfe(), 3);
    EXPECT_FALSE(spiel.ende());
    EXPECT_EQ(spiel.platzzahl(), 0);
    EXPECT_EQ(spiel.wurfzahl(), 0);
    EXPECT_TRUE(spiel.wuerfelnEnabled());
    EXPECT_FALSE(spiel.timerEnabled());
    const uint8_t starts[5] = {0, 40, 10, 20, 30};
    for (int p = 1; p <= spielerzahl; ++p) {
        const Teilnehmer& s = spiel.spieler(p);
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
    }
    EXPECT_TRUE(stimmig(spiel));
}

// A new game and a position set up start from one state: whatever the game
// before left open (a choice, the last throw's moves, who threw, the
// reports' count) is gone.
TEST_F(Aufbau, NewGameAndPositionLineResetAlike) {
    for (const bool zeile : {false, true}) {
        SCOPED_TRACE(zeile ? "position line" : "new game");
        stelle("M:12,20,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0");
        wuerfel = {3};
        spiel.wirf();
        ASSERT_TRUE(spiel.wahlOffen());
        if (zeile)
            ASSERT_EQ(spiel.stelleAuf("M:12,20,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0"), std::nullopt);
        else
            aufstellen("MCCC", 1);
        EXPECT_FALSE(spiel.wahlOffen());
        EXPECT_EQ(spiel.zuege(), Zuege{});
        EXPECT_EQ(spiel.wohin(1), hausplatz);
        EXPECT_EQ(spiel.gesetzt(), 0);
        EXPECT_EQ(spiel.werfer(), 0);
        EXPECT_EQ(spiel.wurfzahl(), 0);
        EXPECT_EQ(anzeige.letzter().lauf, 1u);
        EXPECT_EQ(anzeige.letzter().werfer, 0);
        EXPECT_TRUE(spiel.wuerfelnEnabled());
        // The old choice is not open any more.
        const std::string vorher = spiel.stellungszeile();
        spiel.waehle(2);
        EXPECT_EQ(spiel.stellungszeile(), vorher);
        EXPECT_TRUE(stimmig(spiel));
    }
}

TEST_F(Aufbau, StatisticsRecordTheSeats) {
    aufstellen("MC-C", 1);
    // The seat as it began, for the table's rows.
    EXPECT_EQ(spiel.stat(2).spielername, "GELB");
    EXPECT_EQ(spiel.stat(1).art, mensch);
    EXPECT_EQ(spiel.stat(3).art, keiner);
    EXPECT_EQ(spiel.stat(4).art, computer);
    for (int p = 1; p <= spielerzahl; ++p) {
        EXPECT_EQ(spiel.stat(p).rang, 0);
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
    // Told once, as the game's first report: who begins and the number
    // drawn; the button comes on only after it.
    ASSERT_EQ(anzeige.berichte.size(), 1u);
    EXPECT_EQ(anzeige.letzter().anlass, Wurfbericht::beginn);
    EXPECT_EQ(anzeige.letzter().spieler, l.amzug);
    EXPECT_EQ(anzeige.letzter().amzug, l.amzug);
    EXPECT_EQ(anzeige.letzter().los, l.augen);
    EXPECT_EQ(anzeige.letzter().augen, 0) << "the lots' number is not a throw";
    EXPECT_EQ(anzeige.letzter().lauf, 1u);
    EXPECT_EQ(anzeige.letzter().weiter, Wurfbericht::Weiter::knopf);
    EXPECT_TRUE(spiel.wuerfelnEnabled());
    EXPECT_EQ(spiel.amzugGezeigt(), l.amzug);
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
    // Index 2 is the third seat, as this array counts from 0. One computer is enough; no human is
    // needed.
    sitze[2].art = computer;
    EXPECT_TRUE(Spiel::spielbar(sitze));
}

TEST_F(Aufbau, SetUpShowsTheBeginnersTurn) {
    aufstellen();
    EXPECT_EQ(spiel.werfer(), 0) << "`next` is empty until the first throw";
    EXPECT_EQ(spiel.amzugGezeigt(), 1);
}

TEST(Zufallsquelle, SeededGeneratorRepeatsAndStaysInRange) {
    // Two generators with the same seed run side by side; only a is asked to reseed, so any change
    // of its seed would make the sequences part.
    Uhrzufall a(5), b(5);
    a.neuSaeen();  // a seeded generator keeps its seed
    int zaehler[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const uint32_t x = a.bis(6);
        ASSERT_EQ(x, b.bis(6));
        // Must stop the test, since x indexes zaehler in the next step.
        ASSERT_LT(x, 6u);
        ++zaehler[x];
    }
    // 60000 throws over 6 values give 10000 each, with a standard deviation of about 91, so 500 is
    // a wide margin. The fixed seed makes the outcome the same on each run.
    for (int z : zaehler) EXPECT_NEAR(z, 10000, 500);
}

}  // namespace
}  // namespace kegelhatz::test
