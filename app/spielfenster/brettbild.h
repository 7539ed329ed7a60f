// The board as a picture: which cell each place is drawn in, what picture
// each cell shows, the trail of a move and the pictures' ids. Window
// business only; the engine knows places (brett.h), never cells or pixels.
// No Qt here, so the geometry is tested without a display.
#pragma once

#include <array>
#include <cstdint>

#include "brett.h"
#include "stellung.h"

namespace kegelhatz {

class Spiel;
struct Zug;

inline constexpr int zellgroesse = 36;  // a board cell's side in pixels
inline constexpr int brettzellen = 11;  // the board's cells across and down

// The board's background.
inline constexpr uint32_t sandfarbe = 0x008CD9F2;

// The ids of the game's pictures (0: none), following one another from the
// limits: the free field, the die's faces, then each seat's piece, empty
// slot and trail mark.
namespace bild {
inline constexpr int wuerfelseiten = 6;
inline constexpr int kein = 0;
inline constexpr int leer = 1;                                                 // a free track field
inline constexpr int wuerfel(int n) { return leer + n; }                       // die faces 1..6
inline constexpr int figur(int p) { return wuerfel(wuerfelseiten) + p; }        // seat p's piece
inline constexpr int ziel(int p) { return figur(spielerzahl) + p; }             // p's empty slot
inline constexpr int spur(int p) { return ziel(spielerzahl) + p; }              // p's trail mark
inline constexpr int anzahl = spur(spielerzahl);
static_assert(leer < wuerfel(1) && wuerfel(wuerfelseiten) < figur(1) && figur(spielerzahl) < ziel(1) &&
                  ziel(spielerzahl) < spur(1),
              "the picture ids' ranges (field, die, pieces, slots, trails) must not overlap");
}  // namespace bild

// The top-left pixel of a board cell.
struct Zelle {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(Zelle, Zelle) = default;
};

// The cells a move's trail covers.
struct Spur {
    int anzahl = 0;
    std::array<Zelle, 8> zelle{};
};

namespace brettbild {

// Track field f (1..40), home slot q (1..4) and house slot k (1..4) of seat p.
Zelle feldzelle(int f);
Zelle zielzelle(int p, int q);
Zelle hauszelle(int p, int k);
// The cell piece k of seat p stands in (a piece in the house in house slot k).
Zelle zelleVon(const Stellung& st, uint8_t p, uint8_t k);
// Seat p's piece a release at pixel (x, y) of the board points at (0: none;
// any slot of the house holds the lowest piece still in it).
uint8_t figurBei(const Stellung& st, uint8_t p, int32_t x, int32_t y);

// The pictures of a track field, a home slot and a house slot at a redraw.
int feldbild(const Stellung& st, int f);
int zielplatzbild(const Stellung& st, uint8_t p, int q);
int hausplatzbild(const Spiel& s, uint8_t p, int k);

// The free cells a move passed over, painted with the mover's trail mark.
Spur spur(const Stellung& nachher, const Zug& zug);

}  // namespace brettbild

}  // namespace kegelhatz
