// The computer opponent: rates every movable piece of the mover and picks the
// best. No randomness: the same board and throw always give the same piece.
#include <bit>

#include "spiel.h"

namespace kegelhatz {

namespace {
// Track fields a..b (1..40, a <= b) as bits.
constexpr uint64_t bereich(int a, int b) {
    return ((uint64_t{1} << (b + 1)) - 1) & ~((uint64_t{1} << a) - 1);
}
inline int naechstes(int f) { return f == 40 ? 1 : f + 1; }
// Set bits, without the popcount instruction the baseline processor lacks.
inline int zaehle(uint64_t x) {
    x = x - (x >> 1 & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + (x >> 2 & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
}  // namespace

uint8_t Spiel::choosepiece() {
    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    const int t = augenzahl;
    const uint64_t eigen = maske[p];
    const uint64_t fremd = (maske[1] | maske[2] | maske[3] | maske[4]) & ~eigen;
    const unsigned zm = zielmaske[p];

    // What each other playing seat's start field costs to land on and earns
    // to leave: 36 while it has pieces waiting and something to move, else
    // 28; landing with a six costs 76 or 28, halved. A seat that does not
    // play, and the mover's own, count 0.
    int startfeld[4], strafe[4], bonus[4];
    for (int i = 1; i <= 4; ++i) {
        const bool zaehlt = (i != p) & (spieler[i].art <= computer);
        const bool ruhig = (imhaus[i] == 0) | (allout(static_cast<uint8_t>(i)) & lueckenlos(static_cast<uint8_t>(i)));
        const int wert = 36 - 8 * ruhig;
        const int s6 = 76 - 48 * ruhig;
        startfeld[i - 1] = spieler[i].start;
        bonus[i - 1] = wert & -static_cast<int>(zaehlt);
        strafe[i - 1] = (t == 6 ? s6 / 2 : wert) & -static_cast<int>(zaehlt);
    }

    for (int k = 1; k <= 4; ++k) sp.figur[k].wert = -100;
    for (unsigned m = marken_; m != 0; m &= m - 1) {
        TFigur& fig = sp.figur[std::countr_zero(m)];
        const int neu = fig.neu;
        const int pos = fig.pos;
        int32_t r = fig.weg;

        for (int i = 0; i < 4; ++i) {
            r -= strafe[i] & -static_cast<int>(neu == startfeld[i]);
            r += bonus[i] & -static_cast<int>(pos == startfeld[i]);
        }

        // Home stretch, and the packing of the home for a move inside it (the
        // shift is kept in range for moves on the track, whose result is unused).
        r += 80 & -static_cast<int>((fig.weg > 30) & (neu < 5));
        const bool gepackt = (neu == 4) | ((zm >> ((neu + 1) & 7) & 1) != 0);
        r += (12 + 12 * gepackt) & -static_cast<int>(fig.ort == imZiel);

        // Targets ahead: other players' pieces within 24 fields after `neu`,
        // weighing 11, 11, 10, 10, ... 0, 0 by distance. The ring of fields
        // is turned so that bit d-1 is the field at distance d, then the
        // pieces are counted in pairs of distances.
        const uint64_t ring = fremd >> 1;
        const uint64_t vorn = ((ring >> neu) | (ring << (40 - neu))) & ((uint64_t{1} << 22) - 1);
        const uint64_t paare = (vorn & 0x155555) + (vorn >> 1 & 0x155555);
        int summe = 0;
        for (int j = 0; j < 11; ++j) summe += (11 - j) * static_cast<int>(paare >> (2 * j) & 3);
        summe += 4 & -static_cast<int>(summe > 0);
        r += summe;

        // Opponents passed, the landing field included.
        const int von = pos == 40 ? 1 : pos + 1;
        const uint64_t rum = (bereich(von, 40) | bereich(1, neu)) & -static_cast<uint64_t>(von > neu);
        const int n = zaehle(fremd & (bereich(von, neu) | rum));
        r -= (2 * n + 20) & -static_cast<int>(n > 0);

        // A capture: the victim's progress, its owner's standing, and a bonus
        // when our own piece stands just behind to cover it.
        if (fremd >> neu & 1) {
            const TSpieler& o = spieler[feld[neu].besetzt];
            r += o.figur[feld[neu].figur].weg + o.wert;
            bool gedeckt = false;
            int f = neu;
            do {
                f = naechstes(f);
                gedeckt |= (eigen >> f & 1) != 0;
            } while (f < 5);
            if (gedeckt) r += 40;
        }
        fig.wert = r;
    }

    // A later piece must be strictly better: equal ratings go to the lower
    // number. A piece that may not move reads -100 and is never taken.
    int32_t best = -100;
    uint8_t wahl = 0;
    for (uint8_t k = 1; k <= 4; ++k) {
        const int32_t w = sp.figur[k].wert;
        const bool besser = (w > best) & (sp.figur[k].beweglich != 0);
        best = besser ? w : best;
        wahl = besser ? k : wahl;
    }
    return wahl;
}

}  // namespace kegelhatz
