// What a screen reader says about the game: the board, the die, whose turn
// it is and the moves a throw allows, in the words a player would use, put
// together from worte.h's phrases. Read straight from the game's records
// (the options from the throw's report), so it can never say something the
// board does not show.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "worte.h"
#include "wurfbericht.h"

namespace kegelhatz {

class Spiel;

namespace zugang {

// "Rot", "Gelb", "Grün", "Blau".
QString farbwort(uint8_t p);
// Seat p's name as spoken (worte::sitze): "Anna", "ROT"; "Anna Rot" where
// another seat in the game is called Anna too.
QString spieler(const Spiel& s, uint8_t p);
// Every seat's spoken name, by seat number.
worte::Namen namen(const Spiel& s);

// Whether seat p is in this game: it throws, or it has finished. A seat
// leaves the turn order only by finishing, and its place records that (the
// engine's own checks read a seat that plays no more and has no place as
// one that never played).
bool imSpiel(const Spiel& s, uint8_t p);

// "Wurf 5"; empty before the game's first throw.
QString wurf(const Spiel& s);
// The die with its thrower: "Wurf 5 von Anna"; empty before the first
// throw.
QString wurfVon(const Spiel& s);
// "Am Zug ist Anna"; empty before a game has shown its turn.
QString amZug(const Spiel& s);
// "Gewürfelt hat Anna" for the thrower `next` names; empty before the
// first throw.
QString geworfenVon(const Spiel& s);

// The pieces of the player to move that may be chosen now, in the order of
// their way round the board (house, track, home), as the keyboard cursor
// walks them; empty unless a human's choice is due.
std::vector<uint8_t> waehlbar(const Spiel& s);
// "Kegel 2 von Feld 12 auf Feld 17, wirft GELB raus" for a marked piece k
// of the player to move, as the board's text lists it; empty for another
// piece.
QString zug(const Spiel& s, uint8_t k);
// The same piece's option as the choice says it, with what it leads to, for
// the keyboard cursor, the fields as the announcer says them: "Kegel 2 von
// 12 auf 17, wirft GELB raus, GRÜN 3 dahinter".
QString option(const Spiel& s, uint8_t k);
// The choice a report says is due, in one line: the options in the order
// of the keys 1 to 4 that take them, each with what it leads to (a
// capture, every piece that could hit it where it lands, escaping a
// threat, the start field freed), a sentence each, then the piece the
// keyboard cursor starts on, the first along the way: "Wähle einen Kegel.
// 1 von Feld 38 ins Ziel auf Platz 3, aus der Gefahr. 2 von Feld 12 auf
// Feld 17, wirft GELB raus, GRÜN 3 dahinter und BLAU aus dem Haus. Rahmen
// auf Kegel 2."; empty unless the report says a choice is due.
QString wahl(const Wurfbericht& b, const worte::Namen& namen);
// One player's pieces, a sentence each for the house, the track fields and
// the home slots: "ROT. Im Haus Kegel 3 und 4. Kegel 1 auf Feld 5, Kegel 2
// auf Feld 12. Ziel leer."
QString stellung(const Spiel& s, uint8_t p);
// The head of the board: whose turn and the last throw with its thrower,
// "Am Zug ist GELB, Wurf 5." or "Am Zug ist GELB. Wurf 2 von ROT."; empty before
// the game has shown its turn.
QString kopf(const Spiel& s);
// The whole board: the head, the choice while one is due (in the order of
// the keys), then every player in the game, one line each.
QString brett(const Spiel& s);

// The speed slider: "Tempo 60 von 100".
QString tempo(int p);

}  // namespace zugang
}  // namespace kegelhatz
