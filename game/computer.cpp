// The computer opponent: rates every movable piece of the mover and picks the
// best. No randomness: the same board and throw always give the same piece.
#include <algorithm>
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

        if (fig.weg > 30 && neu < 5) r += 80;

        if (fig.ort == imZiel) r += (neu == 4 || sp.ziel[neu + 1].belegt != 0) ? 24 : 12;

        // Targets ahead: other players' pieces within 24 fields after `neu`.
        int summe = 0;
        for (uint64_t m = fremd; m != 0; m &= m - 1) {
            const int f = std::countr_zero(m);
            int d = f - neu;
            d += (d <= 0) * 40;
            summe += std::max(0, 24 - d) / 2;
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
