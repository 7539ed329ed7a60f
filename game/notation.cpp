// The position notation: one line that sets up any position between two
// throws, as FEN does for chess. Four seats, separated by "/", then whose
// turn it is, the throws left and the last throw:
//
//     M:12,20,H,H/C:H,H,H,H/-/- 1 1 3
//
// A seat is "-" (nobody plays it; its pieces are in the house) or its kind
// and its four pieces in the order of their numbers: "M" a human, "C" the
// computer, "F1".."F4" finished in that place. A piece is "H" in the house
// ("H25": knocked out after 25 steps, which it keeps), a track field 1..40,
// or "Z1".."Z4" a home slot. The seat's position value as it stood when it
// last moved may follow as "=-15"; without it the value is the one its
// pieces give now. The turn is seat 1..4, the throws left 1..3, the last
// throw 0 (none yet) to 6.
#include <charconv>

#include "spiel.h"

namespace kegelhatz {

namespace {

// The whole of s is a number from..bis.
bool zahlIn(std::string_view s, int von, int bis, int& wert) {
    const char* ende = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), ende, wert);
    return !s.empty() && ec == std::errc() && ptr == ende && wert >= von && wert <= bis;
}

// s cut at the first `trenner`: the part before it, and s keeps the rest.
std::string_view schneide(std::string_view& s, char trenner) {
    const size_t i = s.find(trenner);
    const std::string_view teil = s.substr(0, i);
    s = i == std::string_view::npos ? std::string_view{} : s.substr(i + 1);
    return teil;
}

// The last of a list of parts: s up to `trenner`, which must not follow it.
// A trenner after it, even with nothing behind, starts one part too many.
std::optional<std::string_view> letzter(std::string_view& s, char trenner) {
    if (s.find(trenner) != std::string_view::npos) return std::nullopt;
    return schneide(s, trenner);
}

std::string sitzText(int p) { return "Sitz " + std::to_string(p) + ": "; }

struct Sitzzeile {
    uint8_t art = keiner;
    int platz = 0;  // finished in this place; 0: not finished
    std::array<int, figuren + 1> ort{};        // brett.h's places
    std::array<uint8_t, figuren + 1> weg{};    // kept steps of a piece in the house
    std::optional<int32_t> wert;
};

// One seat's part of the line; an error in words when it is not one.
std::optional<std::string> lieseSitz(std::string_view s, int p, Sitzzeile& z) {
    if (s == "-") return std::nullopt;
    const std::string_view art = schneide(s, ':');
    if (art == "M")
        z.art = mensch;
    else if (art == "C")
        z.art = computer;
    else if (art.size() == 2 && art[0] == 'F' && zahlIn(art.substr(1), 1, spielerzahl, z.platz))
        z.art = keiner;
    else
        return sitzText(p) + "\"" + std::string(art) + "\" ist keine Art (M, C, F1 bis F4 oder -)";
    if (s.empty()) return sitzText(p) + "die Kegel fehlen (etwa M:H,H,H,H)";
    const bool mitWert = s.find('=') != std::string_view::npos;
    std::string_view kegel = schneide(s, '=');
    if (mitWert) {
        int w = 0;
        constexpr int wertMin = figuren * platzwert(felder, hausplatz);
        constexpr int wertMax = figuren * platzwert(felder, zielplatz(1));
        if (!zahlIn(s, wertMin, wertMax, w))
            return sitzText(p) + "der Positionswert \"" + std::string(s) + "\" ist keine Zahl von " +
                   std::to_string(wertMin) + " bis " + std::to_string(wertMax);
        z.wert = w;
    }
    for (int k = 1; k <= figuren; ++k) {
        if (kegel.empty()) return sitzText(p) + "vier Kegel erwartet, durch Kommas getrennt";
        const auto teil = k < figuren ? schneide(kegel, ',') : letzter(kegel, ',');
        if (!teil) return sitzText(p) + "mehr als vier Kegel";
        const std::string_view t = *teil;
        int n = 0;
        if (t == "H") {
            z.ort[k] = hausplatz;
        } else if (t.size() > 1 && t[0] == 'H' && zahlIn(t.substr(1), 0, felder - 1, n)) {
            z.ort[k] = hausplatz;
            z.weg[k] = static_cast<uint8_t>(n);
        } else if (t.size() > 1 && t[0] == 'Z' && zahlIn(t.substr(1), 1, figuren, n)) {
            z.ort[k] = zielplatz(n);
        } else if (zahlIn(t, 1, felder, n)) {
            z.ort[k] = n;
        } else {
            return sitzText(p) + "Kegel " + std::to_string(k) + " \"" + std::string(t) +
                   "\" ist kein Platz (H, 1 bis 40 oder Z1 bis Z4)";
        }
    }
    if (!kegel.empty()) return sitzText(p) + "mehr als vier Kegel";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Spiel::stelleAuf(std::string_view zeile) {
    std::string_view rest = zeile;
    std::string_view sitze = schneide(rest, ' ');
    std::array<Sitzzeile, spielerzahl + 1> z{};
    for (int p = 1; p <= spielerzahl; ++p) {
        if (sitze.empty()) return std::string("vier Sitze erwartet, durch / getrennt");
        const auto teil = p < spielerzahl ? schneide(sitze, '/') : letzter(sitze, '/');
        if (!teil) return std::string("mehr als vier Sitze");
        if (auto fehler = lieseSitz(*teil, p, z[p])) return fehler;
    }
    int zug = 0, wuerfe = 0, wurf = 0;
    const std::string_view zugText = schneide(rest, ' ');
    const std::string_view wuerfeText = schneide(rest, ' ');
    const std::string_view wurfText = rest;
    if (!zahlIn(zugText, 1, spielerzahl, zug))
        return "am Zug: \"" + std::string(zugText) + "\" ist kein Sitz von 1 bis 4";
    if (!zahlIn(wuerfeText, 1, 3, wuerfe))
        return "übrige Würfe: \"" + std::string(wuerfeText) + "\" ist keine Zahl von 1 bis 3";
    if (!zahlIn(wurfText, 0, 6, wurf))
        return "letzter Wurf: \"" + std::string(wurfText) + "\" ist keine Zahl von 0 bis 6";

    // What the line may not say: two pieces on one place, a seat finished
    // without all its pieces home or playing on with all of them, places
    // that are not 1, 2, ... in some order, nobody left to play.
    Stellung neu;
    std::array<bool, spielerzahl + 1> platzVergeben{};
    int fertige = 0, spielende = 0;
    std::array<uint8_t, felder + 1> feldVon{};
    for (int p = 1; p <= spielerzahl; ++p) {
        const Sitzzeile& s = z[p];
        const auto sitz = static_cast<uint8_t>(p);
        for (int k = 1; k <= figuren; ++k) {
            const int pl = s.ort[k];
            if (pl != hausplatz && pl <= felder && feldVon[pl] != 0)
                return sitzText(p) + "Feld " + std::to_string(pl) + " ist schon besetzt";
            if (pl > felder && neu.zielslot(sitz, pl - felder) != 0)
                return sitzText(p) + "Zielplatz " + std::to_string(pl - felder) + " ist doppelt besetzt";
            if (pl != hausplatz && pl <= felder) feldVon[pl] = sitz;
            neu.setze(sitz, static_cast<uint8_t>(k), pl);
            if (pl == hausplatz && s.weg[k] != 0) neu.setzeHausweg(sitz, static_cast<uint8_t>(k), s.weg[k]);
        }
        if (s.platz != 0) {
            if (!neu.alleImZiel(sitz)) return sitzText(p) + "fertig, aber nicht alle Kegel im Ziel";
            if (platzVergeben[s.platz]) return sitzText(p) + "Platz " + std::to_string(s.platz) + " ist doppelt vergeben";
            platzVergeben[s.platz] = true;
            ++fertige;
        } else if (s.art != keiner) {
            if (neu.alleImZiel(sitz)) return sitzText(p) + "alle Kegel im Ziel, aber nicht fertig (F1 bis F4)";
            ++spielende;
        }
    }
    for (int n = 1; n <= fertige; ++n)
        if (!platzVergeben[n]) return "Platz " + std::to_string(n) + " fehlt unter den fertigen Sitzen";
    if (spielende == 0) return std::string("niemand spielt mehr");
    if (z[zug].art == keiner && z[zug].platz == 0) return "am Zug ist Sitz " + std::to_string(zug) + ", der nicht spielt";
    // A finished seat keeps the turn only for the one throw its finishing
    // six earned. After a six the thrower has one throw left, or the next
    // seat its one or three: never two.
    if (z[zug].platz != 0 && (wuerfe != 1 || wurf != 6))
        return "am Zug ist Sitz " + std::to_string(zug) +
               ", der fertig ist: das geht nur gleich nach seiner letzten Sechs (1 Wurf übrig, letzter Wurf 6)";
    if (wuerfe == 2 && wurf == 6) return std::string("zwei Würfe übrig nach einer Sechs");
    if (wuerfe > 1 && !neu.nurSechsHilft(static_cast<uint8_t>(zug)))
        return std::string("mehr als ein Wurf übrig, obwohl ein Kegel auf der Bahn oder im Ziel ziehen kann");

    // The line holds: the game takes it over, from the state every set-up
    // starts from.
    zuruecksetzen();
    stellung_ = neu;
    for (int p = 1; p <= spielerzahl; ++p) {
        spieler_[p].art = z[p].art;
        spieler_[p].wert = z[p].wert.value_or(neu.wert(static_cast<uint8_t>(p)));
    }
    statistikVorbereiten();
    for (int p = 1; p <= spielerzahl; ++p) stat_[p].rang = z[p].platz;
    platzzahl_ = static_cast<uint8_t>(fertige);
    amzug_ = static_cast<uint8_t>(zug);
    wuerfe_ = static_cast<uint8_t>(wuerfe);
    augenzahl_ = wurf;
    for (int p = 1; p <= spielerzahl; ++p) bewegt_ |= neu.hauszahl(static_cast<uint8_t>(p)) != figuren;
    // Nobody has thrown in this position yet. The next throw is allowed as
    // after a move.
    eingerichtet_ = true;
    naechstenWurfFreigeben();
    if (anzeige_) {
        neuerBericht(Wurfbericht::aufgestellt);
        berichten();
        bericht_ = {};
    }
    return std::nullopt;
}

std::string Spiel::stellungszeile() const {
    std::string z;
    for (int p = 1; p <= spielerzahl; ++p) {
        const auto sitz = static_cast<uint8_t>(p);
        const Teilnehmer& sp = spieler_[p];
        if (p > 1) z += '/';
        if (sp.art == keiner && stat_[p].rang == 0) {
            z += '-';
            continue;
        }
        z += sp.art == mensch ? "M" : sp.art == computer ? "C" : "F" + std::to_string(stat_[p].rang);
        for (int k = 1; k <= figuren; ++k) {
            z += k == 1 ? ':' : ',';
            const Figur& f = stellung_.figur(sitz, static_cast<uint8_t>(k));
            if (f.ort == imHaus) {
                z += 'H';
                if (f.weg != 0) z += std::to_string(f.weg);
            } else {
                if (f.ort == imZiel) z += 'Z';
                z += std::to_string(f.pos);
            }
        }
        if (sp.wert != stellung_.wert(sitz)) z += "=" + std::to_string(sp.wert);
    }
    z += ' ' + std::to_string(amzug_) + ' ' + std::to_string(wuerfe_) + ' ' + std::to_string(augenzahl_);
    return z;
}

}  // namespace kegelhatz
