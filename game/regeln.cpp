// Which pieces may move with the current throw, and where to.
#include <bit>

#include "spiel.h"

namespace kegelhatz {

uint8_t Spiel::countreserve(uint8_t p) const { return imhaus[p]; }

uint8_t Spiel::countsave(uint8_t p) const { return imziel[p]; }

bool Spiel::allout(uint8_t p) const { return imhaus[p] + imziel[p] == 4; }

namespace {
// How many of bits 1..4 are set: home slots and piece marks are kept as such
// bits, and the baseline processor has no popcount instruction.
inline int anzahlBits(unsigned bits) {
    static constexpr uint8_t anzahl[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
    return anzahl[bits >> 1 & 15];
}
}  // namespace

bool Spiel::lueckenlos(uint8_t p) const {
    // The n filled slots must be the innermost ones, 5-n..4.
    const int n = anzahlBits(zielmaske[p]);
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
inline bool insZiel(int f, int s, int t) { return (f < s) & (f + t >= s); }
}  // namespace

// The destination of a piece with throw t for a player starting at s, whose
// own track fields are `eigen`, whose filled home slots are `zm` and whose
// lowest filled slot is L (5 for an empty home); 0 when it may not move.
// Every kind of move is worked out and the one for the piece's place picked
// at the end: the dice make branches unpredictable, and a mispredicted branch
// costs more than the few sums.
static inline int zielVon(int ort, int pos, int t, int s, int L, uint64_t eigen, unsigned zm) {
    // In the house: out onto the start field with a six, unless our own
    // piece stands there.
    const int ausHaus = s & -static_cast<int>((t == 6) & ((eigen >> s & 1) == 0));

    // On the track: into the home when the move reaches or passes the start
    // field from below; no piece in the home is landed on or jumped over, so
    // the slot must lie below the lowest one taken.
    const int h = pos + t - s + 1;
    const int insHeim = h & -static_cast<int>(h < L);
    int d = pos + t;
    d -= (d > 40) * 40;
    const int weiter = d & -static_cast<int>((eigen >> d & 1) == 0);
    const int ins = -static_cast<int>(insZiel(pos, s, t));
    const int aufBahn = (insHeim & ins) | (weiter & ~ins);

    // In the home: only forward into free slots up to slot 4. (The shift is
    // kept in range for track pieces, whose result is not used.)
    const unsigned frei = ((zm >> ((pos + 1) & 7)) & ((1u << t) - 1)) == 0;
    const int imHeim = (pos + t) & -static_cast<int>((pos + t <= 4) & frei);

    const int wahl[4] = {ausHaus, aufBahn, imHeim, 0};
    return wahl[ort < 3 ? ort : 3];
}

bool Spiel::moveable(uint8_t k) {
    const uint8_t p = amzug;
    TFigur& fig = spieler[p].figur[k];
    const unsigned zm = zielmaske[p];
    fig.neu = static_cast<uint8_t>(zielVon(fig.ort, fig.pos, augenzahl, spieler[p].start,
                                           std::countr_zero(zm | 0b100000u), maske[p], zm));
    return fig.neu != 0;
}

void Spiel::setmoveable() {
    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    auto& fig = sp.figur;
    const int s = sp.start;
    const int t = augenzahl;

    const uint8_t reserve = imhaus[p];
    if (t != 6 && reserve + imziel[p] == 4 && lueckenlos(p)) {
        // Nothing on the track and a home without gaps: only a six could
        // bring a piece out.
        for (int k = 1; k <= 4; ++k) fig[k].beweglich = fig[k].neu = 0;
        anzbeweglich = 0;
        marken_ = 0;
        zugOffen_ = false;
        return;
    }

    // The whole evaluation runs on local copies held in registers and is
    // written to the records at the end; the marks are bits 1..4.
    const unsigned zm = zielmaske[p];
    const int L = std::countr_zero(zm | 0b100000u);
    const uint64_t eigen = maske[p];
    const uint64_t fremd = (maske[1] | maske[2] | maske[3] | maske[4]) & ~eigen;
    int ziel[5];
    unsigned marken = 0, imHausBits = 0, insHeimBits = 0, imZielBits = 0;
    for (int k = 1; k <= 4; ++k) {
        const int ort = fig[k].ort;
        const int pos = fig[k].pos;
        ziel[k] = zielVon(ort, pos, t, s, L, eigen, zm);
        marken |= static_cast<unsigned>(ziel[k] != 0) << k;
        imHausBits |= static_cast<unsigned>(ort == imHaus) << k;
        imZielBits |= static_cast<unsigned>(ort == imZiel) << k;
        insHeimBits |= static_cast<unsigned>((ort == aufBahn) & insZiel(pos, s, t)) << k;
    }

    const bool startEigen = (eigen >> s & 1) != 0;
    if (reserve > 0) {
        // A house piece can move only with a six onto a start field that is
        // not our own; then one piece out at a time, the lowest, and coming
        // out is compulsory.
        if (t == 6 && !startEigen) {
            const int erster = std::countr_zero(imHausBits);
            for (int k = erster + 1; k <= 4; ++k)
                if (imHausBits >> k & 1) ziel[k] = 0;
            marken = 1u << erster;
        }
        // Our own piece on the start field must make room while others wait.
        if (startEigen) {
            const unsigned k0 = feld[s].figur;
            if (marken >> k0 & 1) marken = 1u << k0;
        }
    }

    // A possible capture must be made; it looks at destinations, not marks,
    // so it overrides both forced moves above. A move into the home never
    // captures.
    unsigned kandidat = 0, schlaegt = 0;
    for (int k = 1; k <= 4; ++k) {
        kandidat |= static_cast<unsigned>(ziel[k] != 0) << k;
        schlaegt |= static_cast<unsigned>(fremd >> ziel[k] & 1) << k;
    }
    kandidat &= ~imZielBits;
    schlaegt &= kandidat & ~insHeimBits;
    if (schlaegt != 0) marken = (marken & ~kandidat) | schlaegt;

    for (int k = 1; k <= 4; ++k) {
        fig[k].neu = static_cast<uint8_t>(ziel[k]);
        fig[k].beweglich = marken >> k & 1;
    }
    marken_ = marken;
    anzbeweglich = static_cast<uint8_t>(anzahlBits(marken));
    zugOffen_ = anzbeweglich > 0;
    if (anzbeweglich > 0) setWuerfeln(false);
}

}  // namespace kegelhatz
