// The report of a handled throw or choice: the facts a display needs about
// what just happened, once per throw or choice, checked against positions
// whose outcome is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// The report in one line, so a row's expectation reads like a commentary:
// "wurf 1:6 v1 zug 1.1 0>40 x3.1 | amzug 1".
std::string zeile(const Wurfbericht& b) {
    std::string s = b.anlass == Wurfbericht::wurf      ? "wurf "
                    : b.anlass == Wurfbericht::wahl    ? "wahl "
                    : b.anlass == Wurfbericht::antwort ? "antwort "
                                                       : "- ";
    s += std::to_string(b.spieler) + ':' + std::to_string(b.augen) + " v" + std::to_string(b.versuch);
    if (b.gezogen) {
        s += " zug " + std::to_string(b.zug.p) + '.' + std::to_string(b.zug.k) + ' ' + std::to_string(b.zug.von) +
             '>' + std::to_string(b.zug.nach);
        if (b.zug.opfer != 0) s += " x" + std::to_string(b.zug.opfer) + '.' + std::to_string(b.zug.opferFigur);
    }
    if (b.rang != 0) s += " platz " + std::to_string(b.rang);
    if (b.wahlFaellig) {
        s += " wahl";
        for (int k = 1; k <= figuren; ++k)
            if (b.optionen >> k & 1) {
                s += ' ' + std::to_string(k) + '>' + std::to_string(b.folgen[size_t(k)].nach);
                if (b.folgen[size_t(k)].schlaegt) s += 'x';
            }
    }
    if (b.nichts) s += " nichts";
    if (b.verfallen) s += " verfallen";
    s += " |";
    if (b.weitergereicht) s += " weiter";
    if (b.vorbei) s += " vorbei";
    if (b.weiter == Wurfbericht::Weiter::frage) s += " frage";
    s += " amzug " + std::to_string(b.amzug);
    return s;
}

struct Berichtsfall {
    const char* name;
    const char* stellung;
    std::vector<int> wuerfe;  // thrown one after the other
    uint8_t wahl;             // the piece a human then chooses (0: none)
    const char* wurfbericht;  // the report of the last throw
    const char* wahlbericht;  // the report of the choice ("" without one)
    // the report of the answer "yes" to "play on?" ("" when none is due)
    const char* antwortbericht = "";
};

class Berichte : public Brett, public ::testing::WithParamInterface<Berichtsfall> {};
class Berichtsfolge : public Brett {};

TEST_P(Berichte, SayWhatHappened) {
    const Berichtsfall& f = GetParam();
    stelle(f.stellung);
    for (int t : f.wuerfe) {
        wuerfel = {t};
        spiel.wirf();
    }
    const size_t antworten = *f.antwortbericht != 0 ? 1 : 0;
    ASSERT_EQ(anzeige.berichte.size(), f.wuerfe.size() + antworten) << "one report per throw and answer";
    EXPECT_EQ(zeile(anzeige.berichte[f.wuerfe.size() - 1]), f.wurfbericht);
    if (antworten != 0) EXPECT_EQ(zeile(anzeige.berichte.back()), f.antwortbericht);
    if (f.wahl != 0) {
        spiel.waehle(f.wahl);
        ASSERT_EQ(anzeige.berichte.size(), f.wuerfe.size() + 1) << "one report for the choice";
        EXPECT_EQ(zeile(anzeige.berichte.back()), f.wahlbericht);
    }
    EXPECT_TRUE(stimmig(spiel));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Berichte,
    ::testing::Values(
        Berichtsfall{"SixOutOfTheHouseKnocksOutOnTheStartField", "C:H,H,H,H/C:H,H,H,H/C:40,H,H,H/- 1 3 0", {6}, 0,
                     "wurf 1:6 v1 zug 1.1 0>40 x3.1 | amzug 1", ""},
        Berichtsfall{"ThirdTryWithoutASixPassesTheTurn", "C:H,H,H,H/C:H,H,H,H/-/- 1 3 0", {1, 2, 3}, 0,
                     "wurf 1:3 v3 nichts | weiter amzug 2", ""},
        Berichtsfall{"ATryLeftKeepsTheTurn", "C:H,H,H,H/C:H,H,H,H/-/- 1 3 0", {4}, 0, "wurf 1:4 v1 nichts | amzug 1",
                     ""},
        Berichtsfall{"SixThatMovesNothingWithAnEmptyHouseEndsTheTurn", "F1:Z1,Z2,Z3,Z4/C:H,H,H,H/C:H,H,H,H/- 1 1 6",
                     {6}, 0, "wurf 1:6 v1 nichts verfallen | weiter amzug 2", ""},
        Berichtsfall{"FinisherWithASixKeepsTheTurn", "C:Z4,Z3,Z2,34/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", {6}, 0,
                     "wurf 1:6 v1 zug 1.4 34>41 platz 1 | frage amzug 1", "", "antwort 1:0 v0 | amzug 1"},
        Berichtsfall{"LastPlayerFinishingEndsTheGame", "-/C:Z4,Z3,Z2,8/-/- 2 1 0", {2}, 0,
                     "wurf 2:2 v1 zug 2.4 8>41 platz 1 | vorbei amzug 2", ""},
        Berichtsfall{"HumanChoosesAmongSeveralAndTheChoiceIsReportedApart",
                     "M:30,Z4,H,H/C:36,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0", {6}, 3, "wurf 1:6 v1 wahl 1>36x 3>40x | amzug 1",
                     "wahl 1:6 v1 zug 1.3 0>40 x3.1 | amzug 1"},
        // 38 + 3 passes the start field (40 is home slot 1) by one: slot 2.
        Berichtsfall{"ChoiceIntoTheHomeOrAlongTheTrack", "M:38,12,H,H/C:H,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", {3},
                     2, "wurf 1:3 v1 wahl 1>42 2>15 | amzug 1", "wahl 1:3 v1 zug 1.2 12>15 | weiter amzug 2"},
        Berichtsfall{"OneMovablePieceMovesByItselfAndTheTurnGoesOn",
                     "M:30,Z4,H,H/C:36,H,H,H/C:H,H,H,H/C:H,H,H,H 1 1 0", {2}, 0,
                     "wurf 1:2 v1 zug 1.1 30>32 | weiter amzug 2", ""}),
    NachName{});

TEST_F(Berichtsfolge, TriesCountAgainAfterAMove) {
    // Red needs a six: two empty tries, then the six moves a piece out and
    // the throw it earns is a first try again.
    stelle("C:H,H,H,H/C:H,H,H,H/-/- 1 3 0");
    for (int t : {1, 2, 6}) {
        wuerfel = {t};
        spiel.wirf();
    }
    ASSERT_EQ(anzeige.berichte.size(), 3u);
    EXPECT_EQ(zeile(anzeige.berichte.back()), "wurf 1:6 v3 zug 1.1 0>40 | amzug 1");
    wuerfel = {3};
    spiel.wirf();
    ASSERT_EQ(anzeige.berichte.size(), 4u);
    EXPECT_EQ(zeile(anzeige.berichte.back()), "wurf 1:3 v1 zug 1.1 40>3 | weiter amzug 2");
}

TEST_F(Berichtsfolge, AClickThatMovesNothingLeavesTheReport) {
    stelle("M:30,Z4,H,H/C:36,H,H,H/C:40,H,H,H/C:H,H,H,H 1 1 0");
    wuerfel = {6};
    spiel.wirf();
    spiel.waehle(2);  // in the home, not marked
    ASSERT_EQ(anzeige.berichte.size(), 1u) << "a click that moves nothing reports nothing";
    EXPECT_EQ(zeile(anzeige.berichte.back()), "wurf 1:6 v1 wahl 1>36x 3>40x | amzug 1");
}

}  // namespace
}  // namespace kegelhatz::test
