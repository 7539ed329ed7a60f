// The turn flow: one throw and everything that follows from it, the timer's
// tick, and choosing a piece by clicking the board.
#include <algorithm>
#include <bit>

#include "spiel.h"

namespace kegelhatz {

// Everything a throw calls is compiled into this one function (GCC's
// flatten): it is the hot path of every game, and there the calls' set-up
// costs about as much as the small steps they make.
[[gnu::flatten]] void Spiel::wuerfelnClick() {
    const uint8_t p = amzug;
    setWuerfeln(false);
    showfeld();
    const int t = static_cast<int>(wurfquelle_->bis(6)) + 1;
    ++wurfzahl;
    augenzahl = t;
    gesetzt = 0;
    if (anzeige_) anzeige_->wuerfelZeigen(t);
    meldeInfo("");
    tipp("");
    setmoveable();
    // Whether none, one or several pieces may move; no count needed.
    const unsigned marken = marken_;
    const bool keine = marken == 0;
    const bool mehrere = (marken & (marken - 1)) != 0;

    // Throws left: a throw below six uses one, a six leaves exactly one more.
    const bool sechs = t == 6;
    wuerfe = sechs ? std::min<uint8_t>(wuerfe, 1) : static_cast<uint8_t>(wuerfe - 1);
    stat[p].sechser += sechs;

    if (keine) {
        // A six that moves nothing while no piece waits in the house ends
        // the turn.
        if (sechs && wuerfe == 1 && imHaus_[p] == 0) {
            tipp("Nicht setzbar!");
            wuerfe = 0;
        }
        if (wuerfe == 0) {
            weiterreichen();
            showamzug();
        }
        wuerfelnmoegl();
    } else if (mehrere && spieler[p].art == mensch) {
        tipp("SETZEN");
    } else {
        // One piece moves by itself; of several the computer chooses.
        ausfuehren(mehrere ? choosepiece() : static_cast<uint8_t>(std::countr_zero(marken)));
    }
    selbstpruefung();
}

void Spiel::timerTimer() {
    setTimer(false);
    if (ende != 0) return;
    if (wirftSelbst())
        wuerfelnClick();
    else
        setWuerfeln(true);
}

bool Spiel::naechsterWurf() {
    if (timerEnabled)
        timerTimer();
    else if (wuerfelnEnabled)
        wuerfelnClick();
    else
        return false;
    return true;
}

void Spiel::DrawGrid1MouseUp(int32_t x, int32_t y) {
    if (ende != 0) return;
    const uint8_t p = amzug;
    const TSpieler& sp = spieler[p];
    const int32_t col = x / 36;
    const int32_t row = y / 36;
    uint8_t k = 0;
    for (int i = 1; i <= 40 && k == 0; ++i)
        if (feld[i].x / 36 == col && feld[i].y / 36 == row && feld[i].besetzt == p) k = feld[i].figur;
    for (int j = 1; j <= 4 && k == 0; ++j) {
        if (sp.ziel[j].x / 36 == col && sp.ziel[j].y / 36 == row) k = sp.ziel[j].belegt;
        if (k == 0 && sp.haus[j].x / 36 == col && sp.haus[j].y / 36 == row &&
            sp.haus[j].belegt == 1)
            for (uint8_t m = 1; m <= 4 && k == 0; ++m)
                if (sp.figur[m].ort == imHaus) k = m;
    }
    if (k != 0 && beweglich(k)) {
        setzen(k);
        selbstpruefung();
    }
}

}  // namespace kegelhatz
