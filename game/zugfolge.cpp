// The turn flow: one throw and everything that follows from it (the
// computer opponent asked where a computer seat must choose), the timer's
// tick, and choosing a piece by clicking the board.
#include <algorithm>
#include <bit>

#include "gegner.h"
#include "lage.h"
#include "spiel.h"

namespace kegelhatz {

uint8_t Spiel::choosepiece() {
    const Gegnerwahl wahl = computerWahl(*this);
    for (int k = 1; k <= figuren; ++k) bewertung_[k] = wahl.wert[k];
    return wahl.figur;
}

// Everything a throw calls is compiled into this one function (GCC's
// flatten): it is the hot path of every game, and there the calls' set-up
// costs about as much as the small steps they make.
[[gnu::flatten]] void Spiel::wuerfelnClick() {
    const uint8_t p = amzug_;
    setWuerfeln(false);
    showfeld();
    const int t = static_cast<int>(wurfquelle_->bis(6)) + 1;
    ++wurfzahl_;
    augenzahl_ = t;
    gesetzt_ = 0;
    if (anzeige_) {
        const bool selbst = wirftSelbst();
        neuerBericht(Wurfbericht::wurf);
        bericht_.selbst = selbst;
        bericht_.augen = static_cast<uint8_t>(t);
        bericht_.versuch = ++versuch_;
        anzeige_->wuerfelZeigen(t);
    }
    meldeInfo("");
    tipp("");
    setmoveable();
    // Whether none, one or several pieces may move; no count needed.
    const unsigned marken = marken_;
    const bool keine = marken == 0;
    const bool mehrere = (marken & (marken - 1)) != 0;

    // Throws left: a throw below six uses one, a six leaves exactly one more.
    const bool sechs = t == 6;
    wuerfe_ = sechs ? std::min<uint8_t>(wuerfe_, 1) : static_cast<uint8_t>(wuerfe_ - 1);
    stat_[p].sechser += sechs;

    if (keine) {
        // A six that moves nothing while no piece waits in the house ends
        // the turn.
        if (sechs && wuerfe_ == 1 && stellung_.hausfiguren(p) == 0) {
            tipp("Nicht setzbar!");
            wuerfe_ = 0;
            if (anzeige_) bericht_.verfallen = true;
        }
        if (anzeige_) {
            bericht_.nichts = true;
            bericht_.weitergereicht = wuerfe_ == 0;
        }
        if (wuerfe_ == 0) {
            weiterreichen();
            showamzug();
        }
        wuerfelnmoegl();
    } else if (mehrere && spieler_[p].art == mensch) {
        tipp("SETZEN");
        if (anzeige_) {
            bericht_.wahlFaellig = true;
            bericht_.optionen = marken;
            const lage::Mitspieler mit = lage::mitspieler(*this);
            for (uint8_t k = 1; k <= figuren; ++k)
                if (beweglich(k)) bericht_.folgen[k] = lage::folge(stellung_, mit, p, k, t);
        }
    } else {
        // One piece moves by itself; of several the computer chooses.
        ausfuehren(mehrere ? choosepiece() : static_cast<uint8_t>(std::countr_zero(marken)));
    }
    if (anzeige_) berichten();
    selbstpruefung();
}

void Spiel::timerTimer() {
    setTimer(false);
    if (ende_ != 0) return;
    if (wirftSelbst())
        wuerfelnClick();
    else
        setWuerfeln(true);
}

bool Spiel::naechsterWurf() {
    if (timerEnabled_)
        timerTimer();
    else if (wuerfelnEnabled_)
        wuerfelnClick();
    else
        return false;
    return true;
}

void Spiel::DrawGrid1MouseUp(int32_t x, int32_t y) {
    if (x < 0 || y < 0) return;
    waehle(figurInZelle(x / zellgroesse, y / zellgroesse));
}

void Spiel::waehle(uint8_t k) {
    if (ende_ != 0 || k == 0 || !beweglich(k)) return;
    if (setzen(k) && anzeige_) berichten();
    selbstpruefung();
}

bool Spiel::wahlOffen() const {
    return zugOffen_ && ende_ == 0 && !wuerfelnEnabled_ && spieler_[amzug_].art == mensch &&
           (marken_ & (marken_ - 1)) != 0;
}

int Spiel::wohin(uint8_t k) const {
    if (!zugOffen_ || k < 1 || k > figuren || !beweglich(k)) return hausplatz;
    return zielVon(k);
}

std::array<int32_t, 2> Spiel::zelleVon(uint8_t p, uint8_t k) const {
    const TSpieler& sp = spieler_[p];
    const Figur& f = stellung_.figur(p, k);
    if (f.ort == aufBahn) return {feld_[f.pos].x, feld_[f.pos].y};
    if (f.ort == imZiel) return {sp.ziel[f.pos].x, sp.ziel[f.pos].y};
    return {sp.haus[k].x, sp.haus[k].y};
}

uint8_t Spiel::figurInZelle(int32_t spalte, int32_t zeile) const {
    const uint8_t p = amzug_;
    const TSpieler& sp = spieler_[p];
    auto trifft = [&](int32_t x, int32_t y) { return x / zellgroesse == spalte && y / zellgroesse == zeile; };
    for (int i = 1; i <= felder; ++i)
        if (stellung_.besetzt(i) == p && trifft(feld_[i].x, feld_[i].y)) return stellung_.figurAuf(i);
    for (int j = 1; j <= figuren; ++j) {
        const uint8_t imZiel = stellung_.zielslot(p, j);
        if (imZiel != 0 && trifft(sp.ziel[j].x, sp.ziel[j].y)) return imZiel;
        if (stellung_.imHausplatz(p, static_cast<uint8_t>(j)) && trifft(sp.haus[j].x, sp.haus[j].y))
            for (uint8_t m = 1; m <= figuren; ++m)
                if (stellung_.imHausplatz(p, m)) return m;
    }
    return 0;
}

}  // namespace kegelhatz
