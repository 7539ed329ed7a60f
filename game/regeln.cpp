// Which pieces may move with the current throw, and where to.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

bool Spiel::lueckenlos(uint8_t p) const {
    // The n filled slots must be the innermost ones, 5-n..4.
    const int n = anzahl(zielmaske_[p]);
    return zielmaske_[p] == (0b11110 & ~((1u << (5 - n)) - 1));
}

uint8_t Spiel::anzbeweglich() const { return static_cast<uint8_t>(anzahl(marken_)); }

namespace {
// Everything the destination of one piece depends on besides its own place.
struct Lage {
    int t;          // the throw
    int s;          // the mover's start field
    int L;          // the lowest filled home slot, 5 for an empty home
    uint64_t eigen; // the mover's track fields as bits
    unsigned zm;    // the mover's filled home slots as bits
};

// The destination of a piece at (ort, pos); 0 when it may not move. Every
// kind of move is worked out and the one for the piece's place picked at the
// end: the dice make a branch on the place unpredictable.
inline int zielVon(int ort, int pos, const Lage& l) {
    // In the house: out onto the start field with a six, unless our own
    // piece stands there.
    const int ausHaus = nurWenn((l.t == 6) & ((l.eigen >> l.s & 1) == 0), l.s);

    // On the track: into the home when the move reaches or passes the start
    // field from below; no piece in the home is landed on or jumped over, so
    // the slot must lie below the lowest one taken. Otherwise on round the
    // track, onto any field our own piece does not hold.
    const int h = pos + l.t - l.s + 1;
    const int d = feldNach(pos, l.t);
    const bool insZiel = gehtInsZiel(pos, l.s, l.t);
    const int aufBahn =
        nurWenn(insZiel, nurWenn(h < l.L, h)) | nurWenn(!insZiel, nurWenn((l.eigen >> d & 1) == 0, d));

    // In the home: only forward into free slots up to slot 4. (The shift is
    // kept in range for track pieces, whose result is not used.)
    const bool frei = ((l.zm >> ((pos + 1) & 7)) & ((1u << l.t) - 1)) == 0;
    const int imHeim = nurWenn((pos + l.t <= 4) & frei, pos + l.t);

    const int wahl[4] = {ausHaus, aufBahn, imHeim, 0};
    return wahl[ort < 3 ? ort : 3];
}
}  // namespace

bool Spiel::moveable(uint8_t k) {
    const uint8_t p = amzug;
    TFigur& fig = spieler[p].figur[k];
    const unsigned zm = zielmaske_[p];
    const Lage l{augenzahl, spieler[p].start, std::countr_zero(zm | 0b100000u), maske_[p], zm};
    fig.neu = static_cast<uint8_t>(zielVon(fig.ort, fig.pos, l));
    return fig.neu != 0;
}

void Spiel::setmoveable() {
    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    auto& fig = sp.figur;
    const int s = sp.start;
    const int t = augenzahl;
    marken_ = heimwaerts_ = 0;
    zugOffen_ = false;

    const uint8_t reserve = imhaus_[p];
    if (t != 6 && allout(p) && lueckenlos(p)) {
        // Nothing on the track and a home without gaps: only a six could
        // bring a piece out.
        for (int k = 1; k <= 4; ++k) fig[k].neu = 0;
        return;
    }

    // 1. Each piece's destination. The evaluation runs on local copies held
    // in registers and is written to the records at the end; the marks are
    // bits 1..4.
    const unsigned zm = zielmaske_[p];
    const Lage l{t, s, std::countr_zero(zm | 0b100000u), maske_[p], zm};
    const uint64_t fremd = (maske_[1] | maske_[2] | maske_[3] | maske_[4]) & ~l.eigen;
    int ziel[5];
    unsigned marken = 0, imHausBits = 0, heimwaerts = 0, imZielBits = 0;
    for (int k = 1; k <= 4; ++k) {
        const int ort = fig[k].ort;
        const int pos = fig[k].pos;
        ziel[k] = zielVon(ort, pos, l);
        marken |= static_cast<unsigned>(ziel[k] != 0) << k;
        imHausBits |= static_cast<unsigned>(ort == imHaus) << k;
        imZielBits |= static_cast<unsigned>(ort == imZiel) << k;
        heimwaerts |= static_cast<unsigned>((ort == aufBahn) & gehtInsZiel(pos, s, t)) << k;
    }

    const bool startEigen = (l.eigen >> s & 1) != 0;
    if (reserve > 0) {
        // 2. and 3. A house piece can move only with a six onto a start
        // field that is not our own; then one piece out at a time, the
        // lowest, and coming out is compulsory.
        if (t == 6 && !startEigen) {
            const int erster = std::countr_zero(imHausBits);
            for (int k = erster + 1; k <= 4; ++k)
                if (imHausBits >> k & 1) ziel[k] = 0;
            marken = 1u << erster;
        }
        // 4. Our own piece on the start field must make room while others wait.
        if (startEigen) {
            const unsigned k0 = feld[s].figur;
            if (marken >> k0 & 1) marken = 1u << k0;
        }
    }

    // 5. A possible capture must be made; it looks at destinations, not
    // marks, so it overrides both forced moves above. A move into the home
    // never captures.
    unsigned kandidat = 0, schlaegt = 0;
    for (int k = 1; k <= 4; ++k) {
        kandidat |= static_cast<unsigned>(ziel[k] != 0) << k;
        schlaegt |= static_cast<unsigned>(fremd >> ziel[k] & 1) << k;
    }
    kandidat &= ~imZielBits;
    schlaegt &= kandidat & ~heimwaerts;
    if (schlaegt != 0) marken = (marken & ~kandidat) | schlaegt;

    // 6. The answer: destinations in the records, the marks held here.
    for (int k = 1; k <= 4; ++k) fig[k].neu = static_cast<uint8_t>(ziel[k]);
    marken_ = marken;
    heimwaerts_ = heimwaerts;
    zugOffen_ = marken != 0;
    if (zugOffen_) setWuerfeln(false);
}

}  // namespace kegelhatz
