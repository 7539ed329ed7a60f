// The engine tests' toolkit: a recorder for everything the game asks of its
// window, scripted dice, a game set up from a string of seats, and the
// engine's own self-check as the one consistency check.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "skriptzufall.h"
#include "spiel.h"

namespace kegelhatz::test {

class Rekorder : public Anzeige {
public:
    void brettZeichnen() override { ++brett; }
    void pfadZeichnen(const Pfad& p) override { pfade.push_back(p); }
    void gezogen(const Zug& z) override { zuege.push_back(z); }
    void berichtet(const Wurfbericht& b) override {
        berichte.push_back(b);
        if (b.anlass == Wurfbericht::beginn) {
            brettVorBeginn = brett;
            amzugVorBeginn = amzug;
        }
    }
    void amzugZeigen() override { ++amzug; }
    void wuerfelZeigen(int t) override { gezeigt.push_back(t); }
    void infoSetzen(std::string_view s) override { info = s; }
    void tippSetzen(std::string_view s) override { tipp = s; }
    bool weiterspielen(const Wurfbericht& b) override {
        fertige.push_back(b);
        return antwort;
    }
    void tonSpielen(int t) override { toene.push_back(t); }
    void wuerfelnGeaendert(bool) override {}
    void timerGeaendert(bool) override {}
    void spielBeendet(bool statistik) override { beendet.push_back(statistik); }

    int brett = 0;
    int amzug = 0;
    // How often board and turn had been drawn when the game's start was
    // reported.
    int brettVorBeginn = -1;
    int amzugVorBeginn = -1;
    std::vector<Pfad> pfade;
    std::vector<Zug> zuege;
    std::vector<Wurfbericht> berichte;
    std::vector<int> gezeigt;
    std::string info, tipp;
    // The finishers' reports, as the question whether to play on had them;
    // `antwort` is the answer.
    std::vector<Wurfbericht> fertige;
    bool antwort = true;
    std::vector<int> toene;
    std::vector<bool> beendet;
};

// Passes when the game's self-check finds nothing, else names what broke.
::testing::AssertionResult stimmig(const Spiel& s);

namespace {
// A table row prints as its name in GoogleTest's messages, not as bytes.
// (Declared in the test files' own unnamed namespace, where their rows live,
// so GoogleTest finds it.)
template <class Zeile>
    requires requires(const Zeile& z) { std::string_view(z.name); }
void PrintTo(const Zeile& zeile, std::ostream* os) {
    *os << zeile.name;
}
}  // namespace

// GoogleTest names each row of a table after its `name`, so a failure and
// `ctest -N` read Faelle/Zugregeln.MarksAndDestinations/OwnStartFieldMustBeCleared.
struct NachName {
    template <class Zeile>
    std::string operator()(const ::testing::TestParamInfo<Zeile>& info) const {
        return info.param.name;
    }
};

// A game set up with four seats (all computers unless told otherwise),
// player 1 drawn to start; a position is then set up from a line of the
// engine's notation (notation.cpp), such as "C:12,20,H,H/C:H,H,H,H/-/- 1 1 0".
class Brett : public ::testing::Test {
protected:
    Brett() : spiel(anzeige, zufall) { spiel.setzeWurfquelle(wuerfel); }
    // Every script must have lasted.
    void TearDown() override {
        EXPECT_EQ(zufall.ueberzogen, 0) << "scripted draws ran out";
        EXPECT_EQ(wuerfel.ueberzogen, 0) << "scripted throws ran out";
    }

    void aufstellen(const char* arten = "CCCC", uint8_t beginner = 1);
    // The game set up (red drawn to begin), then put in the position of the
    // line, which must be one.
    void stelle(std::string_view zeile);
    // Evaluates throw t for the player to move.
    void wirf(int t) { spiel.wurfAuswerten(t); }
    // Throws t as the throw button does and, when the mover must choose,
    // chooses piece k; piece k must be the one that moved.
    void zug(int t, uint8_t k);
    // Marks (1..4) of the mover's movable pieces, as a string like "1 3".
    std::string markiert() const;

    Rekorder anzeige;
    Skriptzufall zufall;
    Skriptzufall wuerfel;
    Spiel spiel;
};

inline const std::array<std::string, 4> farbnamen{"ROT", "GELB", "GRÜN", "BLAU"};

}  // namespace kegelhatz::test
