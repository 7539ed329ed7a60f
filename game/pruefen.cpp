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
        const Teilnehmer& sp = spieler_[p];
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
        const Statistikzeile& s = stat_[p];
        if (s.rang != 0) {
            ++platziert;
            if (ziel != figuren || sp.art != keiner) return befund("Platzierter Spieler ist nicht fertig", p);
            if (s.rang > platzzahl_) return befund("Platz größer als platzzahl", p);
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
    if (spieler_[amzug_].art == keiner && stat_[amzug_].rang == 0)
        return befund("Am Zug ist ein Sitz, der nicht spielt", amzug_);
    if (wuerfe_ > 3) return befund("Mehr als drei Würfe übrig", wuerfe_);
    // A seat that has finished keeps the turn only for the one throw its
    // finishing six earned (at the game's end, and while "play on?" waits
    // for its answer, the turn is not handed on yet).
    if (!ende_ && weiter_ != Wurfbericht::Weiter::frage && stat_[amzug_].rang != 0 &&
        (wuerfe_ != 1 || augenzahl_ != 6))
        return befund("Am Zug ist ein fertiger Sitz, aber nicht gleich nach seiner Sechs", amzug_);
    // A six leaves the thrower one throw; the next seat gets one or three.
    if (wuerfe_ == 2 && augenzahl_ == 6) return befund("Zwei Würfe übrig nach einer Sechs");
    if (raus != rein) return befund("Geschlagene und erlittene Würfe weichen ab", raus, rein);
    if (sechser > wurfzahl_) return befund("Mehr Sechsen als Würfe", sechser, wurfzahl_);
    if (wurfzahl_ > 0 && (augenzahl_ < 1 || augenzahl_ > 6)) return befund("Letzter Wurf außerhalb 1..6", augenzahl_);

    // The moves of the last throw: pieces 1..4; while a choice is open, the
    // generator's answer for this very position, mover and throw.
    if ((zuege_.marken & ~alleFiguren) != 0) return befund("Markierung außerhalb der Figuren 1..4");
    if (weiter_ == Wurfbericht::Weiter::wahl) {
        if (zuege_.marken == 0) return befund("Zug offen ohne markierte Figur");
        if (zuege_.spieler != amzug_ || zuege_.augen != augenzahl_ ||
            zuege_ != kegelhatz::zuege(stellung_, amzug_, augenzahl_))
            return befund("Die offenen Züge weichen von denen des Wurfs ab");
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
