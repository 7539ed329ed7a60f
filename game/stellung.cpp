// Where the pieces stand, and everything that follows from it. `setze` is
// the only code that writes the fields' occupancy, the slots' flags and the
// engine's own counts and bit masks.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

namespace {
// Every place's position value for each seat, so that a move looks
// them up instead of branching on where the dice took the piece.
// A value is a byte: the steps on the track at most felder - 1, and the
// home's 50.
static_assert(felder - 1 <= INT8_MAX, "a place's value (the steps travelled) must fit the table's byte");
struct Wertetafel {
    int8_t w[spielerzahl + 1][64];  // rows padded to 64: no multiply to find one
    static_assert(letzterPlatz < 64, "every place needs a column of the value table's rows");
    constexpr Wertetafel() : w{} {
        for (int p = 1; p <= spielerzahl; ++p)
            for (int platz = 0; platz <= letzterPlatz; ++platz)
                w[p][platz] = static_cast<int8_t>(platzwert(startfeld(p), platz));
    }
};
constexpr Wertetafel wertetafel;
}  // namespace

void Spiel::stelle(uint8_t p, uint8_t k, uint8_t ort, uint8_t pos) {
    setze(p, k, platzAus(ort, pos));
}

void Spiel::setze(uint8_t p, uint8_t k, int platz) {
    TSpieler& sp = spieler[p];
    TFigur& fig = sp.figur[k];
    const int alt = platz_[p][k];

    // The engine's own figures. The old place is held and the new one free,
    // so one flip of both bits moves the piece in the place words (the house
    // has no bit).
    platz_[p][k] = static_cast<uint8_t>(platz);
    const uint64_t wechsel = platzBit(alt) ^ platzBit(platz);
    plaetze_[p] ^= wechsel;
    bahn_ ^= wechsel & bahnBits;
    const int8_t* wert = wertetafel.w[p];
    summe_[p] += wert[platz] - wert[alt];
    nurSechs_[p] = allout(p) && lueckenlos(p);  // rarely allout after a move

    // The records, with the engine's house pieces: off the old place ...
    const unsigned bit = 1u << k;
    if (alt == hausplatz) {
        sp.haus[k].belegt = 0;
        imHaus_[p] = static_cast<uint8_t>(imHaus_[p] & ~bit);
    } else if (alt <= felder) {
        feld[alt].besetzt = 0;
        feld[alt].figur = 0;
    } else {
        sp.ziel[alt - felder].belegt = 0;
    }
    // ... and onto the new one. In the house a piece keeps the steps it had.
    if (platz == hausplatz) {
        fig.ort = imHaus;
        fig.pos = 0;
        sp.haus[k].belegt = 1;
        imHaus_[p] = static_cast<uint8_t>(imHaus_[p] | bit);
    } else if (platz <= felder) {
        // The field's two bytes are written apart: side by side GCC joins
        // them into one store, built through a byte on the stack that a wider
        // load then reads back, which stalls every move.
        feld[platz].besetzt = p;
        fig.ort = aufBahn;
        fig.pos = static_cast<uint8_t>(platz);
        fig.weg = static_cast<uint8_t>(wert[platz]);  // on the track: the steps travelled
        feld[platz].figur = k;
    } else {
        fig.ort = imZiel;
        fig.pos = static_cast<uint8_t>(platz - felder);
        fig.weg = 0;
        sp.ziel[platz - felder].belegt = k;
    }
}

}  // namespace kegelhatz
