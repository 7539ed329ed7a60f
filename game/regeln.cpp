// The move generator: which pieces of a seat may move with a throw, where
// to, and whom they knock out.
#include "zuege.h"

#include <array>

#include "brett.h"
#include "stellung.h"
#include "vorbedingung.h"

namespace kegelhatz {

namespace {
// Places a..b as bits.
constexpr uint64_t plaetze(int a, int b) { return felderBits(a, b); }

// The move a piece can make from one place with one throw, held in one word
// so that a throw's evaluation loads each piece's move at once:
//   bits 0..44   (0..letzterPlatz) the places that must hold none of the
//                mover's own pieces;
//                a move that cannot be made asks for place 0, which the
//                mover always counts as held (`gehalten`), so it is never free;
//   bits 56..63  the place the piece goes to.
// The place bits are tested against a player's whole place word, so they
// must stay below the destination byte: a longer track or more home slots
// would otherwise read the destination as places held.
inline constexpr int platzStelle = 56;
static_assert(letzterPlatz < platzStelle, "the move word's place bits (0..letzterPlatz) run into its destination byte");
static_assert(letzterPlatz <= UINT8_MAX, "a move's place must fit a byte");
class Schritt {
public:
    constexpr Schritt() = default;
    explicit constexpr Schritt(uint64_t wort) : wort_(wort) {}
    constexpr Schritt(uint64_t frei, int platz) : wort_(frei | static_cast<uint64_t>(platz) << platzStelle) {}
    // Whether the move is allowed while the mover holds the places
    // `gehalten` (bits 1..44, and bit 0 always): its bits above 44 are 0.
    constexpr bool erlaubt(uint64_t gehalten) const { return (wort_ & gehalten) == 0; }
    // Whether it lands on one of the track fields `besetzt` (bits 1..40). A
    // move on the track or out of the house asks for just the field it lands
    // on; one into or inside the home asks only for slots.
    constexpr bool landetAuf(uint64_t besetzt) const { return (wort_ & besetzt) != 0; }
    constexpr uint8_t platz() const { return static_cast<uint8_t>(wort_ >> platzStelle); }
    constexpr uint64_t wort() const { return wort_; }
    // Its destination when c holds, else none: a select of
    // the whole word, as the dice make a branch unpredictable.
    constexpr Schritt nurWenn(bool c) const {
        Schritt z;
        z.wort_ = wort_ & (0 - static_cast<uint64_t>(c));
        return z;
    }

private:
    uint64_t wort_ = 1;  // no move
};

// The places the mover holds, as the move table asks: its own word and
// place 0, which no possible move needs.
constexpr uint64_t gehalten(uint64_t plaetze) { return plaetze | 1; }

// The rules of a single piece's move, for the player starting on field s.
constexpr Schritt schrittVon(int s, int t, int platz) {
    Schritt z;
    if (platz == hausplatz) {
        // Out of the house only with a six, onto a start field our own
        // piece does not hold.
        if (t == 6) z = {plaetze(s, s), s};
    } else if (platz <= felder) {
        if (gehtInsZiel(platz, s, t)) {
            // Into the home: no piece in the home is landed on or jumped
            // over, so slots 1..h must be free.
            const int h = platz + t - s + 1;
            if (h <= figuren) z = {plaetze(zielplatz(1), zielplatz(h)), zielplatz(h)};
        } else {
            // On round the track, onto any field our own piece does not hold.
            const int d = feldNach(platz, t);
            z = {plaetze(d, d), d};
        }
    } else {
        // Inside the home: only forward into free slots up to slot 4.
        const int q = platz - felder;
        if (q + t <= figuren) z = {plaetze(zielplatz(q + 1), zielplatz(q + t)), zielplatz(q + t)};
    }
    return z;
}

// Every piece's possible move worked out in advance for each start field,
// throw (0..6) and place, so a throw's evaluation looks each piece up instead
// of working out every kind of move and picking one (the dice make a branch
// on the place unpredictable).
struct Zugtafel {
    Schritt z[spielerzahl + 1][8][64];  // rows padded to powers of two: no multiply to find one
    static_assert(letzterPlatz < 64, "every place needs a column of the move table's rows");
    constexpr Zugtafel() {
        for (int p = 1; p <= spielerzahl; ++p)
            for (int t = 0; t <= 6; ++t)
                for (int platz = 0; platz <= letzterPlatz; ++platz)
                    z[p][t][platz] = schrittVon(startfeld(p), t, platz);
    }
    // The row of seat p for throw t.
    constexpr const Schritt* zeile(int p, int t) const { return z[p][t]; }
};
constexpr Zugtafel zugtafel;
}  // namespace

void zuegeIn(Zuege& z, const Stellung& st, uint8_t p, int t) {
    KEGELHATZ_VORAUSSETZUNG(p >= 1 && p <= spielerzahl && t >= 1 && t <= 6);
    z = Zuege{};
    z.spieler = p;
    z.augen = static_cast<uint8_t>(t);
    // Nothing on the track and a home without gaps: only a six could bring
    // a piece out.
    if (st.nurSechsHilft(p) && t != 6) return;

    const int s = Stellung::start(p);
    const uint64_t eigen = st.plaetze(p);
    const unsigned imHaus = st.hausfiguren(p);
    const Schritt* zeile = zugtafel.zeile(p, t);

    // 1. One piece out of the house at a time, the lowest: when one can come
    // out, the others stay without a destination.
    const bool rauskommen = (imHaus != 0) & zeile[hausplatz].erlaubt(gehalten(eigen));
    const unsigned erster = imHaus & (0u - imHaus);
    const unsigned bleiben = static_cast<unsigned>(nurWenn(rauskommen, static_cast<int>(imHaus & ~erster)));

    // 2. Each piece's destination by the single move; bits 1..4.
    unsigned mitZiel = 0;
    uint64_t gefragt = 0;  // the places all the moves ask for
    std::array<uint64_t, figuren + 1> wort{};
    for (int k = 1; k <= figuren; ++k) {
        const Schritt moeglich = zeile[st.platz(p, static_cast<uint8_t>(k))];
        const bool frei = moeglich.erlaubt(gehalten(eigen)) & ((~bleiben >> k & 1) != 0);
        const Schritt zug = moeglich.nurWenn(frei);
        z.nach[static_cast<size_t>(k)] = zug.platz();
        wort[static_cast<size_t>(k)] = zug.wort();
        mitZiel |= static_cast<unsigned>(frei) << k;
        gefragt |= zug.wort();
    }
    // Which pieces would knock out a piece of another player (only a track
    // field can hold one), and which. Mostly none does, and then none need
    // be asked.
    const uint64_t fremd = st.bahn() & ~eigen;
    unsigned trifft = 0;
    if (Schritt(gefragt).landetAuf(fremd))
        for (int k = 1; k <= figuren; ++k)
            if (Schritt(wort[static_cast<size_t>(k)]).landetAuf(fremd)) {
                const int nach = z.nach[static_cast<size_t>(k)];
                trifft |= 1u << k;
                z.opfer[static_cast<size_t>(k)] = {st.besetzt(nach), st.figurAuf(nach)};
            }

    // 3. Coming out of the house is compulsory.
    unsigned marken = rauskommen ? erster : mitZiel;

    // 4. Our own piece on the start field must make room while others wait.
    const unsigned k0 = st.figurAuf(s);
    const bool raeumen = (imHaus != 0) & ((eigen >> s & 1) != 0) & ((marken >> k0 & 1) != 0);
    marken = raeumen ? 1u << k0 : marken;

    // 5. A possible capture must be made; it looks at destinations, not
    // marks, so it overrides both forced moves above. A piece inside the
    // home keeps its mark (it never lands on the track, so it captures none).
    if (trifft != 0) {
        unsigned imZiel = 0;
        for (int k = 1; k <= figuren; ++k) imZiel |= static_cast<unsigned>(st.platz(p, static_cast<uint8_t>(k)) > felder) << k;
        marken = (marken & ~(mitZiel & ~imZiel)) | trifft;
    }
    z.marken = marken;
    z.schlaegt = trifft;
}

}  // namespace kegelhatz
