// Carrying out a move: the piece, a knocked-out opponent, the counts, a
// finished player, handing on the turn and allowing the next throw.
#include "brett.h"
#include "spiel.h"
#include "vorbedingung.h"

namespace kegelhatz {

bool Spiel::wirftSelbst() const { return modus_ == voll || (modus_ == halb && spieler_[amzug_].art == computer); }

void Spiel::naechstenWurfFreigeben() {
    weiter_ = wirftSelbst() ? Wurfbericht::Weiter::uhr : Wurfbericht::Weiter::knopf;
}

uint8_t Spiel::naechsterSpieler(uint8_t p) const {
    // The next seat still in the game after p, counting on past seat 4 to
    // seat 1; p itself when no other seat is.
    uint8_t n = p;
    for (int i = 0; i < spielerzahl; ++i) {
        n = static_cast<uint8_t>(n % spielerzahl + 1);
        if (spieler_[n].art != keiner) return n;
    }
    return p;
}

void Spiel::weiterreichen() {
    amzug_ = naechsterSpieler(amzug_);
    wuerfe_ = static_cast<uint8_t>(1 + 2 * stellung_.nurSechsHilft(amzug_));
    versuch_ = 0;
}

// Moves piece k of the mover to the destination the throw's moves give it;
// the piece they say it knocks out goes back to its house first. Returns
// that piece (none: player 0).
Kegel Spiel::ziehen(uint8_t k) {
    const uint8_t p = amzug_;
    const int ziel = zuege_.nach[k];
    const Kegel opfer = zuege_.opfer[k];
    if (opfer.p != 0) {
        stellung_.setze(opfer.p, opfer.k, hausplatz);
        schlagen(opfer.p);
    }
    stellung_.setze(p, k, ziel);
    return opfer;
}

// What a knock-out counts besides the piece's way home: both sides'
// statistics.
void Spiel::schlagen(uint8_t opfer) {
    ++stat_[opfer].selbstraus;
    ++stat_[amzug_].gegnerraus;
}

// Whether p has just brought its last piece home; then it gets its place and
// plays no more.
bool Spiel::fertig(uint8_t p) {
    if (!stellung_.alleImZiel(p)) return false;
    ++platzzahl_;
    stat_[p].rang = platzzahl_;
    spieler_[p].art = keiner;
    return true;
}

bool Spiel::spieltNochJemand() const {
    for (int i = 1; i <= spielerzahl; ++i)
        if (spieler_[i].art != keiner) return true;
    return false;
}

bool Spiel::gewaehltZiehen(uint8_t k) {
    // Only a piece this throw lets move, and only while its choice is open:
    // a board click between a move and the next throw must do nothing.
    if (weiter_ != Wurfbericht::Weiter::wahl || k < 1 || k > figuren || !beweglich(k)) return false;
    if (anzeige_) {
        // The choice is reported on its own; the throw's report said it was due.
        neuerBericht(Wurfbericht::wahl);
        bericht_.augen = static_cast<uint8_t>(augenzahl_);
        bericht_.versuch = versuch_;
    }
    ausfuehren(k);
    return true;
}

void Spiel::ausfuehren(uint8_t k) {
    KEGELHATZ_VORAUSSETZUNG(k >= 1 && k <= figuren && beweglich(k) && zuege_.spieler == amzug_);
    const uint8_t p = amzug_;
    const Figur vorher = stellung_.figur(p, k);  // for the trail and the report
    const Kegel opfer = ziehen(k);
    // The mover's position value: -5 a piece in the house, the steps
    // travelled on the track, 50 in the home. (Another player's value stays
    // as it was when that player last moved, a knock-out included.)
    spieler_[p].wert = stellung_.wert(p);
    bewegt_ = true;
    gesetzt_ = k;
    letzterZug_ = {p, k, platzAus(vorher.ort, vorher.pos), stellung_.platz(p, k), opfer.p, opfer.k};

    versuch_ = 0;

    if (anzeige_) {
        bericht_.gezogen = true;
        bericht_.zug = letzterZug_;
    }

    if (!fertig(p)) {
        weiterNachZug();
        return;
    }
    const bool andere = spieltNochJemand();
    if (anzeige_) {
        bericht_.rang = platzzahl_;
        bericht_.andereSpielen = andere;
    }
    if (!andere) {
        // At the end of the game the turn is not handed on.
        wuerfe_ = 1;
        beenden();
    } else if (anzeige_) {
        // The window asks whether to play on and answers with weiterspielen.
        weiter_ = Wurfbericht::Weiter::frage;
    } else {
        weiterNachZug();
    }
}

// After a move the turn goes on when the throws are used up, and the next
// throw is allowed.
void Spiel::weiterNachZug() {
    if (anzeige_) bericht_.weitergereicht = wuerfe_ == 0;
    if (wuerfe_ == 0) weiterreichen();
    naechstenWurfFreigeben();
}

void Spiel::weiterspielen(bool ja) {
    if (weiter_ != Wurfbericht::Weiter::frage || ende_) return;
    neuerBericht(Wurfbericht::antwort);
    bericht_.spieler = werfer_;
    if (ja) {
        weiterNachZug();
    } else {
        wuerfe_ = 1;
        beenden();
    }
    berichten();
    selbstpruefung();
}

}  // namespace kegelhatz
