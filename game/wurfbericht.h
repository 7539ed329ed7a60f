// What one handled throw or choice brought, as facts: who threw what on
// which try, the move and its capture, who finished in which place, whether
// a choice is due and among which pieces, whether the throw brought nothing,
// and whose turn it is now. A display words and draws it; the engine keeps
// no caption, picture or pixel in it.
#pragma once

#include <array>
#include <cstdint>

#include "anzeige.h"
#include "brett.h"

namespace kegelhatz {

struct Wurfbericht {
    enum Anlass : uint8_t { keiner = 0, wurf = 1, wahl = 2, beginn = 3, aufgestellt = 4 };
    // A throw, a piece chosen among several after one, the game's beginning
    // (`spieler` begins, `augen` the number the lots drew), or a position
    // set up from a line of the notation; none when the timer's tick only
    // handed the next throw to the button.
    Anlass anlass = keiner;
    // The report's number in this game, from 1; a finisher's provisional
    // report (Anzeige::weiterspielen) and its final one share it.
    uint32_t lauf = 0;
    // Who threw (and, after a choice, who chose).
    uint8_t spieler = 0;
    // The throw (1..6) and which of the turn's throws it was (1..3).
    uint8_t augen = 0;
    uint8_t versuch = 0;
    // The seat threw by itself (the timer made the throw, not a player).
    bool selbst = false;
    // The move it brought, with its capture (zug.opfer 0: none).
    bool gezogen = false;
    Zug zug{};
    // The mover's place when that move brought its last piece home (0: not
    // finished).
    uint8_t platz = 0;
    // With a finisher: other seats still play.
    bool andereSpielen = false;
    // A human must choose among these pieces (bit k = piece k) now; what
    // each would do (lage.h works it out): the place it goes to (numbered
    // as in brett.h), whether it knocks out another player's piece, the
    // nearest seat that could hit it where it lands (`bedroher` 0: none)
    // with the fields it stands behind (0: it would come out of its house
    // onto its start field with a six), whether it escapes a threat it
    // stands under now, enters the home, or leaves the mover's start field
    // free for a piece waiting in the house.
    bool wahlFaellig = false;
    unsigned optionen = 0;
    struct Folge {
        int nach = 0;
        bool schlaegt = false;
        uint8_t bedroher = 0;
        uint8_t abstand = 0;
        bool entkommt = false;
        bool insZiel = false;
        bool raeumtStart = false;
    };
    std::array<Folge, figuren + 1> folgen{};
    // No piece could move; `verfallen` when it was a six that ended the
    // turn because no piece waited in the house.
    bool nichts = false;
    bool verfallen = false;
    // The turn went on to another seat (or the same one, when no other
    // plays), and whose turn it is now.
    bool weitergereicht = false;
    uint8_t amzug = 0;
    // How the next throw comes: by the throw button, by the timer, after a
    // human's choice, or not at all (the game is over).
    enum class Weiter : uint8_t { keiner = 0, knopf = 1, uhr = 2, wahl = 3 };
    Weiter weiter = Weiter::keiner;
    // The game is over.
    bool vorbei = false;
};

}  // namespace kegelhatz
