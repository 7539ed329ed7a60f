// What a player weighs before a throw, read from a position: how far each
// piece still has to go, which pieces another seat can hit with its next
// throw and which the seat can hit itself, the nearest other pieces behind
// and ahead, and what a move would lead to. Functions of the position and
// of which seats still throw; nothing here changes the game.
#pragma once

#include <cstdint>
#include <vector>

#include "brett.h"
#include "stellung.h"
#include "wurfbericht.h"
#include "zuege.h"

namespace kegelhatz {
class Spiel;
}

namespace kegelhatz::lage {

// The seats that still throw, as bits (bit p = seat p). A finished seat and
// one nobody plays hit nothing.
using Mitspieler = unsigned;
// Those of a game: every seat that is neither finished nor empty.
Mitspieler mitspieler(const Spiel& s);

// The fields piece k of seat p still has to go to reach its home: on the
// track 40 less the steps travelled, `felder` in the house (it would come
// out onto its start field with the whole way ahead), 0 in the home.
int nochZuGehen(const Stellung& st, uint8_t p, uint8_t k);

// One hit a seat can make with its next throw: its piece `kegel` (standing
// on `von`, hausplatz for the house) with `augen` lands on piece
// `opferKegel` of seat `opfer`, by the single move (zuege.h). A capture is
// compulsory whenever one is possible, so every such move is one the
// thrower may make.
struct Treffer {
    uint8_t taeter = 0;
    uint8_t kegel = 0;
    int von = hausplatz;
    uint8_t augen = 0;
    uint8_t opfer = 0;
    uint8_t opferKegel = 0;
    bool ausDemHaus() const { return von == hausplatz; }
};

// Every hit seat p can make with its next throw, by throw and piece.
std::vector<Treffer> trifft(const Stellung& st, Mitspieler mit, uint8_t p);
// Every hit another seat still throwing can make on seat p's pieces with
// its next throw, seat by seat.
std::vector<Treffer> bedroht(const Stellung& st, Mitspieler mit, uint8_t p);
// Of these, those on piece k of seat p, one for each piece that can hit it,
// the nearest first: the lowest throw, a piece on the track before one
// coming out of the house.
std::vector<Treffer> gefahren(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k);
// The nearest of them; none (taeter 0) when nobody can hit it.
Treffer naechsteGefahr(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k);

// The fields from piece k of seat p (on the track) to the nearest piece of
// another seat behind it and ahead of it on the track, 1..39; 0 where
// there is none, and for a piece not on the track. Only pieces on the same
// way count: one behind whose way round passes k's field before it turns
// into its home, one ahead that k's own way reaches before k's home (a
// piece just past its own start is not "37 behind" a piece it never meets).
struct Abstaende {
    int hinten = 0;
    int vorn = 0;
};
Abstaende naechsteFremde(const Stellung& st, uint8_t p, uint8_t k);

// What moving piece k with the moves `z` of a throw in position st would
// lead to (a piece with a destination there): the capture, every threat
// where it lands, whether it leaves a threat behind, enters the home or frees the
// seat's start field for a piece waiting in the house.
Wurfbericht::Folge folge(const Stellung& st, Mitspieler mit, const Zuege& z, uint8_t k);

}  // namespace kegelhatz::lage
