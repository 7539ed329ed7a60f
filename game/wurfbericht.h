// What one handled throw, choice or answer brought, as facts: who threw
// what on which try, the move and its capture, who finished in which place,
// whether a choice is due and among which pieces and what each would lead
// to, whether the throw brought nothing, whose turn it is now with how many
// throws, and how the next throw comes. A display words and draws it; the
// engine keeps no caption, picture or pixel in it. When reports come is
// anzeige.h's contract.
#pragma once

#include <array>
#include <cstdint>

#include "brett.h"
#include "zug.h"

namespace kegelhatz {

struct Wurfbericht {
    enum Anlass : uint8_t { keiner = 0, wurf = 1, wahl = 2, beginn = 3, aufgestellt = 4, antwort = 5 };
    // A throw, a piece chosen among several after one, the game's beginning
    // (`spieler` begins), a position set up from a line of the notation, or
    // the window's answer to "play on?"; none when the timer's tick only
    // handed the next throw to the button.
    Anlass anlass = keiner;
    // The report's number in this game, from 1, one per report.
    uint32_t lauf = 0;
    // Who threw (and, after a choice, who chose; with an answer, the
    // finisher).
    uint8_t spieler = 0;
    // The throw (1..6) and which of the turn's throws it was (1..3).
    uint8_t augen = 0;
    uint8_t versuch = 0;
    // The number the lots drew for who begins (`beginn` only).
    uint8_t los = 0;
    // The seat threw by itself (the timer made the throw, not a player).
    bool selbst = false;
    // The move it brought, with its capture (zug.opfer 0: none).
    bool gezogen = false;
    Zug zug{};
    // The mover's finishing place when that move brought its last piece
    // home (0: not finished).
    uint8_t rang = 0;
    // With a finisher: other seats still play (and then, with a window,
    // `weiter` is `frage`).
    bool andereSpielen = false;
    // A human must choose among these pieces (bit k = piece k) now; what
    // each would do (lage.h works it out): the places it comes from and
    // goes to (numbered as in brett.h), whether it knocks out another
    // player's piece and whose (`opfer`, 0: none), every piece of another
    // seat that could hit it where it lands with its next throw, the
    // nearest first (`bedroher` its seat, `abstand` the fields it stands
    // behind, 0: it would come out of its house onto its start field with a
    // six), whether it escapes a threat it stands under now, enters the
    // home, or leaves the mover's start field free for a piece waiting in
    // the house.
    bool wahlFaellig = false;
    unsigned optionen = 0;
    struct Gefahr {
        uint8_t bedroher = 0;
        uint8_t abstand = 0;
        friend bool operator==(const Gefahr&, const Gefahr&) = default;
    };
    // A field has six fields behind it, each holding one piece at most, and
    // is the start field of one seat at most, whose house sends one piece.
    static constexpr int hoechstensGefahren = 7;
    struct Folge {
        int von = hausplatz;
        int nach = 0;
        bool schlaegt = false;
        uint8_t opfer = 0;
        uint8_t gefahrenzahl = 0;
        std::array<Gefahr, hoechstensGefahren> gefahren{};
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
    // plays), whose turn it is now and the throws it has left, and who made
    // the last throw (0: nobody yet in this game or position).
    bool weitergereicht = false;
    uint8_t amzug = 0;
    uint8_t wuerfe = 0;
    uint8_t werfer = 0;
    // How the next throw comes: by the throw button, by the timer, after a
    // human's choice, after the window's answer to "play on?"
    // (Spiel::weiterspielen), or not at all (the game is over).
    enum class Weiter : uint8_t { keiner = 0, knopf = 1, uhr = 2, wahl = 3, frage = 4 };
    Weiter weiter = Weiter::keiner;
    // The game is over.
    bool vorbei = false;
};

}  // namespace kegelhatz
