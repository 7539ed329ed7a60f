// What must hold of a game after every event, whatever the players did: the
// board, the slots, the game's own bookkeeping and the counts agree, and one
// throw moves at most one piece of its thrower.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "spiel.h"

namespace kegelhatz::test {

// Where every piece stands: (ort, pos) for player 1..4, piece 1..4.
struct Stellung {
    std::array<std::array<std::array<uint8_t, 2>, 5>, 5> platz{};
};
Stellung stellungVon(const Spiel& s);

// Checks the state of a set-up game; `gespielt[p]` tells whether seat p
// took part when the game started. Empty when everything holds, else what
// broke. While the finishing message is open the place is not yet
// recorded: `plaetze` false leaves the places out.
QString pruefeSpiel(const Spiel& s, const std::array<bool, 5>& gespielt, bool plaetze = true);

// Compares the places at a throw with later places, before the next throw.
// The thrower may have moved one piece; of the others at most one piece may
// have gone, and then only back into its house, knocked out by that move.
// Empty when that holds. *bewegt (when given) tells whether the thrower moved.
QString pruefeZug(const Stellung& vorher, const Stellung& nachher, uint8_t werfer,
                  bool* bewegt = nullptr);

}  // namespace kegelhatz::test
