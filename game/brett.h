// The board's arithmetic, each rule written once: counting on past field 40,
// the steps a piece has travelled, track fields as bits, and the one
// branch-free select the hot rules use.
#pragma once

#include <bit>
#include <cstdint>

namespace kegelhatz {

// The limits of the board, named once. The rules stay four players with four
// pieces each on a 40-field track; packed layouts below and in the engine
// assert that they fit these numbers.
inline constexpr int felder = 40;       // track fields
inline constexpr int figuren = 4;       // pieces per player, slots per house and home
inline constexpr int spielerzahl = 4;   // seats

// Pieces as bits 1..figuren of a small mask (bit k = piece k, bit 0 unused):
// the marks of a throw, the pieces in a house, the home slots filled.
inline constexpr unsigned alleFiguren = ((1u << figuren) - 1) << 1;
// The masks of pieces live in a byte (the house's) and in `unsigned`.
static_assert(figuren + 1 <= 8, "the pieces' masks (bits 1..figuren) must fit a byte");

// x when c holds, else 0. The dice make branches on the board unpredictable;
// in the throw's evaluation a mispredicted branch costs more than the sum it
// would skip, so the hot rules select with this instead.
constexpr int nurWenn(bool c, int x) { return x & -static_cast<int>(c); }

// The field t steps after field f: after 40 comes 1.
constexpr int feldNach(int f, int t) {
    const int d = f + t;
    return d > felder ? d - felder : d;
}

// Whether a piece on field f of a player starting at s enters its home with
// throw t: it reaches or passes its start field from below. (Written with &
// rather than && so the compiler need not branch on the dice.)
constexpr bool gehtInsZiel(int f, int s, int t) { return (f < s) & (f + t >= s); }

// How many bits are set: pieces marked, home slots filled, fields held.
// Baseline x86-64 has no popcount instruction, and there std::popcount
// becomes a library call; this counts the bits in parallel instead (pairs,
// nibbles, bytes, then one multiply sums the bytes).
constexpr int anzahl(uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + ((bits >> 2) & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

// Steps from start field s to field f, 0..39, in the direction of play.
constexpr int schritteVon(int s, int f) { return f - s + nurWenn(f < s, felder); }

// Track fields a..b (1..40, a <= b) as bits 1..40.
static_assert(felder + 1 < 64, "the track fields are bits 1..felder of a 64-bit word");
constexpr uint64_t felderBits(int a, int b) {
    return ((uint64_t{1} << (b + 1)) - 1) & ~((uint64_t{1} << a) - 1);
}

// A piece's place as one number: 0 the house, 1..40 a track field, 41..44
// home slot 1..4. A player's places are bits of one word in the same
// numbering; the house, which holds several pieces, has no bit.
inline constexpr int hausplatz = 0;
constexpr int zielplatz(int q) { return felder + q; }
// The highest place; tables of places have rows of 64, one per bit of a word.
inline constexpr int letzterPlatz = zielplatz(figuren);
static_assert(letzterPlatz < 64, "a player's places (house, track, home slots) are bits of one 64-bit word");
constexpr uint64_t platzBit(int platz) { return (uint64_t{1} << platz) & ~uint64_t{1}; }
inline constexpr uint64_t bahnBits = felderBits(1, felder);

// What a piece adds to its player's position value: -5 in the house, the
// steps travelled on the track from start field s, 50 in the home.
constexpr int platzwert(int s, int platz) {
    return platz == hausplatz ? -5 : platz <= felder ? schritteVon(s, platz) : 50;
}

// Seat p's start field: field 40 for seat 1, each further seat a quarter of
// the track on (10, 20 and 30). Tables worked out in advance have one row
// for each seat.
inline constexpr int startabstand = felder / spielerzahl;
static_assert(felder % spielerzahl == 0, "the seats' start fields lie evenly round the track");
constexpr int startfeld(int p) { return feldNach(felder, (p - 1) * startabstand); }

// The fields held in `bits` (bits 1..40) that lie 1..n steps after field f,
// turned so that bit d-1 stands for the field d steps on (n <= 40).
constexpr uint64_t felderNach(uint64_t bits, int f, int n) {
    const uint64_t ring = bits >> 1;  // bit i-1 = field i
    const uint64_t gedreht = (ring >> f) | (ring << (felder - f));
    return gedreht & ((uint64_t{1} << n) - 1);
}

}  // namespace kegelhatz
