// Carrying out a move: the piece, a knocked-out opponent, the counts, a
// finished player, handing on the turn and allowing the next throw.
#include "brett.h"
#include "spiel.h"
#include "vorbedingung.h"

namespace kegelhatz {

bool Spiel::wirftSelbst() const { return modus_ == voll || (modus_ == halb && spieler_[amzug_].art == computer); }

void Spiel::wuerfelnmoegl() {
    if (wirftSelbst())
        setTimer(true);
    else
        setWuerfeln(true);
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

// Moves piece k of the mover to the destination the evaluation found; a
// piece of another player standing there goes back to its house first.
// Returns the piece knocked out (none: player 0).
Spiel::Opfer Spiel::ziehen(uint8_t k) {
    const uint8_t p = amzug_;
    const int ziel = zielVon(k);
    // A move ends on one place, so it knocks out at most the piece there;
    // the evaluation knows whether one of another player stands there.
    if ((schlaegt_ >> k & 1) == 0) {
        stellung_.setze(p, k, ziel);
        return {};
    }
    const Opfer opfer{stellung_.besetzt(ziel), stellung_.figurAuf(ziel)};
    stellung_.setze(opfer.p, opfer.k, hausplatz);
    stellung_.setze(p, k, ziel);
    schlagen(opfer.p);
    return opfer;
}

// What a knock-out brings besides the piece's way home: the message, the
// counts of both sides and the capture sound.
void Spiel::schlagen(uint8_t opfer) {
    if (anzeige_) meldeInfo(spieler_[opfer].name + "\n\rgeworfen.");
    ++stat_[opfer].selbstraus;
    ++stat_[amzug_].gegnerraus;
    if (ton_ && anzeige_) anzeige_->tonSpielen(augenzahl_);
}

// Whether p has just brought its last piece home; then it gets its place and
// plays no more. Returns true when the game is over with that.
bool Spiel::fertig(uint8_t p) {
    if (!stellung_.allsave(p)) return false;
    TSpieler& sp = spieler_[p];
    ++platzzahl_;
    // The place is recorded before the message shows, so the records agree
    // while the box is open.
    stat_[p].platz = platzzahl_;
    sp.art = keiner;
    int n = 0;
    for (int i = 1; i <= spielerzahl; ++i) n += spieler_[i].art != keiner;
    if (!anzeige_) return n == 0;
    // Asked with the move drawn and the place recorded; the turn is handed
    // on after the answer.
    bericht_.platz = platzzahl_;
    bericht_.andereSpielen = n > 0;
    const bool weiter = anzeige_->weiterspielen(bericht_);
    return n == 0 || !weiter;
}

bool Spiel::setzen(uint8_t k) {
    if (wuerfelnEnabled_) return false;
    // Only a piece this throw's evaluation marked, and only once per throw:
    // a board click between a move and the next throw must do nothing.
    if (!zugOffen_ || k < 1 || k > figuren || !beweglich(k)) return false;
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
    KEGELHATZ_VORAUSSETZUNG(zugOffen_ && k >= 1 && k <= figuren && beweglich(k));
    zugOffen_ = false;
    const uint8_t p = amzug_;
    const Figur vorher = stellung_.figur(p, k);  // for the trail and the report
    const Opfer opfer = ziehen(k);
    // The mover's position value: -5 a piece in the house, the steps
    // travelled on the track, 50 in the home. (Another player's value stays
    // as it was when that player last moved, a knock-out included.)
    spieler_[p].wert = stellung_.wert(p);
    bewegt_ = true;
    gesetzt_ = k;

    versuch_ = 0;

    showfeld();
    if (anzeige_) {
        showpfad(k, vorher.ort, vorher.pos);
        // The move as it happened, put together only for a window.
        bericht_.gezogen = true;
        bericht_.zug = {p, k, platzAus(vorher.ort, vorher.pos), stellung_.platz(p, k), opfer.p, opfer.k};
        anzeige_->gezogen(bericht_.zug);
    }

    const bool vorbei = fertig(p);
    // At the end of the game the turn is not handed on.
    if (vorbei) wuerfe_ = 1;
    if (anzeige_) {
        bericht_.platz = spieler_[p].art == keiner ? platzzahl_ : 0;
        bericht_.weitergereicht = wuerfe_ == 0;
        bericht_.vorbei = vorbei;
    }
    if (wuerfe_ == 0) weiterreichen();
    showamzug();
    tipp("gesetzt");
    wuerfelnmoegl();
    if (vorbei) stop();
}

}  // namespace kegelhatz
