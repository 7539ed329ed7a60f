// The command-line simulator: its arguments and its trace.
#include <sstream>

#include "simulator.h"
#include "testspiel.h"

namespace kegelhatz::test {
namespace {

using sim::Optionen;

struct Aufruf {
    const char* name;
    std::vector<std::string> args;
    // Whether lies() must accept the arguments.
    bool gut;
};

class Argumente : public ::testing::TestWithParam<Aufruf> {};

// A rejection must also explain itself, in a message that is not empty and fits on one line.
TEST_P(Argumente, AcceptsOrRejects) {
    std::string fehler;
    const auto o = sim::lies(GetParam().args, fehler);
    EXPECT_EQ(o.has_value(), GetParam().gut) << fehler;
    if (!GetParam().gut) {
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(fehler.find('\n'), std::string::npos) << fehler;
    }
}

// The highest number of games is 2^51 - 1: the case at the top passes and the next number fails.
// 9223372036854775807 still fits a 64-bit signed integer but is over that limit, and one more does
// not even fit. Scripted dice go with a single game only. JSON on standard output excludes the
// trace, while JSON in a file does not. Once --help is read, a bad value after it no longer causes
// a rejection.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Argumente,
    ::testing::Values(Aufruf{"Nothing", {}, true},
                      Aufruf{"Everything", {"--seats", "C-CC", "--start", "3", "--seed", "9", "--games", "5", "--trace"}, true},
                      Aufruf{"Dice", {"--dice", "6,1,2,3,4,5"}, true},
                      Aufruf{"SelfCheck", {"--pruefen", "--games", "3"}, true},
                      Aufruf{"UnknownOption", {"--fast"}, false},
                      Aufruf{"SeatsWithOtherCharacters", {"--seats", "CCMC"}, false},
                      Aufruf{"SeatsTooShort", {"--seats", "CCC"}, false},
                      Aufruf{"NoPlayingSeat", {"--seats", "----"}, false},
                      Aufruf{"StartSeatDoesNotPlay", {"--seats", "C-CC", "--start", "2"}, false},
                      Aufruf{"StartOutOfRange", {"--start", "5"}, false},
                      Aufruf{"ThrowOutOfRange", {"--dice", "1,7"}, false},
                      Aufruf{"ThrowZero", {"--dice", "0"}, false},
                      Aufruf{"EmptyThrow", {"--dice", "1,,2"}, false},
                      Aufruf{"SeedNotANumber", {"--seed", "abc"}, false},
                      Aufruf{"GamesNotANumber", {"--games", "10x"}, false},
                      Aufruf{"GamesZero", {"--games", "0"}, false},
                      Aufruf{"GamesAtTheTop", {"--games", "2251799813685247", "--jobs", "2"}, true},
                      Aufruf{"GamesAboveTheTop", {"--games", "2251799813685248"}, false},
                      Aufruf{"GamesLargestLongLong", {"--games", "9223372036854775807", "--jobs", "2"}, false},
                      Aufruf{"GamesBeyondLongLong", {"--games", "9223372036854775808"}, false},
                      Aufruf{"DiceWithManyGames", {"--dice", "6", "--games", "2"}, false},
                      Aufruf{"MissingValue", {"--seed"}, false},
                      Aufruf{"Report", {"--bericht", "--games", "3"}, true},
                      Aufruf{"JsonFile", {"--json", "aus.json"}, true},
                      Aufruf{"JsonStdoutWithReport", {"--json", "-", "--bericht"}, true},
                      Aufruf{"JsonStdoutWithTrace", {"--json", "-", "--trace"}, false},
                      Aufruf{"JsonFileWithTrace", {"--json", "aus.json", "--trace"}, true},
                      Aufruf{"JsonEmptyName", {"--json", ""}, false},
                      Aufruf{"JsonWithoutName", {"--json"}, false},
                      Aufruf{"Jobs", {"--jobs", "2", "--games", "10"}, true},
                      Aufruf{"JobsZero", {"--jobs", "0"}, false},
                      Aufruf{"JobsTooMany", {"--jobs", "257"}, false},
                      Aufruf{"JobsNotANumber", {"--jobs", "zwei"}, false},
                      Aufruf{"HelpAfterBadValue", {"--games", "7", "--help", "--games", "x"}, true},
                      Aufruf{"Version", {"--version"}, true}),
    NachName());

// Runs the simulator and returns what it writes. The arguments must be ones lies() accepts, since
// the result is dereferenced; a function that returns a value can use EXPECT here but not ASSERT.
std::string lauf(const std::vector<std::string>& args) {
    std::string fehler;
    const auto o = sim::lies(args, fehler);
    EXPECT_TRUE(o.has_value()) << fehler;
    std::ostringstream out;
    sim::spiele(*o, out);
    return out.str();
}

// Each line holds the throw's number, the seat, the throw, the piece moved (0 for none) and the
// places of the sixteen pieces, four per seat. Yellow's 1 moves nothing, its 6 brings piece 1 out
// to field 10, and the extra throw of 4 takes it to 14. Red, with everything in the house, then
// has three tries without a six. The trace stops when the script is used up, with no closing
// statistics.
TEST(Simulator, TraceOfScriptedThrows) {
    const std::string t = lauf({"--seats", "CC--", "--start", "2", "--dice", "1,6,4,2,2,3", "--trace"});
    EXPECT_EQ(t,
              "1 2 1 0 H H H H H H H H H H H H H H H H\n"
              "2 2 6 1 H H H H T10 H H H H H H H H H H H\n"
              "3 2 4 1 H H H H T14 H H H H H H H H H H H\n"
              "4 1 2 0 H H H H T14 H H H H H H H H H H H\n"
              "5 1 2 0 H H H H T14 H H H H H H H H H H H\n"
              "6 1 3 0 H H H H T14 H H H H H H H H H H H\n");
}

// The same seed must give the same text, character for character, and the finished game must close
// with its statistics.
TEST(Simulator, SeededGamesRepeatAndEndWithStatistics) {
    const std::string a = lauf({"--seats", "C-CC", "--seed", "77", "--trace"});
    const std::string b = lauf({"--seats", "C-CC", "--seed", "77", "--trace"});
    EXPECT_EQ(a, b);
    std::istringstream in(a);
    std::string zeile;
    std::vector<std::string> zeilen;
    while (std::getline(in, zeile)) zeilen.push_back(zeile);
    // Must come before the indexing below, because size() is unsigned and subtracting 6 from a
    // smaller value would wrap.
    ASSERT_GE(zeilen.size(), 6u);
    // The last six lines are "ende", one "stat" line for each of the four seats and "wurfzahl", so
    // seat 2 is fourth from the end.
    EXPECT_EQ(zeilen[zeilen.size() - 6], "ende");
    EXPECT_EQ(zeilen[zeilen.size() - 4].rfind("stat 2 0 0 0 0", 0), 0u) << "seat 2 did not play";
    EXPECT_EQ(zeilen.back().rfind("wurfzahl ", 0), 0u);
    int plaetze = 0;
    // Adds 1 for each line that starts with "platz "; three seats play, so three places are
    // expected.
    for (const auto& z : zeilen) plaetze += z.rfind("platz ", 0) == 0;
    EXPECT_EQ(plaetze, 3);
}

TEST(Simulator, SelfCheckFindsNothingInSeededGames) {
    // The same games run with one job and with two, since the outcome must not depend on how the
    // work is split.
    for (const char* jobs : {"1", "2"}) {
        std::string fehler;
        const auto o = sim::lies({"--seats", "CC-C", "--seed", "3", "--games", "300", "--pruefen", "--jobs", jobs}, fehler);
        // ASSERT rather than EXPECT, because the options are dereferenced just below.
        ASSERT_TRUE(o) << fehler;
        std::ostringstream out;
        const auto e = sim::spiele(*o, out);
        EXPECT_EQ(e.fehler, "") << jobs << " jobs";
        // With two jobs this also shows that the partial counts add up to the number asked for.
        EXPECT_EQ(e.spiele, 300) << jobs << " jobs";
    }
}

}  // namespace
}  // namespace kegelhatz::test
