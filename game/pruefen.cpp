// The engine's self-check: everything that must hold between two throws,
// whatever the players did. Each check names what broke in plain words.
#include <cstdio>
#include <cstdlib>

#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

namespace {
// Builds a message with up to two numbers in brackets. A negative number counts as not given, so
// the default -1 leaves it out while 0 is still printed: text("Feld halb besetzt", 7) gives "Feld
// halb besetzt [7]".
std::string text(const char* was, int a = -1, int b = -1) {
    std::string t = was;
    if (a >= 0) t += " [" + std::to_string(a) + "]";
    if (b >= 0) t += " [" + std::to_string(b) + "]";
    return t;
}
}  // namespace

// Stops at the first rule that fails and returns its message; an empty optional means that every
// check held. The order matters: ranges are tested before the values serve as indexes, and the
// board before the pieces that point back at it.
std::optional<std::string> Spiel::pruefe() const {
    // The board: each field empty or holding one piece that says it is there.
    for (int i = 1; i <= felder; ++i) {
        const TFeld& f = feld[i];
        if (f.besetzt > spielerzahl || f.figur > figuren) return text("Feld hält keine gültige Figur", i);
        // Seat and piece number are both 0 on an empty field and both set on a held one.
        if ((f.besetzt == 0) != (f.figur == 0)) return text("Feld halb besetzt", i);
        if (f.besetzt != 0) {
            // From field to piece; the loop over the pieces checks the way back, so the two
            // records must name each other.
            const TFigur& fig = spieler[f.besetzt].figur[f.figur];
            if (fig.ort != aufBahn || fig.pos != i)
                return text("Feld nennt eine Figur, die anderswo steht", i, f.besetzt);
        }
    }

    // Each piece in exactly one place, and that place names it.
    int platziert = 0;
    uint64_t bahn = 0;
    int32_t raus = 0, rein = 0, sechser = 0;
    for (int p = 1; p <= spielerzahl; ++p) {
        const TSpieler& sp = spieler[p];
        // The move table is built from startfeld(p), while setmoveable reads the stored start, so
        // the two must agree: 40, 10, 20, 30 for seats 1..4.
        if (sp.start != startfeld(p)) return text("Startfeld des Sitzes verstellt", p);
        uint64_t plaetze = 0;
        int32_t summe = 0;
        int haus = 0, ziel = 0;
        unsigned hausBits = 0;
        for (int k = 1; k <= figuren; ++k) {
            const TFigur& f = sp.figur[k];
            // House slot k belongs to piece k and holds only 0 or 1, unlike a home slot, which
            // holds the number of its piece.
            if (sp.haus[k].belegt != (f.ort == imHaus ? 1 : 0))
                return text("Hausplatz passt nicht zu seiner Figur", p, k);
            // Applies in the house too, where a piece may still carry the steps it had when
            // knocked out; that is why the house case below does not ask for 0.
            if (f.weg >= felder) return text("Figur ist mehr als eine Runde gelaufen", p, k);
            const int platz = platzAus(f.ort, f.pos);
            if (platz_[p][k] != platz) return text("Platz der Figur weicht von ihrem Ort ab", p, k);
            // A piece in the house adds no bit here, since platzBit(0) is 0; hausBits records it
            // instead.
            plaetze |= platzBit(platz);
            // For seat 2 (start 10), a piece in the house, one on field 5 and two in the home give
            // -5 + 35 + 50 + 50 = 130.
            summe += platzwert(sp.start, platz);
            switch (f.ort) {
                case imHaus:
                    ++haus;
                    hausBits |= 1u << k;
                    if (f.pos != 0) return text("Figur im Haus hat eine Position", p, k);
                    break;
                case aufBahn:
                    if (f.pos < 1 || f.pos > felder) return text("Figur neben der Bahn", p, k);
                    if (feld[f.pos].besetzt != p || feld[f.pos].figur != k)
                        return text("Feld der Figur hält etwas anderes", p, k);
                    if (f.weg != schritteVon(sp.start, f.pos))
                        return text("Weg der Figur passt nicht zu ihrem Feld", p, k);
                    break;
                case imZiel:
                    ++ziel;
                    // In the home, pos is the slot 1..4, not a track field.
                    if (f.pos < 1 || f.pos > figuren) return text("Figur jenseits des Ziels", p, k);
                    if (sp.ziel[f.pos].belegt != k) return text("Zielplatz hält etwas anderes", p, k);
                    if (f.weg != 0) return text("Figur im Ziel hat einen Weg", p, k);
                    break;
                default:
                    return text("Figur hat keinen gültigen Ort", p, k);
            }
        }
        for (int q = 1; q <= figuren; ++q) {
            // The reverse of the check above: a slot may not name a piece that is elsewhere or in
            // another slot.
            const uint8_t k = sp.ziel[q].belegt;
            if (k > figuren) return text("Zielplatz hält keine gültige Figur", p, q);
            if (k != 0 && (sp.figur[k].ort != imZiel || sp.figur[k].pos != q))
                return text("Zielplatz nennt eine Figur, die anderswo steht", p, q);
        }

        // What the engine keeps for speed must be what the records give.
        if (plaetze_[p] != plaetze) return text("Platzmaske weicht von Brett und Zielplätzen ab", p);
        // Drops the home slots (bits 41..44), as the shared mask holds track fields only.
        bahn |= plaetze & bahnBits;
        if (summe_[p] != summe) return text("Gehaltener Positionswert weicht von den Plätzen ab", p);
        // setmoveable gives up at once on this flag unless a six was thrown, so a stale one would
        // withhold possible moves.
        if (nurSechs_[p] != (allout(static_cast<uint8_t>(p)) && lueckenlos(static_cast<uint8_t>(p))))
            return text("Gehaltenes \"nur eine Sechs hilft\" weicht von den Plätzen ab", p);
        if (imHaus_[p] != hausBits) return text("Figuren im Haus weichen ab", p);
        // Between every piece in the house and every piece home.
        constexpr int wertMin = figuren * platzwert(felder, hausplatz);
        // The bounds are 4 * -5 = -20 and 4 * 50 = 200; the start field passed in plays no part
        // for house or home.
        constexpr int wertMax = figuren * platzwert(felder, zielplatz(1));
        if (sp.wert < wertMin || sp.wert > wertMax) {
            const std::string bereich = std::to_string(wertMin) + ".." + std::to_string(wertMax);
            return text(("Positionswert außerhalb " + bereich).c_str(), p);
        }

        // Places and seats: a placed player has finished; a seat that never
        // played has not moved and has no counts.
        const TStatistik& st = stat[p];
        if (st.platz != 0) {
            ++platziert;
            // A finished seat also reads keiner, so only its place tells it from one that never
            // played.
            if (ziel != figuren || sp.art != keiner) return text("Platzierter Spieler ist nicht fertig", p);
            if (st.platz > platzzahl) return text("Platz größer als platzzahl", p);
        } else if (ziel == figuren) {
            return text("Fertiger Spieler hat keinen Platz", p);
        } else if (sp.art == keiner) {
            if (haus != figuren) return text("Ein Sitz, der nicht spielt, hat Figuren bewegt", p);
            if (st.sechser != 0 || st.gegnerraus != 0 || st.selbstraus != 0)
                return text("Ein Sitz, der nicht spielt, hat Zählerstände", p);
        }
        if (st.sechser < 0 || st.gegnerraus < 0 || st.selbstraus < 0) return text("Negativer Zähler", p);
        raus += st.gegnerraus;
        rein += st.selbstraus;
        sechser += st.sechser;
    }
    // The rules find opponents by taking the mover's places out of this mask, so a stray bit would
    // look like a piece to capture.
    if (bahn_ != bahn) return text("Maske der besetzten Felder weicht vom Brett ab");
    if (platziert != platzzahl) return text("Zahl der Plätze weicht von platzzahl ab", platziert, platzzahl);

    // The turn and the throws.
    if (amzug < 1 || amzug > spielerzahl) return text("amzug außerhalb 1..4", amzug);
    // A seat that has just finished may still be the one to move, hence the exception for a placed
    // one.
    if (spieler[amzug].art == keiner && stat[amzug].platz == 0)
        return text("Am Zug ist ein Sitz, der nicht spielt", amzug);
    if (wuerfe > 3) return text("Mehr als drei Würfe übrig", wuerfe);
    // Each knock-out counts once for the seat that made it and once for the one that suffered it,
    // so the totals over all seats match.
    if (raus != rein) return text("Geschlagene und erlittene Würfe weichen ab", raus, rein);
    if (sechser > wurfzahl) return text("Mehr Sechsen als Würfe", sechser, wurfzahl);
    if (wurfzahl > 0 && (augenzahl < 1 || augenzahl > 6)) return text("Letzter Wurf außerhalb 1..6", augenzahl);

    // The marks of the last evaluation: pieces 1..4; while the move is still
    // to be made, pieces of the mover, each with a destination.
    if ((marken_ & ~alleFiguren) != 0) return text("Markierung außerhalb der Figuren 1..4");
    // Destinations and capture marks describe the board before the move, so they are compared with
    // it only while the move is open.
    if (zugOffen_) {
        if (marken_ == 0) return text("Zug offen ohne markierte Figur");
        for (int k = 1; k <= figuren; ++k) {
            const int neu = spieler[amzug].figur[k].neu;
            if (beweglich(static_cast<uint8_t>(k)) && neu == 0) return text("Markierte Figur ohne Ziel", k);
            const int ziel = zielVon(k);
            // zielVon gives a place and neu a field or slot number: place 43 must go with neu 3,
            // place 17 with neu 17.
            if (ziel != 0 && neu != (ziel > felder ? ziel - felder : ziel))
                return text("Ziel der Figur weicht von ihrem neu ab", k);
            // Places above 40 are home slots, which no opponent can hold, so feld is read for
            // track fields only.
            const bool gegner = ziel != 0 && ziel <= felder && feld[ziel].besetzt != 0 && feld[ziel].besetzt != amzug;
            if (((schlaegt_ >> k & 1) != 0) != gegner) return text("Schlagmarke weicht vom Zielfeld ab", k);
        }
    }
    return std::nullopt;
}

// Does its work only in builds without NDEBUG or with KEGELHATZ_SELBSTPRUEFUNG defined; otherwise
// the body is empty and costs nothing. A broken rule ends the program, with the throw's number on
// stderr to help find the move that caused it.
void Spiel::selbstpruefung() const {
#if !defined(NDEBUG) || defined(KEGELHATZ_SELBSTPRUEFUNG)
    if (const auto fehler = pruefe()) {
        std::fprintf(stderr, "kegelhatz: Selbstprüfung nach Wurf %d: %s\n", static_cast<int>(wurfzahl),
                     fehler->c_str());
        std::abort();
    }
#endif
}

}  // namespace kegelhatz
