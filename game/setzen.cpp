// Carrying out a move: the piece, a knocked-out opponent, the counts, a
// finished player, handing on the turn and allowing the next throw.
#include "brett.h"
#include "spiel.h"

namespace kegelhatz {

uint8_t Spiel::countsteps(uint8_t k) const {
    return static_cast<uint8_t>(schritteVon(spieler[amzug].start, spieler[amzug].figur[k].pos));
}

bool Spiel::wirftSelbst() const { return modus == voll || (modus == halb && spieler[amzug].art == computer); }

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
        if (spieler[n].art != keiner) return n;
    }
    return p;
}

void Spiel::weiterreichen() {
    amzug = naechsterSpieler(amzug);
    wuerfe = static_cast<uint8_t>(1 + 2 * nurSechs_[amzug]);
}

// Moves piece k of the mover to the destination the evaluation found; a
// piece of another player standing there goes back to its house first.
// Returns the piece knocked out (none: player 0).
Spiel::Opfer Spiel::ziehen(uint8_t k) {
    const uint8_t p = amzug;
    const int ziel = zielVon(k);
    // A move ends on one place, so it knocks out at most the piece there;
    // the evaluation knows whether one of another player stands there.
    if ((schlaegt_ >> k & 1) == 0) {
        setze(p, k, ziel);
        return {};
    }
    const Opfer opfer{feld[ziel].besetzt, feld[ziel].figur};
    setze(opfer.p, opfer.k, hausplatz);
    setze(p, k, ziel);
    schlagen(opfer.p);
    return opfer;
}

// What a knock-out brings besides the piece's way home: the message, the
// counts of both sides and the capture sound.
void Spiel::schlagen(uint8_t opfer) {
    if (anzeige_) meldeInfo(spieler[opfer].name + "\n\rgeworfen.");
    ++stat[opfer].selbstraus;
    ++stat[amzug].gegnerraus;
    if (ton && anzeige_) anzeige_->tonSpielen(augenzahl);
}

// Whether p has just brought its last piece home; then it gets its place and
// plays no more. Returns true when the game is over with that.
bool Spiel::fertig(uint8_t p) {
    if (!allsave(p)) return false;
    TSpieler& sp = spieler[p];
    ++platzzahl;
    // The place is recorded before the message shows, so the records agree
    // while the box is open.
    stat[p].platz = platzzahl;
    sp.art = keiner;
    if (anzeige_) anzeige_->meldung(sp.name + " ist " + std::to_string(platzzahl) + ".er");
    int n = 0;
    for (int i = 1; i <= spielerzahl; ++i) n += spieler[i].art != keiner;
    return n == 0 || (anzeige_ && !anzeige_->frage("Weiterspielen?"));
}

void Spiel::setzen(uint8_t k) {
    if (wuerfelnEnabled) return;
    // Only a piece this throw's evaluation marked, and only once per throw:
    // a board click between a move and the next throw must do nothing.
    if (!zugOffen_ || k < 1 || k > figuren || !beweglich(k)) return;
    ausfuehren(k);
}

void Spiel::ausfuehren(uint8_t k) {
    zugOffen_ = false;
    const uint8_t p = amzug;
    const TFigur vorher = spieler[p].figur[k];  // for the trail and the report
    const Opfer opfer = ziehen(k);
    // The mover's position value: -5 a piece in the house, the steps
    // travelled on the track, 50 in the home. (Another player's value stays
    // as it was when that player last moved, a knock-out included.)
    spieler[p].wert = summe_[p];
    bewegt = true;
    gesetzt = k;

    showfeld();
    if (anzeige_) {
        showpfad(k, vorher.ort, vorher.pos);
        // The move as it happened, put together only for a window.
        anzeige_->gezogen({p, k, platzAus(vorher.ort, vorher.pos), platz_[p][k], opfer.p, opfer.k});
    }

    const bool vorbei = fertig(p);
    // At the end of the game the turn is not handed on.
    if (vorbei) wuerfe = 1;
    if (wuerfe == 0) weiterreichen();
    showamzug();
    tipp("gesetzt");
    wuerfelnmoegl();
    if (vorbei) stop();
}

}  // namespace kegelhatz
