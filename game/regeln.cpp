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
// A piece's place as one number: 0 the house, 1..40 a track field, 41..44
// home slot 1..4. The mover's own places are bits of one word in the same
// numbering (`eigenePlaetze`).
constexpr int platzVon(int ort, int pos) { return pos + nurWenn(ort == imZiel, felder); }

// Places a..b as bits.
constexpr uint64_t plaetze(int a, int b) { return felderBits(a, b); }

// The move a piece can make from one place with one throw: its destination
// (`neu`: a track field, or a home slot when the move enters the home) and
// the places that must hold none of the mover's own pieces for the move to
// be allowed. neu 0: no move, whatever the board.
struct Schritt {
    uint64_t frei = 0;
    uint8_t neu = 0;
    bool insZiel = false;  // a track piece that reaches or passes its start field
};

// The rules of a single piece's move, for the player starting on field s.
constexpr Schritt schrittVon(int s, int t, int platz) {
    Schritt z;
    if (platz == 0) {
        // Out of the house only with a six, onto a start field our own
        // piece does not hold.
        if (t == 6) z = {plaetze(s, s), static_cast<uint8_t>(s), false};
    } else if (platz <= felder) {
        z.insZiel = gehtInsZiel(platz, s, t);
        if (z.insZiel) {
            // Into the home: no piece in the home is landed on or jumped
            // over, so slots 1..h must be free.
            const int h = platz + t - s + 1;
            if (h <= 4) z.neu = static_cast<uint8_t>(h), z.frei = plaetze(felder + 1, felder + h);
        } else {
            // On round the track, onto any field our own piece does not hold.
            const int d = feldNach(platz, t);
            z.neu = static_cast<uint8_t>(d), z.frei = plaetze(d, d);
        }
    } else {
        // Inside the home: only forward into free slots up to slot 4.
        const int q = platz - felder;
        if (q + t <= 4) z.neu = static_cast<uint8_t>(q + t), z.frei = plaetze(felder + q + 1, felder + q + t);
    }
    return z;
}

// Every piece's possible move worked out in advance for each start field,
// throw (0..6) and place, so a throw's evaluation looks each piece up instead
// of working out every kind of move and picking one (the dice make a branch
// on the place unpredictable).
struct Zugtafel {
    Schritt z[4][7][felder + 5];
    constexpr Zugtafel() {
        for (int i = 0; i < 4; ++i)
            for (int t = 0; t <= 6; ++t)
                for (int platz = 0; platz < felder + 5; ++platz) z[i][t][platz] = schrittVon(i == 0 ? felder : 10 * i, t, platz);
    }
    // The row of the player starting on field s (10, 20, 30 or 40) for throw t.
    constexpr const Schritt* zeile(int s, int t) const { return z[s / 10 % 4][t]; }
};
constexpr Zugtafel zugtafel;

// The destination of a move, or 0 when the mover's own pieces block it.
constexpr int zielVon(const Schritt& z, uint64_t eigenePlaetze) {
    return nurWenn((eigenePlaetze & z.frei) == 0, z.neu);
}
}  // namespace

uint64_t Spiel::eigenePlaetze(uint8_t p) const { return maske_[p] | uint64_t{zielmaske_[p]} << felder; }

bool Spiel::moveable(uint8_t k) {
    const uint8_t p = amzug;
    TFigur& fig = spieler[p].figur[k];
    const Schritt& z = zugtafel.zeile(spieler[p].start, augenzahl)[platzVon(fig.ort, fig.pos)];
    fig.neu = static_cast<uint8_t>(zielVon(z, eigenePlaetze(p)));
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
    const Schritt* zeile = zugtafel.zeile(s, t);
    const uint64_t eigen = eigenePlaetze(p);
    const uint64_t fremd = (maske_[1] | maske_[2] | maske_[3] | maske_[4]) & ~maske_[p];
    const unsigned imHaus = imHaus_[p];
    const unsigned imZiel = imZiel_[p];
    const int ausHaus = zielVon(zeile[0], eigen);
    int ziel[5];
    unsigned mitZiel = 0, trifft = 0, heimwaerts = 0;
    for (int k = 1; k <= 4; ++k) {
        const Schritt& z = zeile[platzVon(fig[k].ort, fig[k].pos)];
        ziel[k] = zielVon(z, eigen);
        mitZiel |= static_cast<unsigned>(ziel[k] != 0) << k;
        trifft |= static_cast<unsigned>(fremd >> ziel[k] & 1) << k;
        heimwaerts |= static_cast<unsigned>(z.insZiel) << k;
    }
    unsigned marken = mitZiel;

    // 2. and 3. One piece out of the house at a time, the lowest, and coming
    // out is compulsory.
    unsigned bleiben = 0;
    if (imHaus != 0 && ausHaus != 0) {
        const unsigned erster = imHaus & (0u - imHaus);
        bleiben = imHaus & ~erster;
        for (int k = 1; k <= 4; ++k) ziel[k] = nurWenn((bleiben >> k & 1) == 0, ziel[k]);
        marken = erster;
    }
    // 4. Our own piece on the start field must make room while others wait.
    if (imHaus != 0 && (eigen >> s & 1) != 0) {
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
