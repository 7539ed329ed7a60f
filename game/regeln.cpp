// Which pieces may move with the current throw, and where to.
#include <bit>

#include "spiel.h"

namespace kegelhatz {

uint8_t Spiel::countreserve(uint8_t p) const { return imhaus[p]; }

uint8_t Spiel::countsave(uint8_t p) const { return imziel[p]; }

bool Spiel::allout(uint8_t p) const { return imhaus[p] + imziel[p] == 4; }

bool Spiel::lueckenlos(uint8_t p) const {
    // The n filled slots must be the innermost ones, 5-n..4.
    static constexpr uint8_t bits[32] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                         1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
    const int n = bits[zielmaske[p] & 31];
    return zielmaske[p] == (0b11110 & ~((1u << (5 - n)) - 1));
}

void Spiel::abgleichen() {
    maske.fill(0);
    for (int i = 1; i <= 40; ++i)
        if (feld[i].besetzt != 0) maske[feld[i].besetzt] |= uint64_t{1} << i;
    for (int p = 1; p <= 4; ++p) {
        zielmaske[p] = imhaus[p] = imziel[p] = 0;
        for (int k = 1; k <= 4; ++k) {
            imhaus[p] += spieler[p].figur[k].ort == imHaus;
            imziel[p] += spieler[p].figur[k].ort == imZiel;
            if (spieler[p].ziel[k].belegt != 0) zielmaske[p] |= 1u << k;
        }
    }
}

namespace {
// Whether a piece on field f of a player starting at s enters the home with t.
inline bool insZiel(int f, int s, int t) { return f < s && f + t >= s; }
}  // namespace

uint8_t Spiel::zielfeld(uint8_t k, int t) const {
    const uint8_t p = amzug;
    const TFigur& fig = spieler[p].figur[k];
    const int s = spieler[p].start;
    switch (fig.ort) {
        case imHaus:
            return t == 6 && feld[s].besetzt != p ? s : 0;
        case aufBahn: {
            const int f = fig.pos;
            if (insZiel(f, s, t)) {
                // No piece in the home is landed on or jumped over: the slot
                // must lie below the lowest one taken.
                const int h = f + t - s + 1;
                const unsigned belegt = zielmaske[p] | 0b100000u;
                return h < std::countr_zero(belegt) ? h : 0;
            }
            const int d = f + t > 40 ? f + t - 40 : f + t;
            return feld[d].besetzt != p ? d : 0;
        }
        case imZiel: {
            const int q = fig.pos;
            if (q > 3 || q + t > 4) return 0;
            const unsigned weg = ((1u << (q + t + 1)) - 1) & ~((1u << (q + 1)) - 1);
            return (zielmaske[p] & weg) == 0 ? q + t : 0;
        }
        default:
            return 0;
    }
}

bool Spiel::moveable(uint8_t k) {
    TFigur& fig = spieler[amzug].figur[k];
    fig.neu = zielfeld(k, augenzahl);
    return fig.neu != 0;
}

void Spiel::setmoveable() {
    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    auto& fig = sp.figur;
    const int s = sp.start;
    const int t = augenzahl;

    const uint8_t reserve = imhaus[p];
    if (reserve == 4 && t != 6) {
        // Everything waits in the house and only a six brings a piece out.
        for (int k = 1; k <= 4; ++k) fig[k].beweglich = fig[k].neu = 0;
        anzbeweglich = 0;
        zugOffen_ = false;
        return;
    }

    for (uint8_t k = 1; k <= 4; ++k) fig[k].beweglich = moveable(k);

    if (reserve > 0) {
        // One piece out at a time: the lowest movable one in the house.
        bool erster = false;
        for (int k = 1; k <= 4; ++k) {
            if (fig[k].ort != imHaus) continue;
            if (erster) {
                fig[k].beweglich = 0;
                fig[k].neu = 0;
            } else if (fig[k].beweglich == 1) {
                erster = true;
            }
        }
        // A six must bring a piece out while the start field is not our own.
        if (t == 6 && feld[s].besetzt != p) {
            for (int k = 1; k <= 4; ++k) fig[k].beweglich = 0;
            for (int k = 1; k <= 4; ++k)
                if (fig[k].ort == imHaus) {
                    fig[k].beweglich = 1;
                    break;
                }
        }
        // Our own piece on the start field must make room while others wait.
        if (feld[s].besetzt == p) {
            const uint8_t k0 = feld[s].figur;
            if (fig[k0].beweglich != 0) {
                for (int k = 1; k <= 4; ++k) fig[k].beweglich = 0;
                fig[k0].beweglich = 1;
            }
        }
    }

    // A possible capture must be made; it looks at destinations, not marks,
    // so it overrides both forced moves above.
    const uint64_t fremd = (maske[1] | maske[2] | maske[3] | maske[4]) & ~maske[p];
    unsigned schlaegt = 0, kandidat = 0;
    for (int k = 1; k <= 4; ++k) {
        const TFigur& f = fig[k];
        if (f.neu == 0 || f.ort == imZiel) continue;
        kandidat |= 1u << k;
        if (f.ort == aufBahn && insZiel(f.pos, s, t)) continue;
        if (fremd >> f.neu & 1) schlaegt |= 1u << k;
    }
    if (schlaegt != 0)
        for (int k = 1; k <= 4; ++k)
            if (kandidat >> k & 1) fig[k].beweglich = (schlaegt >> k) & 1;

    anzbeweglich = static_cast<uint8_t>((fig[1].beweglich != 0) + (fig[2].beweglich != 0) +
                                        (fig[3].beweglich != 0) + (fig[4].beweglich != 0));
    zugOffen_ = anzbeweglich > 0;
    if (anzbeweglich > 0) setWuerfeln(false);
}

}  // namespace kegelhatz
