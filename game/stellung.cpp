// Where the pieces stand, and everything that follows from it. `stelle` is
// the only code that writes the fields' occupancy, the slots' flags and the
// engine's own counts and bit masks.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

void Spiel::stelle(uint8_t p, uint8_t k, uint8_t ort, uint8_t pos) {
    TSpieler& sp = spieler[p];
    TFigur& fig = sp.figur[k];

    // Off its old place.
    switch (fig.ort) {
        case imHaus:
            sp.haus[k].belegt = 0;
            imHaus_[p] = static_cast<uint8_t>(imHaus_[p] & ~(1u << k));
            break;
        case aufBahn:
            feld[fig.pos].besetzt = 0;
            feld[fig.pos].figur = 0;
            maske_[p] &= ~(uint64_t{1} << fig.pos);
            break;
        case imZiel:
            sp.ziel[fig.pos].belegt = 0;
            zielmaske_[p] = static_cast<uint8_t>(zielmaske_[p] & ~(1u << fig.pos));
            imZiel_[p] = static_cast<uint8_t>(imZiel_[p] & ~(1u << k));
            break;
    }

    // Onto the new one.
    fig.ort = ort;
    switch (ort) {
        case imHaus:
            fig.pos = 0;
            sp.haus[k].belegt = 1;
            imHaus_[p] = static_cast<uint8_t>(imHaus_[p] | 1u << k);
            break;
        case aufBahn:
            fig.pos = pos;
            fig.weg = static_cast<uint8_t>(schritteVon(sp.start, pos));
            feld[pos].besetzt = p;
            feld[pos].figur = k;
            maske_[p] |= uint64_t{1} << pos;
            break;
        case imZiel:
            fig.pos = pos;
            fig.weg = 0;
            sp.ziel[pos].belegt = k;
            zielmaske_[p] = static_cast<uint8_t>(zielmaske_[p] | 1u << pos);
            imZiel_[p] = static_cast<uint8_t>(imZiel_[p] | 1u << k);
            break;
    }
}

}  // namespace kegelhatz
