// The engine's self-check: everything that must hold between two throws,
// whatever the players did. Each check names what broke in plain words.
#include <cstdio>
#include <cstdlib>

#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

std::optional<std::string> Spiel::pruefe() const {
    // Where the pieces stand, and what is kept for speed beside it.
    if (auto fehler = stellung_.pruefe()) return fehler;
    const Stellung& st = stellung_;

    int platziert = 0;
    int32_t raus = 0, rein = 0, sechser = 0;
    for (int p = 1; p <= spielerzahl; ++p) {
        const TSpieler& sp = spieler_[p];
        const auto sitz = static_cast<uint8_t>(p);
        const int haus = st.hauszahl(sitz), ziel = st.zielzahl(sitz);
        // Between every piece in the house and every piece home.
        constexpr int wertMin = figuren * platzwert(felder, hausplatz);
        constexpr int wertMax = figuren * platzwert(felder, zielplatz(1));
        if (sp.wert < wertMin || sp.wert > wertMax) {
            const std::string bereich = std::to_string(wertMin) + ".." + std::to_string(wertMax);
            return befund(("Positionswert außerhalb " + bereich).c_str(), p);
        }

        // Places and seats: a placed player has finished; a seat that never
        // played has not moved and has no counts.
        const TStatistik& s = stat_[p];
        if (s.platz != 0) {
            ++platziert;
            if (ziel != figuren || sp.art != keiner) return befund("Platzierter Spieler ist nicht fertig", p);
            if (s.platz > platzzahl_) return befund("Platz größer als platzzahl", p);
        } else if (ziel == figuren) {
            return befund("Fertiger Spieler hat keinen Platz", p);
        } else if (sp.art == keiner) {
            if (haus != figuren) return befund("Ein Sitz, der nicht spielt, hat Figuren bewegt", p);
            if (s.sechser != 0 || s.gegnerraus != 0 || s.selbstraus != 0)
                return befund("Ein Sitz, der nicht spielt, hat Zählerstände", p);
        }
        if (s.sechser < 0 || s.gegnerraus < 0 || s.selbstraus < 0) return befund("Negativer Zähler", p);
        raus += s.gegnerraus;
        rein += s.selbstraus;
        sechser += s.sechser;
    }
    if (platziert != platzzahl_) return befund("Zahl der Plätze weicht von platzzahl ab", platziert, platzzahl_);

    // The turn and the throws.
    if (amzug_ < 1 || amzug_ > spielerzahl) return befund("amzug außerhalb 1..4", amzug_);
    if (spieler_[amzug_].art == keiner && stat_[amzug_].platz == 0)
        return befund("Am Zug ist ein Sitz, der nicht spielt", amzug_);
    if (wuerfe_ > 3) return befund("Mehr als drei Würfe übrig", wuerfe_);
    if (raus != rein) return befund("Geschlagene und erlittene Würfe weichen ab", raus, rein);
    if (sechser > wurfzahl_) return befund("Mehr Sechsen als Würfe", sechser, wurfzahl_);
    if (wurfzahl_ > 0 && (augenzahl_ < 1 || augenzahl_ > 6)) return befund("Letzter Wurf außerhalb 1..6", augenzahl_);

    // The marks of the last evaluation: pieces 1..4; while the move is still
    // to be made, pieces of the mover, each with a destination.
    if ((marken_ & ~alleFiguren) != 0) return befund("Markierung außerhalb der Figuren 1..4");
    if (zugOffen_) {
        if (marken_ == 0) return befund("Zug offen ohne markierte Figur");
        for (int k = 1; k <= figuren; ++k) {
            const int neu = neu_[k];
            if (beweglich(static_cast<uint8_t>(k)) && neu == 0) return befund("Markierte Figur ohne Ziel", k);
            const int ziel = zielVon(static_cast<uint8_t>(k));
            if (ziel != 0 && neu != (ziel > felder ? ziel - felder : ziel))
                return befund("Ziel der Figur weicht von ihrem neu ab", k);
            const bool gegner = ziel != 0 && ziel <= felder && st.besetzt(ziel) != 0 && st.besetzt(ziel) != amzug_;
            if (((schlaegt_ >> k & 1) != 0) != gegner) return befund("Schlagmarke weicht vom Zielfeld ab", k);
        }
    }
    return std::nullopt;
}

void Spiel::selbstpruefung() const {
#if !defined(NDEBUG) || defined(KEGELHATZ_SELBSTPRUEFUNG)
    if (const auto fehler = pruefe()) {
        std::fprintf(stderr, "kegelhatz: Selbstprüfung nach Wurf %d: %s\n", static_cast<int>(wurfzahl_),
                     fehler->c_str());
        std::abort();
    }
#endif
}

}  // namespace kegelhatz
