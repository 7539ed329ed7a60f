// The simulator's results: the statistics against known values, the figures
// against a count of the trace, the same results on any number of threads,
// and its messages on one safe line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bericht.h"
#include "simulator.h"

namespace kegelhatz::test {
namespace {

using sim::Ergebnis;
using sim::Optionen;

// Reads arguments the test expects to be valid. A rejected list is reported with the parser's
// message, and the test goes on with default options, because the fatal ASSERT macros cannot be
// used in a function that returns a value.
Optionen optionen(const std::vector<std::string>& args) {
    std::string fehler;
    const auto o = sim::lies(args, fehler);
    EXPECT_TRUE(o.has_value()) << fehler;
    return o.value_or(Optionen{});
}

// --- statistics against published values ---------------------------------

struct Wilsonfall {
    const char* name;
    long long treffer, n;
    double unten, oben;  // as R's binom.confint(method = "wilson") gives them
};

class Wilson : public ::testing::TestWithParam<Wilsonfall> {};

// The tolerance matches the seven digits of the expected values.
TEST_P(Wilson, MatchesPublishedInterval) {
    const auto& f = GetParam();
    const auto w = sim::wilson(f.treffer, f.n);
    EXPECT_NEAR(w.unten, f.unten, 1e-7);
    EXPECT_NEAR(w.oben, f.oben, 1e-7);
}

// None and all are the edges where the interval must stay within 0 and 1. With z = 1.96 for 95
// percent, none of ten gives the upper bound z² / (10 + z²) = 3.8415 / 13.8415 = 0.27753. One of
// four would get a negative lower bound from the plain normal approximation.
INSTANTIATE_TEST_SUITE_P(Faelle, Wilson,
                         ::testing::Values(Wilsonfall{"HalfOfTen", 5, 10, 0.2365931, 0.7634069},
                                           Wilsonfall{"NoneOfTen", 0, 10, 0.0, 0.2775328},
                                           Wilsonfall{"AllOfTen", 10, 10, 0.7224672, 1.0},
                                           Wilsonfall{"OneOfFour", 1, 4, 0.04558726, 0.6993582}),
                         [](const auto& i) { return std::string(i.param.name); });

struct Chifall {
    const char* name;
    double x;
    int freiheitsgrade;
    double p;  // upper tail; x is the published quantile
};

class ChiQuadrat : public ::testing::TestWithParam<Chifall> {};

// Feeds a known quantile back in and expects the tail probability it was tabulated for. With two
// degrees this can be checked by hand: the tail is exp(-x / 2), and exp(-2.99573) is 0.05.
TEST_P(ChiQuadrat, UpperTailMatchesQuantileTable) {
    const auto& f = GetParam();
    EXPECT_NEAR(sim::chiQuadratP(f.x, f.freiheitsgrade), f.p, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ChiQuadrat,
    ::testing::Values(Chifall{"OneDegree95", 3.841458820694124, 1, 0.05},
                      Chifall{"TwoDegrees95", 5.991464547107979, 2, 0.05},
                      Chifall{"FiveDegrees50", 4.351460191095526, 5, 0.5},
                      Chifall{"FiveDegrees5", 1.1454762260617692, 5, 0.95},
                      Chifall{"FiveDegrees95", 11.070497693516351, 5, 0.05},
                      Chifall{"FiveDegrees99", 15.08627246938899, 5, 0.01},
                      Chifall{"FiveDegrees999", 20.515005652432873, 5, 0.001},
                      Chifall{"TenDegrees95", 18.307038053275146, 10, 0.05},
                      Chifall{"Zero", 0.0, 5, 1.0},
                      // Far out the tail underflows to 0 instead of overflowing.
                      Chifall{"HugeStatistic", 1e6, 5, 0.0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(ChiQuadrat, StatisticOfTextbookDie) {
    // 60 throws, 10 expected per face: (25 + 4 + 1 + 4 + 0 + 100) / 10.
    const std::array<long long, 6> wuerfe{5, 8, 9, 8, 10, 20};
    EXPECT_DOUBLE_EQ(sim::chiQuadrat(wuerfe), 13.4);
    // The expected count comes from the throws themselves: 42 throws make 7 per face, so nothing
    // deviates.
    EXPECT_DOUBLE_EQ(sim::chiQuadrat(std::array<long long, 6>{7, 7, 7, 7, 7, 7}), 0.0);
}

TEST(Quantil, InterpolatesLikeNumpy) {
    // Values 1..4 once each; numpy.percentile: 50 -> 2.5, 5 -> 1.15, 95 -> 3.85.
    const std::vector<long long> eins{0, 1, 1, 1, 1};
    // The argument is a histogram: the index is the value and the entry how often it occurred. The
    // quantile lies at rank q * (n - 1), counted from 0, between the sorted values; for q = 0.05
    // and four values that is 0.15, hence 1 + 0.15 = 1.15.
    EXPECT_DOUBLE_EQ(sim::quantil(eins, 0.5), 2.5);
    EXPECT_NEAR(sim::quantil(eins, 0.05), 1.15, 1e-12);
    EXPECT_NEAR(sim::quantil(eins, 0.95), 3.85, 1e-12);
    // 3 three times and 10 once: [3, 3, 3, 10].
    const std::vector<long long> schief{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_DOUBLE_EQ(sim::quantil(schief, 0.5), 3.0);
    // Rank 0.95 * 3 = 2.85 lies between the third value, 3, and the fourth, 10: 3 + 0.85 * 7 =
    // 8.95. The interpolation has to jump over the empty entries between them.
    EXPECT_NEAR(sim::quantil(schief, 0.95), 8.95, 1e-12);
    // The top quantile falls exactly on the last value and has no upper neighbour to interpolate
    // with.
    EXPECT_DOUBLE_EQ(sim::quantil(schief, 1.0), 10.0);
    // All four samples are 2, so both neighbours of any rank are equal and the result must not
    // drift off the value.
    EXPECT_DOUBLE_EQ(sim::quantil(std::vector<long long>{0, 0, 4}, 0.95), 2.0);
}

// --- the results against the trace ---------------------------------------

// Compares every figure; the order of play only where both sides have it.
void gleich(const sim::Auswertung& a, const sim::Auswertung& b, bool zugfolge = true) {
    EXPECT_EQ(a.spiele, b.spiele);
    EXPECT_EQ(a.wuerfe, b.wuerfe);
    EXPECT_EQ(a.augen, b.augen);
    EXPECT_EQ(a.begonnen, b.begonnen);
    EXPECT_EQ(a.wurfzahlen, b.wurfzahlen);
    // Compares one row of figures; used for the seats as well as for the places in the order of
    // play.
    auto zeile = [](const sim::Zeile& x, const sim::Zeile& y) {
        EXPECT_EQ(x.spiele, y.spiele);
        EXPECT_EQ(x.platz, y.platz);
        EXPECT_EQ(x.gegnerraus, y.gegnerraus);
        EXPECT_EQ(x.selbstraus, y.selbstraus);
        EXPECT_EQ(x.sechser, y.sechser);
        EXPECT_EQ(x.wuerfe, y.wuerfe);
    };
    for (int p = 1; p <= spielerzahl; ++p) {
        // Names the seat in a failure message, which would otherwise show only a line inside the
        // lambda.
        SCOPED_TRACE(p);
        zeile(a.sitz[p], b.sitz[p]);
        if (zugfolge) zeile(a.zugfolge[p], b.zugfolge[p]);
    }
}

// What the trace of a run says, counted line by line (all but the order of
// play).
sim::Auswertung zaehle(const std::string& trace) {
    sim::Auswertung z;
    std::istringstream in(trace);
    std::string zeile;
    // True while the next throw will be the first of its game; that throw tells who began.
    bool neu = true;
    while (std::getline(in, zeile)) {
        std::istringstream w(zeile);
        std::string erstes;
        w >> erstes;
        if (erstes == "stat") {
            int p, platz, raus, rein, sechs;
            // The columns are seat, final place, then the counts that go to gegnerraus, selbstraus
            // and sechser.
            w >> p >> platz >> raus >> rein >> sechs;
            if (platz == 0) continue;  // seat did not play
            sim::Zeile& s = z.sitz[p];
            ++s.spiele;
            ++s.platz[platz];
            s.gegnerraus += raus;
            s.selbstraus += rein;
            s.sechser += sechs;
        } else if (erstes == "wurfzahl") {
            // This line gives the throws of one finished game. The histogram wurfzahlen is indexed
            // by that number, so it grows to n + 1 entries when needed, with new ones starting at
            // 0.
            long long n;
            w >> n;
            ++z.spiele;
            z.wuerfe += n;
            if (n >= static_cast<long long>(z.wurfzahlen.size())) z.wurfzahlen.resize(n + 1);
            ++z.wurfzahlen[n];
            // The game is closed; the next throw belongs to a new one.
            neu = true;
        } else if (erstes != "platz" && erstes != "ende") {
            int werfer, augen;
            w >> werfer >> augen;
            if (neu) ++z.begonnen[werfer];
            neu = false;
            ++z.augen[augen];
            ++z.sitz[werfer].wuerfe;
        }
    }
    return z;
}

TEST(Bericht, FiguresAgreeWithTrace) {
    const Optionen o = optionen({"--seats", "C-CC", "--seed", "3", "--games", "40", "--trace"});
    std::ostringstream trace;
    const Ergebnis e = sim::spiele(o, trace);
    EXPECT_EQ(e.spiele, 40);
    gleich(e, zaehle(trace.str()), false);
    EXPECT_EQ(e.sitz[2].spiele, 0) << "seat 2 does not play";
    // The order of play holds the same games, shuffled among three places.
    long long siege = 0;
    // Each game has one winner, so the first places of the three rows must add up to the 40 games,
    // whichever seat they came from.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(e.zugfolge[i].spiele, 40);
        siege += e.zugfolge[i].platz[1];
    }
    EXPECT_EQ(siege, 40);
    // With three seats playing, the fourth place in the order stays empty.
    EXPECT_EQ(e.zugfolge[4].spiele, 0);
}

TEST(Bericht, StarterComesFirstInOrderOfPlay) {
    // Seat 3 always starts: it is first in the order, seat 4 second, seat 1 third.
    const Ergebnis e = sim::spiele(optionen({"--seats", "C-CC", "--start", "3", "--seed", "8", "--games", "30"}),
                                   std::cout);
    EXPECT_EQ(e.begonnen[3], 30);
    // The order runs from seat 4 on to seat 1, and the empty seat 2 takes no place in it. Each row
    // is checked by a different figure.
    EXPECT_EQ(e.zugfolge[1].platz, e.sitz[3].platz);
    EXPECT_EQ(e.zugfolge[2].gegnerraus, e.sitz[4].gegnerraus);
    EXPECT_EQ(e.zugfolge[3].sechser, e.sitz[1].sechser);
}

TEST(Bericht, UnfinishedScriptedGameCountsOnlyItsDice) {
    const Ergebnis e = sim::spiele(optionen({"--dice", "6,6,6,1,1,2"}), std::cout);
    EXPECT_EQ(e.spiele, 0);
    EXPECT_EQ(e.wuerfe, 6);
    // Index 0 is unused; the six dice are two ones, one two and three sixes. Dice count when
    // thrown, while games, places and the histogram wait for the end of a game.
    EXPECT_EQ(e.augen, (std::array<long long, 7>{0, 2, 1, 0, 0, 0, 3}));
    EXPECT_TRUE(e.wurfzahlen.empty());
    EXPECT_EQ(e.sitz[1].spiele + e.sitz[2].spiele + e.sitz[3].spiele + e.sitz[4].spiele, 0);
}

// --- the same results on any number of threads ---------------------------

TEST(Jobs, ResultsAndTraceDoNotDependOnThreads) {
    // 150 games are three blocks of work, so threads finish out of order.
    const std::vector<std::string> args{"--seed", "21", "--games", "150", "--trace"};
    std::ostringstream eins, zwei, drei;
    // The same options serve all three runs; only the number of threads changes between them.
    Optionen o = optionen(args);
    const Ergebnis e1 = sim::spiele(o, eins);
    o.jobs = 2;
    const Ergebnis e2 = sim::spiele(o, zwei);
    o.jobs = 3;
    const Ergebnis e3 = sim::spiele(o, drei);
    // Here the order of play is compared too, as both sides come from the simulator.
    gleich(e1, e2);
    gleich(e1, e3);
    // The traces must match byte for byte, so the blocks have to be written in the order of the
    // games and not in the order in which threads finish.
    EXPECT_EQ(eins.str(), zwei.str());
    EXPECT_EQ(eins.str(), drei.str());
}

TEST(Jobs, FirstGameIsTheSeedsOwnGame) {
    std::ostringstream einzeln, drei;
    sim::spiele(optionen({"--seed", "99", "--trace"}), einzeln);
    sim::spiele(optionen({"--seed", "99", "--games", "3", "--trace"}), drei);
    // An empty trace is a prefix of any other, so the next check would pass without proving
    // anything.
    ASSERT_FALSE(einzeln.str().empty());
    // rfind with position 0 looks only at the beginning: the longer trace must start with the
    // whole trace of the single game.
    EXPECT_EQ(drei.str().rfind(einzeln.str(), 0), 0u);
    // Three copies of the first game would be exactly three times as long, so a different length
    // shows that later games use other random numbers.
    EXPECT_NE(drei.str().size(), einzeln.str().size() * 3) << "the games repeat";
}

// Without --seed the run picks one and reports it in its result. Played again with that seed, and
// on two threads, it must give the same figures.
TEST(Jobs, UnseededRunDrawsASeedThatRepeatsIt) {
    const Optionen o = optionen({"--games", "5"});
    const Ergebnis a = sim::spiele(o, std::cout);
    Optionen wieder = o;
    wieder.seed = a.seed;
    wieder.jobs = 2;
    gleich(a, sim::spiele(wieder, std::cout));
}

// --- the table and the JSON document -------------------------------------

TEST(Bericht, TableColumnsLineUp) {
    const Optionen o = optionen({"--seats", "CC-C", "--seed", "4", "--games", "25", "--bericht"});
    const Ergebnis e = sim::spiele(o, std::cout);
    std::ostringstream out;
    sim::schreibeTabelle(out, o, e);
    const std::string t = out.str();
    EXPECT_NE(t.find("Ergebnisse aus 25 Spielen (Sitze CC-C"), std::string::npos) << t;
    EXPECT_NE(t.find("4 blau"), std::string::npos) << t;
    EXPECT_EQ(t.find("3 grün"), std::string::npos) << "seat 3 does not play\n" << t;
    EXPECT_NE(t.find(" Freiheitsgraden, p "), std::string::npos) << t;
    // Within each block (lines between blank lines that start a table) every
    // line has the width of its header.
    std::istringstream in(t);
    std::string zeile;
    // Zero means that no table is open; lines are then skipped until the next header sets the
    // width.
    size_t breite = 0;
    int geprueft = 0;
    while (std::getline(in, zeile)) {
        if (zeile.rfind("Sitz ", 0) == 0 || zeile.rfind("Zugfolge ", 0) == 0 || zeile.rfind("Augen ", 0) == 0) {
            breite = sim::textbreite(zeile);
            continue;
        }
        // A blank line, the chi-square line and the "1. bis" line close the block. They are
        // running text, which need not have the width of the table.
        if (zeile.empty() || breite == 0 || zeile.rfind("Chi", 0) == 0 || zeile.rfind("1. bis", 0) == 0) {
            breite = 0;
            continue;
        }
        EXPECT_EQ(sim::textbreite(zeile), breite) << zeile;
        ++geprueft;
    }
    // Three seats, three places in the order of play and two rows under the dice header. The count
    // makes sure that the loop really compared lines and did not skip them all.
    EXPECT_EQ(geprueft, 3 + 3 + 2);
}

TEST(Bericht, JsonHoldsTheResults) {
    const Optionen o = optionen({"--seats", "C-CC", "--seed", "6", "--games", "12", "--json", "-"});
    const Ergebnis e = sim::spiele(o, std::cout);
    std::ostringstream out;
    sim::schreibeJson(out, o, e);
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["format"], 1);
    EXPECT_EQ(j["optionen"]["seed"], 6u);
    // No --start was given, and the document says so with null instead of leaving a number that
    // could pass for a seat.
    EXPECT_TRUE(j["optionen"]["start"].is_null());
    EXPECT_EQ(j["spiele"], 12);
    EXPECT_EQ(j["wuerfe"], e.wuerfe);
    // Only playing seats are listed, so array index and seat number differ: index 2 is seat 4.
    ASSERT_EQ(j["sitze"].size(), 3u);
    EXPECT_EQ(j["sitze"][2]["sitz"], 4);
    EXPECT_EQ(j["sitze"][2]["farbe"], "blau");
    // Three totals tie the parts together: wins add up to the games, faces to the throws, and the
    // histogram to the games again.
    long long siege = 0, augen = 0, spiele = 0;
    for (const auto& s : j["sitze"]) siege += s["siege"].get<long long>();
    for (const auto& a : j["augen"]["anzahl"]) augen += a.get<long long>();
    // Each entry is a pair of throw count and number of games, so the games are at index 1.
    for (const auto& h : j["wurfzahl"]["haeufigkeit"]) spiele += h[1].get<long long>();
    EXPECT_EQ(siege, 12);
    EXPECT_EQ(augen, e.wuerfe);
    EXPECT_EQ(spiele, 12);
    EXPECT_EQ(j["zugfolge"].size(), 3u);
    EXPECT_EQ(j["sitze"][0]["plaetze"].size(), 4u);
    const double p = j["augen"]["p"];
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 1.0);
}

TEST(Bericht, BiasedDiceFailTheTestAndFairOnesPass) {
    // A scripted list of sixes and ones: far from uniform.
    std::string liste = "6";
    // Index 0 and every third one after it adds a one: 67 ones, and 134 sixes with the leading
    // one. Taken whole, the 201 throws expect 33.5 per face and give a statistic of 469, far
    // beyond any usual limit for five degrees of freedom.
    for (int i = 0; i < 200; ++i) liste += i % 3 ? ",6" : ",1";
    const Ergebnis schief = sim::spiele(optionen({"--dice", liste}), std::cout);
    std::ostringstream out;
    sim::schreibeTabelle(out, optionen({"--dice", liste}), schief);
    EXPECT_NE(out.str().find("p < 0,0001"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("nicht gleich verteilt"), std::string::npos);

    // The seed is fixed, so the verdict on the fair dice cannot change from run to run by chance.
    const Optionen fair = optionen({"--seed", "5", "--games", "200"});
    std::ostringstream gut;
    sim::schreibeTabelle(gut, fair, sim::spiele(fair, std::cout));
    EXPECT_NE(gut.str().find("Kein Anzeichen"), std::string::npos) << gut.str();
}

TEST(Fortschritt, LineShowsDoneShareRateAndTimeLeft) {
    // 87,655 games remain at 12,345 a second, about 7.1 seconds; the share of 12.345 percent is
    // shown as 12.
    EXPECT_EQ(sim::fortschrittszeile(12345, 100000, 1.0),
              "12.345 von 100.000 Spielen (12 %), 12.345 Spiele/s, noch etwa 0:07");
    // 1,000 games in 2 seconds are 500 a second; the remaining 9,999,000 take 19,998 seconds,
    // which is 5 hours, 33 minutes and 18 seconds. Hours appear only when they are needed.
    EXPECT_EQ(sim::fortschrittszeile(1000, 10000000, 2.0),
              "1.000 von 10.000.000 Spielen (0 %), 500 Spiele/s, noch etwa 5:33:18");
    // With no game done the rate is 0 and no time left can be worked out, so that part is dropped.
    EXPECT_EQ(sim::fortschrittszeile(0, 10, 1.5), "0 von 10 Spielen (0 %), 0 Spiele/s");
}

// --- the command line ------------------------------------------------------

TEST(Kommandozeile, HelpAndVersionStopReading) {
    std::string fehler;
    // The unknown option after --help would be an error if it were read, so a result at all shows
    // that reading stopped before it.
    EXPECT_TRUE(sim::lies({"--seed", "3", "--help", "--unsinn"}, fehler)->hilfe);
    EXPECT_TRUE(sim::lies({"--version", "--unsinn"}, fehler)->version);
    const std::string h = sim::hilfetext();
    for (const char* o : {"--seats", "--start", "--dice", "--seed", "--games", "--jobs", "--trace", "--bericht",
                          "--json", "--help", "--version"})
        EXPECT_NE(h.find(std::string("\n  ") + o), std::string::npos) << o;
}

struct Zeichen {
    const char* name;
    // A std::string and not a char pointer, because one case holds a NUL byte in the middle and
    // needs its length given.
    std::string roh;
    std::string gezeigt;
};

class Zeigbar : public ::testing::TestWithParam<Zeichen> {};

TEST_P(Zeigbar, EscapesWhatATerminalWouldObey) { EXPECT_EQ(sim::zeigbar(GetParam().roh), GetParam().gezeigt); }

// The backslash is doubled so that a typed backslash and n cannot be confused with a real line
// break, which becomes \n. Among the invalid cases, c0 af is a two-byte form of the slash, ed a0
// 80 encodes the surrogate U+D800, and CutShort lacks its third byte; each of their bad bytes is
// shown separately.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeigbar,
    ::testing::Values(Zeichen{"Plain", "--games", "--games"},
                      Zeichen{"Umlaut", "gr\xc3\xbcn", "gr\xc3\xbcn"},
                      Zeichen{"Emoji", "\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},
                      Zeichen{"Newline", "a\nb", "a\\nb"},
                      Zeichen{"TerminalEscape", "\x1b[2J", "\\x1b[2J"},
                      Zeichen{"Backslash", "a\\nb", "a\\\\nb"},
                      Zeichen{"Delete", "\x7f", "\\x7f"},
                      Zeichen{"Nul", std::string("a\0b", 3), "a\\x00b"},
                      Zeichen{"EightBitCsi", "\xc2\x9b", "\\u009b"},
                      Zeichen{"RightToLeftOverride", "\xe2\x80\xae", "\\u202e"},
                      Zeichen{"LineSeparator", "\xe2\x80\xa8", "\\u2028"},
                      Zeichen{"LoneByte", "\x9b", "\\x9b"},
                      Zeichen{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
                      Zeichen{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      Zeichen{"CutShort", "a\xe2\x80", "a\\xe2\\x80"}),
    [](const auto& i) { return std::string(i.param.name); });

// The raw argument could otherwise set the terminal's title or break the message into two lines.
// The second case also shows that a number followed by other characters is refused as a whole, not
// read as 1.
TEST(Kommandozeile, ErrorShowsArgumentEscapedOnOneLine) {
    std::string fehler;
    EXPECT_FALSE(sim::lies({"--ga\x1b]0;x\x07mes"}, fehler));
    EXPECT_EQ(fehler, "unbekannte Option (--help zeigt alle): --ga\\x1b]0;x\\x07mes");
    EXPECT_FALSE(sim::lies({"--seed", "1\n2"}, fehler));
    EXPECT_EQ(fehler, "--seed nimmt eine Zahl von 0 bis 2^64-1: 1\\n2");
}

}  // namespace
}  // namespace kegelhatz::test
