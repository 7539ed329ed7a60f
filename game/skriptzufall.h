// Scripted random numbers: the dice and draws a test or `--dice` lays down in
// advance. One source for the engine tests, the window tests and the
// simulator.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "zufall.h"

namespace kegelhatz {

class Skriptzufall : public Zufall {
public:
    Skriptzufall() = default;
    // Throws 1..6, in order.
    Skriptzufall(std::initializer_list<int> augen) { wuerfe(augen); }

    // Hands out the queued numbers in order, each taken modulo n. Once they
    // have run out it answers 0 and counts the overdraw, which a test checks.
    uint32_t bis(uint32_t n) override {
        ++gezogen;
        if (werte.empty() || n == 0) {
            ueberzogen += werte.empty();
            return 0;
        }
        const uint32_t v = werte.front();
        werte.pop_front();
        return v % n;
    }
    void neuSaeen() override { ++gesaet; }

    // Queues raw numbers (the starting player's draw, the announced number).
    void zahlen(std::initializer_list<uint32_t> z) { werte.insert(werte.end(), z.begin(), z.end()); }
    // Queues throws 1..6.
    void wuerfe(std::initializer_list<int> augen) {
        for (int t : augen) werte.push_back(static_cast<uint32_t>(t - 1));
    }
    void wuerfe(const std::vector<int>& augen) {
        for (int t : augen) werte.push_back(static_cast<uint32_t>(t - 1));
    }
    bool leer() const { return werte.empty(); }

    std::deque<uint32_t> werte;
    int gezogen = 0;     // numbers asked for
    int gesaet = 0;      // reseeds asked for
    int ueberzogen = 0;  // numbers asked for after the script ran out
};

}  // namespace kegelhatz
