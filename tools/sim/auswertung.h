// What a simulator run adds up for its results table, and the few
// statistics the table needs. Everything here is a sum over games, so parts
// played on different threads merge into the same figures in any order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "brett.h"

namespace kegelhatz::sim {

// One row of the table: a seat, or a place in the order of play.
struct Zeile {
    long long spiele = 0;              // finished games this row played in
    std::array<long long, spielerzahl + 1> platz{};  // [1..4]: how often it finished so
    long long gegnerraus = 0;          // opponents' pieces it knocked out
    long long selbstraus = 0;          // own pieces knocked out
    long long sechser = 0;
    long long wuerfe = 0;

    void dazu(const Zeile& z);
};

struct Auswertung {
    long long spiele = 0;  // finished games
    // Every throw, an unfinished scripted game's too: the summary line counts
    // them, and a short biased --dice list must still reach the dice test.
    long long wuerfe = 0;
    std::array<Zeile, spielerzahl + 1> sitz{};          // [1..4]
    std::array<Zeile, spielerzahl + 1> zugfolge{};      // [1..4]: 1 is the starting player
    std::array<long long, spielerzahl + 1> begonnen{};  // [1..4]: games the seat started
    std::array<long long, 7> augen{};     // [1..6]: how often each face came up
    std::vector<long long> wurfzahlen;    // [n]: finished games of n throws

    // One finished game: its seats' rows (spiele 1 where the seat played),
    // who started and how many throws it took.
    void spielDazu(const std::array<Zeile, spielerzahl + 1>& sitze, int starter, long long wurfzahl);
    void dazu(const Auswertung& a);
};

struct Intervall {
    double unten = 0;
    double oben = 0;
};

// The 95 % score interval (Wilson) of a share of treffer in n; n > 0.
Intervall wilson(long long treffer, long long n);

// Pearson's statistic of counts against equal expected counts.
double chiQuadrat(std::span<const long long> anzahl);

// The chance of a chi-square value at least x with the given degrees of
// freedom (the upper tail), in closed form for whole degrees.
double chiQuadratP(double x, int freiheitsgrade);

// The q-quantile (0..1) of the values whose counts haeufigkeit[v] holds,
// interpolated linearly between neighbouring values as numpy's and R's
// default do; the median is q = 0.5. The counts must not all be 0.
double quantil(const std::vector<long long>& haeufigkeit, double q);

}  // namespace kegelhatz::sim
