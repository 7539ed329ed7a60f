/*
 * Maps the engine's places to pixel corners and picture ids, and a pixel back to a piece. Three
 * functions, for track, home and house, hold the whole geometry; locating a piece, picking one by
 * pixel and laying a trail go through them, so a changed cell stays consistent in all three.
 * Nothing is stored: each answer comes from the position passed in, which for a trail must be the
 * one after the move.
 */
#include "brettbild.h"

#include "spiel.h"

namespace kegelhatz::brettbild {

namespace {
constexpr Zelle zelle(int spalte, int zeile) { return {zellgroesse * spalte, zellgroesse * zeile}; }
}  // namespace

// The track is a cross of 40 fields on 11 x 11 cells, red's start field at
// the top.
Zelle feldzelle(int i) {
    static_assert(felder == 40, "the board's picture has cells for 40 track fields");
    if (i <= 4) return zelle(6, i);
    if (i <= 8) return zelle(i + 2, 4);
    if (i == 9) return zelle(10, 5);
    if (i <= 13) return zelle(20 - i, 6);
    if (i <= 18) return zelle(6, i - 8);
    if (i == 19) return zelle(5, 10);
    if (i <= 24) return zelle(4, 30 - i);
    if (i <= 28) return zelle(28 - i, 6);
    if (i == 29) return zelle(0, 5);
    if (i <= 34) return zelle(i - 30, 4);
    if (i <= 38) return zelle(4, 38 - i);
    // Fields 39 and 40 close the ring in the top row: 40 gives cell (6, 0), directly above field 1
    // at (6, 1).
    return zelle(i - 34, 0);
}

// Four homes of four slots along the cross's arms, four houses of 2 x 2 in
// the corners.
static_assert(spielerzahl == 4 && figuren == 4, "the board's picture has four houses and homes of four slots");

// Slots count inwards from the rim: seat 1's slot 1 is cell (5, 1), its slot 4 is (5, 4), next to
// the centre.
Zelle zielzelle(int p, int q) {
    switch (p) {
        case 1: return zelle(5, q);
        case 2: return zelle(10 - q, 5);
        case 3: return zelle(5, 10 - q);
        default: return zelle(q, 5);
    }
}

Zelle hauszelle(int p, int k) {
    const int spalte = (k - 1) % 2, zeile = (k - 1) / 2;  // slots 1 2 over 3 4
    switch (p) {
        case 1: return zelle(9 + spalte, zeile);
        // Seats 2 and 3 count rows up from the bottom edge: slots 1 and 2 lie in row 10, slots 3
        // and 4 in row 9.
        case 2: return zelle(9 + spalte, 10 - zeile);
        case 3: return zelle(spalte, 10 - zeile);
        default: return zelle(spalte, zeile);
    }
}

Zelle zelleVon(const Stellung& st, uint8_t p, uint8_t k) {
    const Figur& f = st.figur(p, k);
    if (f.ort == aufBahn) return feldzelle(f.pos);
    if (f.ort == imZiel) return zielzelle(p, f.pos);
    return hauszelle(p, k);
}

uint8_t figurBei(const Stellung& st, uint8_t p, int32_t x, int32_t y) {
    // Division rounds towards zero, so without this test x = -5 would count as column 0.
    if (x < 0 || y < 0) return 0;
    const Zelle z = zelle(x / zellgroesse, y / zellgroesse);
    for (int i = 1; i <= felder; ++i)
        if (st.besetzt(i) == p && feldzelle(i) == z) return st.figurAuf(i);
    // An empty house slot gives 0, even while other pieces are still in the house.
    for (int j = 1; j <= figuren; ++j) {
        const uint8_t imZiel = st.zielslot(p, j);
        if (imZiel != 0 && zielzelle(p, j) == z) return imZiel;
        if (st.imHausplatz(p, static_cast<uint8_t>(j)) && hauszelle(p, j) == z)
            for (uint8_t m = 1; m <= figuren; ++m)
                if (st.imHausplatz(p, m)) return m;
    }
    return 0;
}

int feldbild(const Stellung& st, int f) {
    if (st.besetzt(f) != 0) return bild::figur(st.besetzt(f));
    for (int p = 1; p <= spielerzahl; ++p)
        if (Stellung::start(p) == f) return bild::ziel(p);
    return bild::leer;
}

int zielplatzbild(const Stellung& st, uint8_t p, int q) {
    return st.zielslot(p, q) != 0 ? bild::figur(p) : bild::ziel(p);
}

// A seat whose kind is not below `keiner` shows empty slots, whatever the position holds.
int hausplatzbild(const Spiel& s, uint8_t p, int k) {
    return s.stellung().imHausplatz(p, static_cast<uint8_t>(k)) && s.spieler(p).art < keiner ? bild::figur(p)
                                                                                            : bild::ziel(p);
}

Spur spur(const Stellung& st, const Zug& zug) {
    Spur sp;
    auto male = [&sp](Zelle z) {
        if (sp.anzahl < static_cast<int>(sp.zelle.size())) sp.zelle[sp.anzahl++] = z;
    };
    const bool vonBahn = zug.von != hausplatz && zug.von <= felder;
    const bool nachBahn = zug.nach != hausplatz && zug.nach <= felder;
    // The start cell is included, the target is not: 5 to 8 marks 5, 6 and 7, less those now
    // occupied.
    if (vonBahn && nachBahn) {
        int f = zug.von;
        do {
            if (st.besetzt(f) == 0) male(feldzelle(f));
            f = feldNach(f, 1);
        } while (f != zug.nach);
        return sp;
    }
    int vonSlot = 0;
    // Counts up to the field before the seat's start without wrapping round, then continues from
    // home slot 1.
    if (vonBahn && zug.nach > felder) {
        for (int f = zug.von; f <= Stellung::start(zug.p) - 1; ++f)
            if (st.besetzt(f) == 0) male(feldzelle(f));
        vonSlot = 1;
    } else if (zug.von > felder && zug.nach > felder) {
        vonSlot = zug.von - felder;
    }
    if (vonSlot != 0)
        for (int q = vonSlot; q < zug.nach - felder && q <= figuren; ++q) male(zielzelle(zug.p, q));
    // A move out of the house onto the track arrives here with an empty trail.
    return sp;
}

}  // namespace kegelhatz::brettbild
