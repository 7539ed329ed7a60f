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
}  // namespace

uint8_t Spiel::choosepiece() {
    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    const int t = augenzahl;
    const uint64_t eigen = maske[p];
    const uint64_t fremd = (maske[1] | maske[2] | maske[3] | maske[4]) & ~eigen;

    // What each other playing seat's start field is worth to land on or leave:
    // 36 while it has pieces waiting and something to move, else 28.
    int startwert[5] = {0, 0, 0, 0, 0};
    for (uint8_t i = 1; i <= 4; ++i) {
        if (i == p || spieler[i].art > computer) continue;
        const bool ruhig = countreserve(i) == 0 || (allout(i) && lueckenlos(i));
        startwert[i] = ruhig ? 28 : 36;
    }

    for (int k = 1; k <= 4; ++k) sp.figur[k].wert = -100;
    for (int k = 1; k <= 4; ++k) {
        TFigur& fig = sp.figur[k];
        if (fig.beweglich == 0) continue;
        const int neu = fig.neu;
        const int pos = fig.pos;
        int32_t r = fig.weg;

        for (int i = 1; i <= 4; ++i) {
            if (startwert[i] == 0) continue;
            const int s = spieler[i].start;
            if (neu == s) {
                int strafe = startwert[i] == 28 ? 28 : (t == 6 ? 76 : 36);
                if (t == 6) strafe /= 2;
                r -= strafe;
            }
            if (pos == s) r += startwert[i];
        }

        if (fig.weg > 30 && neu < 5) r += 80;

        if (fig.ort == imZiel) r += (neu == 4 || sp.ziel[neu + 1].belegt != 0) ? 24 : 12;

        // Targets ahead: other players' pieces within 24 fields after `neu`.
        int summe = 0;
        for (uint64_t m = fremd; m != 0; m &= m - 1) {
            const int f = std::countr_zero(m);
            int d = f - neu;
            if (d <= 0) d += 40;
            if (d <= 24) summe += (24 - d) / 2;
        }
        if (summe > 0) summe += 4;
        r += summe;

        // Opponents passed, the landing field included.
        const int von = pos == 40 ? 1 : pos + 1;
        const uint64_t weg = von <= neu ? bereich(von, neu) : bereich(von, 40) | bereich(1, neu);
        // At most twelve bits: counting them one by one beats a library
        // popcount on processors without the instruction.
        int n = 0;
        for (uint64_t m = fremd & weg; m != 0; m &= m - 1) ++n;
        if (n > 0) r -= 2 * n + 20;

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

    int32_t best = -100;
    uint8_t wahl = 0;
    for (uint8_t k = 1; k <= 4; ++k) {
        if (sp.figur[k].wert > best && sp.figur[k].beweglich != 0) {
            best = sp.figur[k].wert;
            wahl = k;
        }
    }
    return wahl;
}

}  // namespace kegelhatz
