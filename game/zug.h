// A move as it happened, as the reports carry it.
#pragma once

#include <cstdint>

namespace kegelhatz {

// Player p's piece k went from place `von` to place `nach` (places numbered
// as in brett.h: 0 the house, 1..40 a track field, 41..44 a home slot),
// knocking player `opfer`'s piece `opferFigur` back into its house (0:
// nobody).
struct Zug {
    uint8_t p = 0;
    uint8_t k = 0;
    int von = 0;
    int nach = 0;
    uint8_t opfer = 0;
    uint8_t opferFigur = 0;
};

}  // namespace kegelhatz
