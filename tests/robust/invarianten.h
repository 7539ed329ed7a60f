// What must hold of a game after every event, whatever the players did: the
// engine's own self-check, and that one throw moves at most one piece of its
// thrower.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "spiel.h"

namespace kegelhatz::test {

// Where every piece stands: (ort, pos) for player 1..4, piece 1..4.
struct Standorte {
    std::array<std::array<std::array<uint8_t, 2>, 5>, 5> platz{};
};
Standorte standorteVon(const Spiel& s);

// The state of a game is checked by the engine itself (Spiel::pruefe); this
// is its answer as text, empty when everything holds.
QString pruefeSpiel(const Spiel& s);

// Compares the places at a throw with later places, before the next throw.
// The thrower may have moved one piece; of the others at most one piece may
// have gone, and then only back into its house, knocked out by that move.
// Empty when that holds. *bewegt (when given) tells whether the thrower moved.
QString pruefeZug(const Standorte& vorher, const Standorte& nachher, uint8_t werfer,
                  bool* bewegt = nullptr);

}  // namespace kegelhatz::test
