// The one move generator: which moves the rules allow a seat with one throw.
// A pure function of the position, the seat and the throw; the throw itself,
// the facts a player asks about (lage.h), the move and the computer opponent
// all read its answer, and nothing else works out a move or a capture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brett.h"

namespace kegelhatz {

class Stellung;

// One seat's piece (seat 0: none).
struct Kegel {
    uint8_t p = 0;
    uint8_t k = 0;
    friend constexpr bool operator==(const Kegel&, const Kegel&) = default;
};

// The answer for seat `spieler` and throw `augen` in one position.
struct Zuege {
    uint8_t spieler = 0;
    uint8_t augen = 0;
    // Where each piece goes by the rules of a single move (out of the house
    // with a six onto a start field the seat does not hold itself, the lowest
    // of several in the house only; round the track onto a field it does not
    // hold; into or inside the home over free slots only), as a place
    // numbered as in brett.h; hausplatz when it cannot move with this throw.
    std::array<uint8_t, figuren + 1> nach{};
    // The piece each of those moves knocks out (only a track field can hold
    // another seat's piece), and the same as bits (bit k = piece k).
    std::array<Kegel, figuren + 1> opfer{};
    unsigned schlaegt = 0;
    // The pieces the rules let move now (bit k = piece k): the single moves
    // above with the forced moves applied in the rules' order (coming out of
    // the house, clearing the own start field while pieces wait, then the
    // capture obligation, which overrides both; a move inside the home stays
    // allowed beside a capture).
    unsigned marken = 0;

    bool darf(int k) const { return (marken >> k & 1) != 0; }
    // Whether none, or more than one, piece may move.
    bool keine() const { return marken == 0; }
    bool mehrere() const { return (marken & (marken - 1)) != 0; }
    int anzahl() const { return kegelhatz::anzahl(marken); }
    // The destination of piece k when the rules let it move now, else
    // hausplatz.
    int ziel(int k) const { return darf(k) ? nach[static_cast<size_t>(k)] : hausplatz; }

    friend bool operator==(const Zuege&, const Zuege&) = default;
};

// The same answer written into z, every field of it: the game keeps its
// throw's answer so, without copying a fresh one over it (on the hot path
// the copy's wide loads would wait for the narrow stores just made).
void zuegeIn(Zuege& z, const Stellung& st, uint8_t p, int t);
inline Zuege zuege(const Stellung& st, uint8_t p, int t) {
    Zuege z;
    zuegeIn(z, st, p, t);
    return z;
}

}  // namespace kegelhatz
