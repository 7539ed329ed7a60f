// Test fixtures for the engine: a recorder for everything the game asks of
// its window, scripted dice, and a way to put pieces on a board directly.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "spiel.h"

namespace kegelhatz::test {

class Rekorder : public Anzeige {
public:
    void brettZeichnen() override { ++brett; }
    void pfadZeichnen(const Pfad& p) override { pfade.push_back(p); }
    void amzugZeigen() override { ++amzug; }
    void wuerfelZeigen(int t) override { gezeigt.push_back(t); }
    void infoSetzen(std::string_view s) override { info = s; }
    void tippSetzen(std::string_view s) override { tipp = s; }
    void meldung(std::string_view s) override { meldungen.emplace_back(s); }
    bool frage(std::string_view s) override {
        fragen.emplace_back(s);
        return antwort;
    }
    void tonSpielen(int t) override { toene.push_back(t); }
    void spielBeendet(bool statistik) override { beendet.push_back(statistik); }

    int brett = 0;
    int amzug = 0;
    std::vector<Pfad> pfade;
    std::vector<int> gezeigt;
    std::string info, tipp;
    std::vector<std::string> meldungen, fragen;
    bool antwort = true;
    std::vector<int> toene;
    std::vector<bool> beendet;
};

// Hands out the given numbers in order (each taken modulo n); fails the test
// when it runs dry.
class Skript : public Zufall {
public:
    Skript() = default;
    Skript(std::initializer_list<uint32_t> w) : werte(w) {}
    uint32_t bis(uint32_t n) override {
        if (werte.empty()) {
            ADD_FAILURE() << "scripted random numbers ran out";
            return 0;
        }
        const uint32_t v = werte.front();
        werte.pop_front();
        return v % n;
    }
    std::deque<uint32_t> werte;
};

// Throws 1..6 in order.
class Wuerfel : public Skript {
public:
    Wuerfel() = default;
    Wuerfel(std::initializer_list<uint32_t> w) {
        for (uint32_t t : w) werte.push_back(t - 1);
    }
    void dazu(std::initializer_list<uint32_t> w) {
        for (uint32_t t : w) werte.push_back(t - 1);
    }
};

// A game set up with four seats (all computers unless told otherwise),
// player 1 drawn to start; pieces can then be placed by hand.
class Brett : public ::testing::Test {
protected:
    Brett() : spiel(anzeige, zufall) { spiel.setzeWurfquelle(wuerfel); }

    void aufstellen(const char* arten = "CCCC", uint8_t beginner = 1);
    // Puts piece k of player p on a place: ort 0 house, 1 track field pos,
    // 2 home slot pos. Keeps the board, slots, masks and `weg` consistent.
    void stelle(uint8_t p, uint8_t k, uint8_t ort, uint8_t pos = 0);
    // Recomputes the position value of p as the game does after p's move.
    void wertNeu(uint8_t p);
    // Evaluates throw t for the player to move.
    void wirf(int t);
    // Marks (1..4) of the mover's movable pieces, as a string like "1 3".
    std::string markiert() const;
    // Checks that board, slots, masks and pieces agree.
    void pruefeKonsistenz() const;

    Rekorder anzeige;
    Skript zufall;
    Wuerfel wuerfel;
    Spiel spiel;
};

}  // namespace kegelhatz::test
