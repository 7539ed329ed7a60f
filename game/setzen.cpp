// Carrying out a move: the piece, a knocked-out opponent, the counts, a
// finished player, handing on the turn and allowing the next throw.
#include <bit>

#include "spiel.h"

namespace kegelhatz {

void Spiel::belege(int f, uint8_t p, uint8_t k) {
    if (feld[f].besetzt != 0) maske[feld[f].besetzt] &= ~(uint64_t{1} << f);
    feld[f].besetzt = p;
    feld[f].figur = k;
    maske[p] |= uint64_t{1} << f;
}

void Spiel::leere(int f) {
    if (feld[f].besetzt != 0) maske[feld[f].besetzt] &= ~(uint64_t{1} << f);
    feld[f].besetzt = 0;
    feld[f].figur = 0;
}

uint8_t Spiel::countsteps(uint8_t k) const {
    const int f = spieler[amzug].figur[k].pos;
    const int s = spieler[amzug].start;
    return static_cast<uint8_t>(f >= s ? f - s : f - s + 40);
}

bool Spiel::allsave(uint8_t p) const { return countsave(p) == 4; }

void Spiel::positionswert(uint8_t p) {
    // -5 in the house, the steps travelled on the track, 50 in the home;
    // summed without branches, the dice make them unpredictable.
    static constexpr int32_t basis[3] = {-5, 0, 50};
    int32_t w = 0;
    for (int k = 1; k <= 4; ++k) {
        const TFigur& f = spieler[p].figur[k];
        w += basis[f.ort] + (f.weg & -static_cast<int32_t>(f.ort == aufBahn));
    }
    spieler[p].wert = w;
}

void Spiel::wuerfelnmoegl() {
    if ((modus == halb && spieler[amzug].art == computer) || modus == voll)
        setTimer(true);
    else
        setWuerfeln(true);
}

uint8_t Spiel::naechsterSpieler(uint8_t p) const {
    // The seats still in the game as bits 0..3, twice over so that counting on
    // past seat 4 wraps to seat 1; the next one after p is the lowest set bit
    // from bit p on.
    const unsigned im = static_cast<unsigned>(spieler[1].art != keiner) |
                        static_cast<unsigned>(spieler[2].art != keiner) << 1 |
                        static_cast<unsigned>(spieler[3].art != keiner) << 2 |
                        static_cast<unsigned>(spieler[4].art != keiner) << 3;
    const unsigned ab = ((im | im << 4) >> p) & 0xF;
    if (ab == 0) return p;
    const int n = p + std::countr_zero(ab) + 1;
    return static_cast<uint8_t>(n > 4 ? n - 4 : n);
}

void Spiel::weiterreichen() {
    amzug = naechsterSpieler(amzug);
    wuerfe = static_cast<uint8_t>(1 + 2 * (allout(amzug) & lueckenlos(amzug)));
}

void Spiel::setzen(uint8_t k) {
    if (wuerfelnEnabled) return;
    // Only a piece this throw's evaluation marked, and only once per throw:
    // a board click between a move and the next throw must do nothing.
    if (!zugOffen_ || k < 1 || k > 4 || spieler[amzug].figur[k].beweglich == 0) return;
    zugOffen_ = false;

    const uint8_t p = amzug;
    TSpieler& sp = spieler[p];
    TFigur& fig = sp.figur[k];
    const int s = sp.start;
    const int t = augenzahl;
    const uint8_t ortVorher = fig.ort;
    const uint8_t posVorher = fig.pos;
    // A move ends on one field, so it knocks out at most the piece there.
    uint8_t opfer = 0, opferFigur = 0;
    auto landen = [&](int d) {
        if (feld[d].besetzt != 0 && feld[d].besetzt != p) {
            opfer = feld[d].besetzt;
            opferFigur = feld[d].figur;
        }
        belege(d, p, k);
    };

    switch (fig.ort) {
        case imHaus:
            landen(s);
            fig.pos = static_cast<uint8_t>(s);
            fig.ort = aufBahn;
            --imhaus[p];
            break;
        case aufBahn: {
            const int f = fig.pos;
            if (f < s && s <= f + t) {
                const int h = f + t - s + 1;
                fig.pos = static_cast<uint8_t>(h);
                fig.ort = imZiel;
                leere(f);
                sp.ziel[h].belegt = k;
                zielmaske[p] |= 1u << h;
                ++imziel[p];
            } else {
                const int d = f + t > 40 ? f + t - 40 : f + t;
                landen(d);
                leere(f);
                fig.pos = static_cast<uint8_t>(d);
            }
            break;
        }
        case imZiel: {
            const int q = fig.pos;
            const int d = q + t;
            fig.pos = static_cast<uint8_t>(d);
            sp.ziel[d].belegt = k;
            sp.ziel[q].belegt = 0;
            zielmaske[p] = static_cast<uint8_t>((zielmaske[p] | 1u << d) & ~(1u << q));
            break;
        }
        default:
            break;
    }
    fig.weg = fig.ort == aufBahn ? countsteps(k) : 0;
    positionswert(p);
    bewegt = true;
    gesetzt = k;
    sp.haus[k].belegt = fig.ort == imHaus;

    if (opfer != 0) {
        TSpieler& o = spieler[opfer];
        TFigur& f = o.figur[opferFigur];
        f.pos = 0;
        f.ort = imHaus;
        o.haus[opferFigur].belegt = 1;
        ++imhaus[opfer];
        info = o.name + "\n\rgeworfen.";
        meldeInfo();
        ++stat[opfer].selbstraus;
        ++stat[p].gegnerraus;
        if (ton) anzeige_->tonSpielen(t);
    }

    showfeld();
    showpfad(k, ortVorher, posVorher);

    bool vorbei = false;
    if (allsave(p)) {
        ++platzzahl;
        anzeige_->meldung(sp.name + " ist " + std::to_string(platzzahl) + ".er");
        stat[p].platz = platzzahl;
        sp.art = keiner;
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += spieler[i].art != keiner;
        vorbei = n == 0 || !anzeige_->frage("Weiterspielen?");
        if (vorbei) wuerfe = 1;
    }
    if (wuerfe == 0) weiterreichen();
    showamzug();
    tipp("gesetzt");
    wuerfelnmoegl();
    if (vorbei) stop();
}

}  // namespace kegelhatz
