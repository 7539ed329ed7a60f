/*
 * Answers who can hit whom with one throw by asking the move generator for throws 1 to 6, so the
 * capture rules are not repeated here. The hits flow through a chain: `trifft` lists one seat's,
 * `bedroht` joins those of the other seats, `gefahren` keeps and sorts the ones on a single piece,
 * and `naechsteGefahr` takes the first. `folge` runs that chain on the position as it stands and
 * on a copy with the move made, and compares the two. Nothing is kept between calls.
 */
#include "lage.h"

#include <algorithm>

#include "spiel.h"

namespace kegelhatz::lage {

namespace {

bool spielt(Mitspieler mit, int p) { return (mit >> p & 1) != 0; }

}  // namespace

// Bit 0 stays clear because seats count from 1: seats 1 and 3 playing give binary 1010.
Mitspieler mitspieler(const Spiel& s) {
    Mitspieler mit = 0;
    for (int p = 1; p <= spielerzahl; ++p) mit |= static_cast<unsigned>(s.spieler(p).art != keiner) << p;
    return mit;
}

// A piece of seat 2 (start 10) on field 5 has travelled 35 steps, so 5 remain.
int nochZuGehen(const Stellung& st, uint8_t p, uint8_t k) {
    const Figur& f = st.figur(p, k);
    if (f.ort == imZiel) return 0;
    if (f.ort == imHaus) return felder;
    return felder - st.schritte(p, k);
}

std::vector<Treffer> trifft(const Stellung& st, Mitspieler mit, uint8_t p) {
    std::vector<Treffer> alle;
    // A seat that no longer throws yields an empty list here, so `bedroht` can ask every other
    // seat unchecked.
    if (!spielt(mit, p)) return alle;
    for (int t = 1; t <= 6; ++t) {
        const Zuege z = zuege(st, p, t);
        for (uint8_t k = 1; k <= figuren; ++k)
            if (const Kegel o = z.opfer[k]; o.p != 0)
                alle.push_back({p, k, st.platz(p, k), static_cast<uint8_t>(t), o.p, o.k});
    }
    return alle;
}

std::vector<Treffer> bedroht(const Stellung& st, Mitspieler mit, uint8_t p) {
    std::vector<Treffer> alle;
    for (uint8_t q = 1; q <= spielerzahl; ++q) {
        if (q == p) continue;
        for (const Treffer& t : trifft(st, mit, q))
            if (t.opfer == p) alle.push_back(t);
    }
    return alle;
}

std::vector<Treffer> gefahren(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k) {
    std::vector<Treffer> auf;
    for (const Treffer& t : bedroht(st, mit, p))
        if (t.opferKegel == k) auf.push_back(t);
    // No two pieces hit from the same distance: each field behind holds one
    // piece, and one piece comes out of a house.
    auto rang = [](const Treffer& t) { return 2 * t.augen + (t.ausDemHaus() ? 1 : 0); };
    // With a six, a track piece ranks 12 and one from the house 13; std::sort keeps no order among
    // equals, so ranks must differ.
    std::sort(auf.begin(), auf.end(), [&](const Treffer& a, const Treffer& b) { return rang(a) < rang(b); });
    return auf;
}

Treffer naechsteGefahr(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k) {
    const std::vector<Treffer> alle = gefahren(st, mit, p, k);
    return alle.empty() ? Treffer{} : alle.front();
}

Abstaende naechsteFremde(const Stellung& st, uint8_t p, uint8_t k) {
    Abstaende a;
    const Figur& f = st.figur(p, k);
    if (f.ort != aufBahn) return a;
    const int meinWeg = st.schritte(p, k);
    for (int d = 1; d < felder && (a.hinten == 0 || a.vorn == 0); ++d) {
        const int vornFeld = feldNach(f.pos, d);
        // Going back d is going on 40 - d, since `feldNach` only wraps upwards: 5 behind field 3
        // is 3 + 35 = 38.
        const int hintenFeld = feldNach(f.pos, felder - d);
        const uint8_t vorn = st.besetzt(vornFeld);
        const uint8_t hinten = st.besetzt(hintenFeld);
        // A piece's way round ends on the field before its start.
        if (a.vorn == 0 && vorn != 0 && vorn != p && meinWeg + d < felder) a.vorn = d;
        // A seat 2 piece on field 8 has 38 steps behind it, so it never reaches field 11 (38 + 3 >
        // 39); the search then goes on to pieces further back.
        if (a.hinten == 0 && hinten != 0 && hinten != p &&
            schritteVon(Stellung::start(hinten), hintenFeld) + d < felder)
            a.hinten = d;
    }
    return a;
}

Wurfbericht::Folge folge(const Stellung& st, Mitspieler mit, const Zuege& z, uint8_t k) {
    Wurfbericht::Folge f;
    const uint8_t p = z.spieler;
    const int von = st.platz(p, k);
    f.von = von;
    f.nach = z.nach[k];
    KEGELHATZ_VORAUSSETZUNG(f.nach != hausplatz);
    const bool vorherBedroht = von != hausplatz && von <= felder && naechsteGefahr(st, mit, p, k).taeter != 0;

    // The position after the move: a piece knocked out goes back into its
    // house first, keeping its steps.
    Stellung danach = st;
    if (const Kegel o = z.opfer[k]; o.p != 0) {
        f.schlaegt = true;
        f.opfer = o.p;
        danach.setze(o.p, o.k, hausplatz);
    }
    danach.setze(p, k, f.nach);

    f.insZiel = von <= felder && f.nach > felder;
    f.raeumtStart = von == Stellung::start(p) && danach.hausfiguren(p) != 0;
    if (f.nach <= felder) {
        const std::vector<Treffer> alle = gefahren(danach, mit, p, k);
        KEGELHATZ_VORAUSSETZUNG(alle.size() <= f.gefahren.size());
        for (const Treffer& g : alle)
            f.gefahren[f.gefahrenzahl++] = {g.taeter, static_cast<uint8_t>(g.ausDemHaus() ? 0 : g.augen)};
    }
    // A move into the home leaves the count at 0, so it too counts as an escape.
    f.entkommt = vorherBedroht && f.gefahrenzahl == 0;
    return f;
}

}  // namespace kegelhatz::lage
