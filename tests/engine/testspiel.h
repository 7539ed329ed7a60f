// The engine tests' toolkit: a recorder for everything the game asks of its
// window, scripted dice, a game set up from a string of seats, and the
// engine's own self-check as the one consistency check.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "skriptzufall.h"
#include "spiel.h"
#include "wurfbericht.h"

namespace kegelhatz::test {

class Rekorder : public Anzeige {
public:
    void berichtet(const Wurfbericht& b) override {
        berichte.push_back(b);
        if (b.rang != 0) fertige.push_back(b);
        // "Play on?" is answered from inside the report, as the window does;
        // the game must hold its self-check while the question waits.
        if (b.weiter == Wurfbericht::Weiter::frage && spiel) {
            befundBeiFrage = spiel->pruefe();
            spiel->weiterspielen(antwort);
        }
    }
    void spielBeendet(bool statistik) override {
        beendet.push_back(statistik);
        beendetNach.push_back(berichte.size());
    }

    const Wurfbericht& letzter() const { return berichte.back(); }
    // The throws and the moves reported, in order.
    std::vector<int> augen() const {
        std::vector<int> a;
        for (const Wurfbericht& b : berichte)
            if (b.anlass == Wurfbericht::wurf) a.push_back(b.augen);
        return a;
    }
    std::vector<Zug> zuege() const {
        std::vector<Zug> z;
        for (const Wurfbericht& b : berichte)
            if (b.gezogen) z.push_back(b.zug);
        return z;
    }

    std::vector<Wurfbericht> berichte;
    // The finishers' reports, and the answer to "play on?" given to `spiel`
    // (none without it).
    std::vector<Wurfbericht> fertige;
    bool antwort = true;
    Spiel* spiel = nullptr;
    // What the self-check found while "play on?" waited (nothing: it held).
    std::optional<std::string> befundBeiFrage;
    // Each end of a game, and how many reports had come before it.
    std::vector<bool> beendet;
    std::vector<size_t> beendetNach;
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
    Brett() : spiel(anzeige, zufall) {
        spiel.setzeWurfquelle(wuerfel);
        anzeige.spiel = &spiel;
    }
    // Every script must have lasted.
    void TearDown() override {
        EXPECT_EQ(zufall.ueberzogen, 0) << "scripted draws ran out";
        EXPECT_EQ(wuerfel.ueberzogen, 0) << "scripted throws ran out";
    }

    void aufstellen(const char* arten = "CCCC", uint8_t beginner = 1);
    // The game set up (red drawn to begin), then put in the position of the
    // line, which must be one; the recorder keeps the reports from then on.
    void stelle(std::string_view zeile);
    // What throw t would let the player to move do (nothing changes).
    void wirf(int t) { zuege = spiel.zuegeMit(t); }
    // Throws t as the throw button does and, when the mover must choose,
    // chooses piece k; piece k must be the one that moved.
    void zug(int t, uint8_t k);
    // Marks (1..4) of the movable pieces of z, as a string like "1 3".
    static std::string markiert(const Zuege& z);

    Zuege zuege;
    Rekorder anzeige;
    Skriptzufall zufall;
    Skriptzufall wuerfel;
    Spiel spiel;
};

inline const std::array<std::string, 4> farbnamen{"ROT", "GELB", "GRÜN", "BLAU"};

}  // namespace kegelhatz::test
