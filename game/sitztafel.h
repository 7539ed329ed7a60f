// The four seats as players know them: the colour's word as the tables and
// the start window write it, as speech and the simulator's report say it,
// the stem of its pictures' files, and its two colours. The rules never
// read it; every display takes a seat's words and colours from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "brett.h"

namespace kegelhatz {

struct Sitzfarbe {
    std::string_view gross;   // "GRÜN": the default name and the start and statistics windows' labels
    std::string_view wort;    // "Grün": in speech, after a name that is not the colour
    std::string_view klein;   // "grün": the simulator's report
    std::string_view stamm;   // "gruen": f_gruen.bmp, f_zielgruen.bmp, f_gruenhell.bmp
    // Colours as $00BBGGRR. Green has two: the pieces and the turn display
    // show the darker one (and its name there), the labels beside the seats'
    // rows in the start and statistics windows the brighter one.
    uint32_t figur;
    uint32_t beschriftung;
};

// Seat p (1..spielerzahl) is sitztafel[p - 1].
inline constexpr std::array<Sitzfarbe, spielerzahl> sitztafel = {{
    {"ROT", "Rot", "rot", "rot", 0x000000FF, 0x000000FF},
    {"GELB", "Gelb", "gelb", "gelb", 0x0000FFFF, 0x0000FFFF},
    {"GRÜN", "Grün", "grün", "gruen", 0x00008000, 0x0000FF00},
    {"BLAU", "Blau", "blau", "blau", 0x00FF0000, 0x00FF0000},
}};

constexpr bool vollstaendig(const std::array<Sitzfarbe, spielerzahl>& t) {
    for (const Sitzfarbe& s : t)
        if (s.gross.empty() || s.wort.empty() || s.klein.empty() || s.stamm.empty()) return false;
    return true;
}
static_assert(vollstaendig(sitztafel), "every seat needs its words and its pictures' stem");

constexpr const Sitzfarbe& sitzfarbe(int p) { return sitztafel[static_cast<size_t>(p - 1)]; }

}  // namespace kegelhatz
