// The turn flow: one throw and everything that follows from it (the
// computer opponent asked where a computer seat must choose), the timer's
// tick, and a player's choice of a piece.
#include <algorithm>
#include <bit>

#include "gegner.h"
#include "lage.h"
#include "spiel.h"

namespace kegelhatz {

uint8_t Spiel::computerFigur() const { return computerWahl(*this, zuege_).figur; }

// Everything a throw calls is compiled into this one function (GCC's
// flatten): it is the hot path of every game, and there the calls' set-up
// costs about as much as the small steps they make.
[[gnu::flatten]] void Spiel::wirf() {
    const uint8_t p = amzug_;
    weiter_ = Wurfbericht::Weiter::keiner;
    werfer_ = p;
    const int t = static_cast<int>(wurfquelle_->bis(6)) + 1;
    ++wurfzahl_;
    augenzahl_ = t;
    gesetzt_ = 0;
    ++versuch_;
    if (anzeige_) {
        const bool selbst = wirftSelbst();
        neuerBericht(Wurfbericht::wurf);
        bericht_.selbst = selbst;
        bericht_.augen = static_cast<uint8_t>(t);
        bericht_.versuch = versuch_;
    }
    zuegeIn(zuege_, stellung_, p, t);
    // Whether none, one or several pieces may move; no count needed.
    const unsigned marken = zuege_.marken;
    const bool keine = zuege_.keine();
    const bool mehrere = zuege_.mehrere();

    // Throws left: a throw below six uses one, a six leaves exactly one more.
    const bool sechs = t == 6;
    wuerfe_ = sechs ? std::min<uint8_t>(wuerfe_, 1) : static_cast<uint8_t>(wuerfe_ - 1);
    stat_[p].sechser += sechs;

    if (keine) {
        // A six that moves nothing while no piece waits in the house ends
        // the turn.
        if (sechs && wuerfe_ == 1 && stellung_.hausfiguren(p) == 0) {
            wuerfe_ = 0;
            if (anzeige_) bericht_.verfallen = true;
        }
        if (anzeige_) {
            bericht_.nichts = true;
            bericht_.weitergereicht = wuerfe_ == 0;
        }
        if (wuerfe_ == 0) weiterreichen();
        naechstenWurfFreigeben();
    } else if (mehrere && spieler_[p].art == mensch) {
        weiter_ = Wurfbericht::Weiter::wahl;
        if (anzeige_) {
            bericht_.wahlFaellig = true;
            bericht_.optionen = marken;
            const lage::Mitspieler mit = lage::mitspieler(*this);
            for (uint8_t k = 1; k <= figuren; ++k)
                if (beweglich(k)) bericht_.folgen[k] = lage::folge(stellung_, mit, zuege_, k);
        }
    } else {
        // One piece moves by itself; of several the computer chooses.
        ausfuehren(mehrere ? computerFigur() : static_cast<uint8_t>(std::countr_zero(marken)));
    }
    if (anzeige_) berichten();
    selbstpruefung();
}

void Spiel::tick() {
    if (weiter_ == Wurfbericht::Weiter::uhr) weiter_ = Wurfbericht::Weiter::keiner;
    if (ende_) return;
    if (wirftSelbst()) {
        wirf();
        return;
    }
    // `auto` was set back while the timer ran: the button makes the throw.
    weiter_ = Wurfbericht::Weiter::knopf;
    if (anzeige_) {
        neuerBericht(Wurfbericht::keiner);
        berichten();
    }
}

bool Spiel::naechsterWurf() {
    if (weiter_ == Wurfbericht::Weiter::uhr)
        tick();
    else if (weiter_ == Wurfbericht::Weiter::knopf)
        wirf();
    else
        return false;
    return true;
}

void Spiel::waehle(uint8_t k) {
    if (ende_ || k == 0 || !beweglich(k)) return;
    if (gewaehltZiehen(k) && anzeige_) berichten();
    selbstpruefung();
}

bool Spiel::wahlOffen() const { return weiter_ == Wurfbericht::Weiter::wahl && !ende_; }

int Spiel::wohin(uint8_t k) const {
    if (!wahlOffen() || k < 1 || k > figuren) return hausplatz;
    return zuege_.ziel(k);
}

}  // namespace kegelhatz
