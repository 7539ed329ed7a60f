// Which pieces may move with the current throw, and where to.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

bool Spiel::lueckenlos(uint8_t p) const {
    // The filled slots must be the innermost ones, q..4: one run of bits up
    // to bit 4, which adding its lowest bit carries over into bit 5.
    const unsigned zm = zielmaske_[p];
    return (zm == 0) | (zm + (zm & (0u - zm)) == 0b100000u);
}

uint8_t Spiel::countreserve(uint8_t p) const { return static_cast<uint8_t>(anzahl(imHaus_[p])); }

uint8_t Spiel::countsave(uint8_t p) const { return static_cast<uint8_t>(anzahl(imZiel_[p])); }

uint8_t Spiel::anzbeweglich() const { return static_cast<uint8_t>(anzahl(marken_)); }

namespace {
// Everything the destination of one piece depends on besides its own place.
struct Lage {
    int t;          // the throw
    int s;          // the mover's start field
    int L;          // the lowest filled home slot, 5 for an empty home
    uint64_t eigen; // the mover's track fields as bits
    unsigned zm;    // the mover's filled home slots as bits
    int ausHaus;    // where a piece in the house goes: the start field, or 0
};

Lage lageFuer(int t, int s, uint64_t eigen, unsigned zm) {
    // Out of the house only with a six, onto a start field our own piece
    // does not hold.
    const int ausHaus = nurWenn((t == 6) & ((eigen >> s & 1) == 0), s);
    return {t, s, std::countr_zero(zm | 0b100000u), eigen, zm, ausHaus};
}

// The destination of a piece on track field pos; 0 when it may not move.
// Into the home when the move reaches or passes the start field from below;
// no piece in the home is landed on or jumped over, so the slot must lie
// below the lowest one taken. Otherwise on round the track, onto any field our
// own piece does not hold. Both are worked out and one picked: the dice make
// a branch between them unpredictable.
inline int zielAufBahn(int pos, const Lage& l) {
    const int h = pos + l.t - l.s + 1;
    const int d = feldNach(pos, l.t);
    const bool insZiel = gehtInsZiel(pos, l.s, l.t);
    return nurWenn(insZiel, nurWenn(h < l.L, h)) | nurWenn(!insZiel, nurWenn((l.eigen >> d & 1) == 0, d));
}

// The destination of a piece in home slot q: only forward into free slots up
// to slot 4.
inline int zielImZiel(int q, const Lage& l) {
    // (The shift is kept in range for pieces elsewhere, whose answer is not used.)
    const bool frei = ((l.zm >> ((q + 1) & 7)) & ((1u << l.t) - 1)) == 0;
    return nurWenn((q + l.t <= 4) & frei, q + l.t);
}

// The destination of a piece at (ort, pos); 0 when it may not move. Every
// kind of move is worked out and the one for the piece's place picked at the
// end: the dice make a branch on the place unpredictable.
inline int zielVon(int ort, int pos, const Lage& l) {
    const int wahl[4] = {l.ausHaus, zielAufBahn(pos, l), zielImZiel(pos, l), 0};
    return wahl[ort < 3 ? ort : 3];
}
}  // namespace

bool Spiel::moveable(uint8_t k) {
    const uint8_t p = amzug;
    TFigur& fig = spieler[p].figur[k];
    const Lage l = lageFuer(augenzahl, spieler[p].start, maske_[p], zielmaske_[p]);
    fig.neu = static_cast<uint8_t>(zielVon(fig.ort, fig.pos, l));
    return fig.neu != 0;
}

void Spiel::setmoveable() {
    const uint8_t p = amzug;
    auto& fig = spieler[p].figur;
    const int s = spieler[p].start;
    const int t = augenzahl;
    marken_ = heimwaerts_ = 0;
    zugOffen_ = false;

    if (t != 6 && allout(p) && lueckenlos(p)) {
        // Nothing on the track and a home without gaps: only a six could
        // bring a piece out.
        for (int k = 1; k <= 4; ++k) fig[k].neu = 0;
        return;
    }

    // 1. Each piece's destination, and which of them would knock out a piece
    // of another player. The evaluation runs on local copies held in
    // registers and is written to the records at the end; marks are bits 1..4.
    const Lage l = lageFuer(t, s, maske_[p], zielmaske_[p]);
    const uint64_t fremd = (maske_[1] | maske_[2] | maske_[3] | maske_[4]) & ~l.eigen;
    const unsigned imHaus = imHaus_[p];
    const unsigned imZiel = imZiel_[p];
    int ziel[5];
    unsigned mitZiel = 0, trifft = 0, heimwaerts = 0;
    for (int k = 1; k <= 4; ++k) {
        const int pos = fig[k].pos;
        ziel[k] = zielVon(fig[k].ort, pos, l);
        mitZiel |= static_cast<unsigned>(ziel[k] != 0) << k;
        trifft |= static_cast<unsigned>(fremd >> ziel[k] & 1) << k;
        heimwaerts |= static_cast<unsigned>(gehtInsZiel(pos, s, t)) << k;
    }
    heimwaerts &= ~(imHaus | imZiel);
    unsigned marken = mitZiel;

    // 2. and 3. One piece out of the house at a time, the lowest, and coming
    // out is compulsory.
    unsigned bleiben = 0;
    if (imHaus != 0 && l.ausHaus != 0) {
        const unsigned erster = imHaus & (0u - imHaus);
        bleiben = imHaus & ~erster;
        for (int k = 1; k <= 4; ++k) ziel[k] = nurWenn((bleiben >> k & 1) == 0, ziel[k]);
        marken = erster;
    }
    // 4. Our own piece on the start field must make room while others wait.
    if (imHaus != 0 && (l.eigen >> s & 1) != 0) {
        const unsigned k0 = feld[s].figur;
        if (marken >> k0 & 1) marken = 1u << k0;
    }

    // 5. A possible capture must be made; it looks at destinations, not
    // marks, so it overrides both forced moves above. A move into the home
    // or inside it never captures. (A piece that stays in the house lost its
    // destination in step 2.)
    const unsigned kandidat = mitZiel & ~bleiben & ~imZiel;
    const unsigned schlaegt = trifft & kandidat & ~heimwaerts;
    if (schlaegt != 0) marken = (marken & ~kandidat) | schlaegt;

    // 6. The answer: destinations in the records, the marks held here.
    for (int k = 1; k <= 4; ++k) fig[k].neu = static_cast<uint8_t>(ziel[k]);
    marken_ = marken;
    heimwaerts_ = heimwaerts;
    zugOffen_ = marken != 0;
    if (zugOffen_) setWuerfeln(false);
}

}  // namespace kegelhatz
