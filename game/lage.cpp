#include "lage.h"

#include "spiel.h"

namespace kegelhatz::lage {

namespace {

bool spielt(Mitspieler mit, int p) { return (mit >> p & 1) != 0; }

// The lowest piece of seat p in its house (0: none): the only one that
// may come out.
uint8_t ersterImHaus(const Stellung& st, uint8_t p) {
    const unsigned h = st.hausfiguren(p);
    for (uint8_t k = 1; k <= figuren; ++k)
        if (h >> k & 1) return k;
    return 0;
}

}  // namespace

Mitspieler mitspieler(const Spiel& s) {
    Mitspieler mit = 0;
    for (int p = 1; p <= spielerzahl; ++p) mit |= static_cast<unsigned>(s.spieler(p).art != keiner) << p;
    return mit;
}

int wohin(const Stellung& st, uint8_t p, uint8_t k, int t) {
    KEGELHATZ_VORAUSSETZUNG(Stellung::gueltig(p, k) && t >= 1 && t <= 6);
    const int s = Stellung::start(p);
    const int platz = st.platz(p, k);
    const uint64_t eigen = st.plaetze(p);
    auto frei = [&](int a, int b) { return (eigen & felderBits(a, b)) == 0; };
    if (platz == hausplatz)
        return t == 6 && k == ersterImHaus(st, p) && frei(s, s) ? s : hausplatz;
    if (platz <= felder) {
        if (gehtInsZiel(platz, s, t)) {
            const int h = platz + t - s + 1;
            return h <= figuren && frei(zielplatz(1), zielplatz(h)) ? zielplatz(h) : hausplatz;
        }
        const int d = feldNach(platz, t);
        return frei(d, d) ? d : hausplatz;
    }
    const int q = platz - felder;
    return q + t <= figuren && frei(zielplatz(q + 1), zielplatz(q + t)) ? zielplatz(q + t) : hausplatz;
}

int nochZuGehen(const Stellung& st, uint8_t p, uint8_t k) {
    const Figur& f = st.figur(p, k);
    if (f.ort == imZiel) return 0;
    if (f.ort == imHaus) return felder;
    return felder - st.schritte(p, k);
}

std::vector<Treffer> trifft(const Stellung& st, Mitspieler mit, uint8_t p) {
    std::vector<Treffer> alle;
    if (!spielt(mit, p)) return alle;
    for (int t = 1; t <= 6; ++t)
        for (uint8_t k = 1; k <= figuren; ++k) {
            const int nach = wohin(st, p, k, t);
            if (nach == hausplatz || nach > felder) continue;
            const uint8_t opfer = st.besetzt(nach);
            if (opfer == 0 || opfer == p) continue;
            alle.push_back({p, k, st.platz(p, k), static_cast<uint8_t>(t), opfer, st.figurAuf(nach)});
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

Treffer naechsteGefahr(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k) {
    Treffer naechste;
    auto rang = [](const Treffer& t) { return 2 * t.augen + (t.ausDemHaus() ? 1 : 0); };
    for (const Treffer& t : bedroht(st, mit, p))
        if (t.opferKegel == k && (naechste.taeter == 0 || rang(t) < rang(naechste))) naechste = t;
    return naechste;
}

Abstaende naechsteFremde(const Stellung& st, uint8_t p, uint8_t k) {
    Abstaende a;
    const Figur& f = st.figur(p, k);
    if (f.ort != aufBahn) return a;
    for (int d = 1; d < felder && (a.hinten == 0 || a.vorn == 0); ++d) {
        const uint8_t vorn = st.besetzt(feldNach(f.pos, d));
        const uint8_t hinten = st.besetzt(feldNach(f.pos, felder - d));
        if (a.vorn == 0 && vorn != 0 && vorn != p) a.vorn = d;
        if (a.hinten == 0 && hinten != 0 && hinten != p) a.hinten = d;
    }
    return a;
}

Wurfbericht::Folge folge(const Stellung& st, Mitspieler mit, uint8_t p, uint8_t k, int t) {
    Wurfbericht::Folge f;
    const int von = st.platz(p, k);
    f.nach = wohin(st, p, k, t);
    KEGELHATZ_VORAUSSETZUNG(f.nach != hausplatz);
    const bool vorherBedroht = von != hausplatz && von <= felder && naechsteGefahr(st, mit, p, k).taeter != 0;

    // The position after the move: a piece knocked out goes back into its
    // house first, keeping its steps.
    Stellung danach = st;
    if (f.nach <= felder && st.besetzt(f.nach) != 0 && st.besetzt(f.nach) != p) {
        f.schlaegt = true;
        danach.setze(st.besetzt(f.nach), st.figurAuf(f.nach), hausplatz);
    }
    danach.setze(p, k, f.nach);

    f.insZiel = von <= felder && f.nach > felder;
    f.raeumtStart = von == Stellung::start(p) && danach.hausfiguren(p) != 0;
    if (f.nach <= felder) {
        const Treffer g = naechsteGefahr(danach, mit, p, k);
        f.bedroher = g.taeter;
        f.abstand = g.ausDemHaus() ? 0 : g.augen;
    }
    f.entkommt = vorherBedroht && f.bedroher == 0;
    return f;
}

}  // namespace kegelhatz::lage
