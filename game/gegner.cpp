// The computer opponent: the rating of a movable piece, term by term, and the
// choice of the best. It sees the game read-only.
#include "gegner.h"

#include <bit>

#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

namespace {
// The rating's weights. A piece's rating is the sum of the terms below; the
// numbers are the game's own and make its character, quirks included.
namespace gewicht {
// Never chosen: what a piece that may not move reads.
constexpr int32_t unbeweglich = -100;
// Another seat's start field: landing there is dangerous while that seat has
// pieces waiting and something to move ("busy"), less so when it is quiet.
constexpr int startfeldBelebt = 36;
constexpr int startfeldRuhig = 28;
// A six makes landing on a busy start field dearer by this, and then the
// whole penalty is halved (76 -> 38, 28 -> 14).
constexpr int startfeldSechs = 40;
// Reaching the home from the last stretch of the way.
constexpr int heimstrecke = 80;
constexpr int heimstreckeAbWeg = 30;  // `weg` must be above this
// A move inside the home: to the innermost slot or up against a piece, or
// leaving a gap.
constexpr int zielGepackt = 24;
constexpr int zielLuecke = 12;
// Targets ahead: other players' pieces within this many fields after the
// destination weigh (reichweite - d) / 2 by distance d; any at all add 4.
constexpr int vorausReichweite = 24;
constexpr int vorausZuschlag = 4;
static_assert(vorausReichweite <= felder, "the targets ahead are looked for within one round");
// Opponents passed: n of them cost 2n + 20.
constexpr int ueberholtGrund = 20;
constexpr int ueberholtJe = 2;
// A capture covered by our own piece just beyond the victim.
constexpr int gedeckt = 40;
// The covering piece is looked for on the next field, and on through the
// fields 1..5, which count as one stretch (a quirk of the old walk).
constexpr int deckungsstrecke = 5;
}  // namespace gewicht

// vorausTafel[g][b]: the summed weights of the pieces at distances 8g+1 ..
// 8g+8 whose bits are set in b. (The last two distances weigh 0 and are not
// looked at.)
static_assert(3 * 8 >= gewicht::vorausReichweite - 2, "three groups of 8 distances must cover the targets ahead");
struct VorausTafel {
    int16_t w[3][256];
    constexpr VorausTafel() : w{} {
        for (int g = 0; g < 3; ++g)
            for (int b = 0; b < 256; ++b)
                for (int i = 0; i < 8; ++i) {
                    const int d = 8 * g + i + 1;
                    if (b >> i & 1) w[g][b] = static_cast<int16_t>(w[g][b] + (gewicht::vorausReichweite - d) / 2);
                }
    }
    constexpr const int16_t* operator[](int g) const { return w[g]; }
};
constexpr VorausTafel vorausTafel;

// The seat whose start field field f is (0: none, also for f = 0 and for a
// home slot's number).
struct Startsitze {
    uint8_t sitz[felder + 1]{};
    constexpr Startsitze() {
        for (int p = 1; p <= spielerzahl; ++p) sitz[startfeld(p)] = static_cast<uint8_t>(p);
    }
};
constexpr Startsitze startsitze;
// A destination is a field or a home slot's number; both index the table.
static_assert(figuren <= felder, "a home slot's number must be a valid index of the start seats");

// What seat o's start field costs the mover of `z` to land on (landen) or
// earns it to leave: 0 for the mover's own and a seat that does not play.
int startfeldWert(const Spiel& s, const Zuege& z, uint8_t o, bool landen) {
    using namespace gewicht;
    if (o == z.spieler || s.spieler(o).art > computer) return 0;
    // Quiet: nobody waiting in the house, or nothing on the track and a home
    // without gaps (it can only hope for a six).
    const bool ruhig = (s.stellung().hausfiguren(o) == 0) | s.stellung().nurSechsHilft(o);
    if (ruhig) return landen && z.augen == 6 ? startfeldRuhig / 2 : startfeldRuhig;
    if (!landen) return startfeldBelebt;
    return z.augen == 6 ? (startfeldBelebt + startfeldSechs) / 2 : startfeldBelebt;
}

// The rating of the mover's piece k, moving to its destination in `z`, with
// the other players' track fields `fremd`.
int32_t bewerte(const Spiel& s, const Zuege& z, uint8_t k, uint64_t fremd) {
    using namespace gewicht;
    const uint8_t p = z.spieler;
    const Stellung& st = s.stellung();
    const Figur& fig = st.figur(p, k);
    const uint64_t eigen = st.plaetze(p);
    // The rating has always read a place as one plain number: 0 the house, a
    // track field, or for a home slot the slot's number 1..4, as if it were
    // field 1..4. Its terms below keep that reading of where the piece
    // stands (`pos`) and goes (`neu`); it makes the opponent's character,
    // quirks included.
    auto alsZahl = [](int platz) { return platz > felder ? platz - felder : platz; };
    const int neu = alsZahl(z.nach[k]);
    const int pos = alsZahl(st.platz(p, k));

    // Progress: the steps the piece has travelled (for a piece in the house,
    // what it had when it was knocked out).
    int32_t r = fig.weg;

    // Landing on another seat's start field costs; leaving one earns. (A
    // home slot's number is no start field.)
    if (const uint8_t o = startsitze.sitz[neu]) r -= startfeldWert(s, z, o, true);
    if (const uint8_t o = startsitze.sitz[pos]) r += startfeldWert(s, z, o, false);

    // Home stretch: far along and a destination numbered 1..4, which is
    // every move into the home (and a yellow piece moving on to fields 1..4).
    r += nurWenn((fig.weg > heimstreckeAbWeg) & (neu <= figuren), heimstrecke);

    // Home packing, for a move inside the home: to slot 4 or up against a
    // piece is tidy, leaving a gap less so. (The shift is kept in range for
    // the other moves, whose result is not used.)
    const bool gepackt = (neu == figuren) | ((st.zielslots(p) >> ((neu + 1) & 7) & 1) != 0);
    r += nurWenn(fig.ort == imZiel, zielLuecke + nurWenn(gepackt, zielGepackt - zielLuecke));

    // Targets ahead: other players' pieces on the 24 fields after `neu` (also
    // when `neu` is a home slot), weighing (24 - d) / 2 by distance d, so 11,
    // 11, 10, 10, ... 0, 0. The weights of each group of 8 distances are
    // summed in advance for every pattern of pieces (the last two weigh 0).
    const uint64_t vorn = felderNach(fremd, neu, vorausReichweite - 2);
    const int voraus = vorausTafel[0][vorn & 0xFF] + vorausTafel[1][vorn >> 8 & 0xFF] +
                       vorausTafel[2][vorn >> 16 & 0xFF];
    r += voraus + nurWenn(voraus > 0, vorausZuschlag);

    // Opponents passed: other players' pieces from the field after `pos` up to
    // and including field `neu`, round past 40 where the walk wraps. (`neu`
    // never equals `pos`, so that is 1..40 fields.)
    const int strecke = neu - pos + nurWenn(neu < pos, felder);
    const int n = anzahl(felderNach(fremd, pos, strecke));
    r -= nurWenn(n > 0, ueberholtJe * n + ueberholtGrund);

    // A capture on field `neu` (also taken for a home slot's number): the
    // victim's progress and its owner's standing, and more when our own
    // piece stands just beyond to cover the landing.
    if (fremd >> neu & 1) {
        const uint8_t o = st.besetzt(neu);
        r += st.figur(o, st.figurAuf(neu)).weg + s.spieler(o).wert;
        bool deckung = false;
        int f = neu;
        do {
            f = feldNach(f, 1);
            deckung |= (eigen >> f & 1) != 0;
        } while (f < deckungsstrecke);
        r += nurWenn(deckung, gedeckt);
    }
    return r;
}

}  // namespace

Gegnerwahl computerWahl(const Spiel& s, const Zuege& z) {
    const uint64_t fremd = s.stellung().bahn() & ~s.stellung().plaetze(z.spieler);
    Gegnerwahl w;
    w.wert.fill(gewicht::unbeweglich);

    // The marked pieces rated in the order of their numbers: a later piece
    // must be strictly better, so equal ratings go to the lower number. A
    // piece that may not move reads -100 and is never taken.
    int32_t best = gewicht::unbeweglich;
    for (unsigned m = z.marken; m != 0; m &= m - 1) {
        const auto k = static_cast<uint8_t>(std::countr_zero(m));
        const int32_t r = w.wert[k] = bewerte(s, z, k, fremd);
        const bool besser = r > best;
        best = besser ? r : best;
        w.figur = besser ? k : w.figur;
    }
    return w;
}

}  // namespace kegelhatz
