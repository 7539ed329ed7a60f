// The computer opponent. It reads the game through `const Spiel&` and
// changes nothing; the game asks it for a piece when a computer seat has
// more than one to move. Another opponent (another strength, one that knows
// a house rule) is another function of this kind, without touching Spiel.
#pragma once

#include <array>
#include <cstdint>

#include "brett.h"
#include "zuege.h"

namespace kegelhatz {

class Spiel;

// The piece chosen (0: none is marked) and each piece's rating; a piece
// that may not move with this throw reads -100.
struct Gegnerwahl {
    uint8_t figur = 0;
    std::array<int32_t, figuren + 1> wert{};
};

// Rates every piece that the moves `z` (the generator's answer for the
// mover and its throw in this game's position) let move, and picks the
// best, the lower number on a tie. No randomness: the same board and throw
// always give the same piece.
Gegnerwahl computerWahl(const Spiel& spiel, const Zuege& z);

}  // namespace kegelhatz
