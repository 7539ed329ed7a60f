// Where the pieces stand, and everything that follows from it. `setze` is
// the only code that writes the fields' occupancy, the slots and the
// position's own counts and bit masks.
#include "stellung.h"

namespace kegelhatz {

namespace {
// Every place's position value for each seat, so that a move looks
// them up instead of branching on where the dice took the piece.
// A value is a byte: the steps on the track at most felder - 1, and the
// home's 50.
static_assert(felder - 1 <= INT8_MAX, "a place's value (the steps travelled) must fit the table's byte");
struct Wertetafel {
    int8_t w[spielerzahl + 1][64];  // rows padded to 64: no multiply to find one
    static_assert(letzterPlatz < 64, "every place needs a column of the value table's rows");
    constexpr Wertetafel() : w{} {
        for (int p = 1; p <= spielerzahl; ++p)
            for (int platz = 0; platz <= letzterPlatz; ++platz)
                w[p][platz] = static_cast<int8_t>(platzwert(startfeld(p), platz));
    }
};
constexpr Wertetafel wertetafel;
}  // namespace

Stellung::Stellung() {
    imHaus_.fill(alleFiguren);
    summe_.fill(figuren * platzwert(0, hausplatz));
    nurSechs_.fill(true);
}

void Stellung::setzeOhnePruefung(uint8_t p, uint8_t k, int platz) {
    Figur& fig = figur_[p][k];
    const int alt = platz_[p][k];

    // The old place is held and the new one free, so one flip of both bits
    // moves the piece in the place words (the house has no bit).
    platz_[p][k] = static_cast<uint8_t>(platz);
    const uint64_t wechsel = platzBit(alt) ^ platzBit(platz);
    plaetze_[p] ^= wechsel;
    bahn_ ^= wechsel & bahnBits;
    const int8_t* wert = wertetafel.w[p];
    summe_[p] += wert[platz] - wert[alt];
    nurSechs_[p] = keinerAufBahn(p) && lueckenlos(p);  // rarely keinerAufBahn after a move

    // Off the old place ...
    const unsigned bit = 1u << k;
    if (alt == hausplatz) {
        imHaus_[p] = static_cast<uint8_t>(imHaus_[p] & ~bit);
    } else if (alt <= felder) {
        feld_[alt].besetzt = 0;
        feld_[alt].figur = 0;
    } else {
        ziel_[p][alt - felder] = 0;
    }
    // ... and onto the new one. In the house a piece keeps the steps it had.
    if (platz == hausplatz) {
        fig.ort = imHaus;
        fig.pos = 0;
        imHaus_[p] = static_cast<uint8_t>(imHaus_[p] | bit);
    } else if (platz <= felder) {
        // The field's two bytes are written apart: side by side GCC joins
        // them into one store, built through a byte on the stack that a wider
        // load then reads back, which stalls every move.
        feld_[platz].besetzt = p;
        fig.ort = aufBahn;
        fig.pos = static_cast<uint8_t>(platz);
        fig.weg = static_cast<uint8_t>(wert[platz]);  // on the track: the steps travelled
        feld_[platz].figur = k;
    } else {
        fig.ort = imZiel;
        fig.pos = static_cast<uint8_t>(platz - felder);
        fig.weg = 0;
        ziel_[p][platz - felder] = k;
    }
}

std::string befund(const char* was, int a, int b) {
    std::string t = was;
    if (a >= 0) t.append(" [").append(std::to_string(a)).append("]");
    if (b >= 0) t.append(" [").append(std::to_string(b)).append("]");
    return t;
}

std::optional<std::string> Stellung::pruefe() const {
    // The board: each field empty or holding one piece that says it is there.
    for (int i = 1; i <= felder; ++i) {
        const Feld& f = feld_[i];
        if (f.besetzt > spielerzahl || f.figur > figuren) return befund("Feld hält keine gültige Figur", i);
        if ((f.besetzt == 0) != (f.figur == 0)) return befund("Feld halb besetzt", i);
        if (f.besetzt != 0) {
            const Figur& fig = figur_[f.besetzt][f.figur];
            if (fig.ort != aufBahn || fig.pos != i)
                return befund("Feld nennt eine Figur, die anderswo steht", i, f.besetzt);
        }
    }

    // Each piece in exactly one place, and that place names it.
    uint64_t bahn = 0;
    for (int p = 1; p <= spielerzahl; ++p) {
        uint64_t plaetze = 0;
        int32_t summe = 0;
        unsigned hausBits = 0;
        for (int k = 1; k <= figuren; ++k) {
            const Figur& f = figur_[p][k];
            if (f.weg >= felder) return befund("Figur ist mehr als eine Runde gelaufen", p, k);
            const int platz = platzAus(f.ort, f.pos);
            if (platz_[p][k] != platz) return befund("Platz der Figur weicht von ihrem Ort ab", p, k);
            plaetze |= platzBit(platz);
            summe += platzwert(start(p), platz);
            switch (f.ort) {
                case imHaus:
                    hausBits |= 1u << k;
                    if (f.pos != 0) return befund("Figur im Haus hat eine Position", p, k);
                    break;
                case aufBahn:
                    if (f.pos < 1 || f.pos > felder) return befund("Figur neben der Bahn", p, k);
                    if (feld_[f.pos].besetzt != p || feld_[f.pos].figur != k)
                        return befund("Feld der Figur hält etwas anderes", p, k);
                    if (f.weg != schritteVon(start(p), f.pos))
                        return befund("Weg der Figur passt nicht zu ihrem Feld", p, k);
                    break;
                case imZiel:
                    if (f.pos < 1 || f.pos > figuren) return befund("Figur jenseits des Ziels", p, k);
                    if (ziel_[p][f.pos] != k) return befund("Zielplatz hält etwas anderes", p, k);
                    if (f.weg != 0) return befund("Figur im Ziel hat einen Weg", p, k);
                    break;
                default:
                    return befund("Figur hat keinen gültigen Ort", p, k);
            }
        }
        for (int q = 1; q <= figuren; ++q) {
            const uint8_t k = ziel_[p][q];
            if (k > figuren) return befund("Zielplatz hält keine gültige Figur", p, q);
            if (k != 0 && (figur_[p][k].ort != imZiel || figur_[p][k].pos != q))
                return befund("Zielplatz nennt eine Figur, die anderswo steht", p, q);
        }

        // What is kept for speed must be what the places give.
        if (imHaus_[p] != hausBits) return befund("Hausplatz passt nicht zu seiner Figur", p);
        if (plaetze_[p] != plaetze) return befund("Platzmaske weicht von Brett und Zielplätzen ab", p);
        bahn |= plaetze & bahnBits;
        if (summe_[p] != summe) return befund("Gehaltener Positionswert weicht von den Plätzen ab", p);
        if (nurSechs_[p] != (keinerAufBahn(static_cast<uint8_t>(p)) && lueckenlos(static_cast<uint8_t>(p))))
            return befund("Gehaltenes \"nur eine Sechs hilft\" weicht von den Plätzen ab", p);
    }
    if (bahn_ != bahn) return befund("Maske der besetzten Felder weicht vom Brett ab");
    return std::nullopt;
}

}  // namespace kegelhatz
