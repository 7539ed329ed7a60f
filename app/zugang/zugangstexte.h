// What a screen reader says about the game: the board, the die, whose turn
// it is and the moves a throw allows, in the words a player would use. Read
// straight from the game's records, so it can never say something the board
// does not show.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace kegelhatz {

class Spiel;

namespace zugang {

// "Rot", "Gelb", "Grün", "Blau".
QString farbwort(uint8_t p);
// The player's name as spoken, without the marks that isolate it on the
// screen, with the colour when the name does not already say it:
// "Anna (Rot)", "ROT"; the colour alone for an empty or blank name.
QString spieler(const Spiel& s, uint8_t p);
// The same for seat p's name as typed.
QString spieler(const std::string& name, uint8_t p);

// "Wurf: 5"; empty before the game's first throw.
QString wurf(const Spiel& s);
// The die with its thrower: "Wurf: 5 von Anna (Rot)"; empty before the
// first throw.
QString wurfVon(const Spiel& s);
// "Am Zug: Anna (Rot)"; empty before a game has shown its turn.
QString amZug(const Spiel& s);
// "Gewürfelt hat Anna (Rot)" for the thrower `next` names; empty before the
// first throw.
QString geworfenVon(const Spiel& s);

// The pieces of the player to move that may be chosen now, in the order of
// their way round the board (house, track, home); empty unless a human's
// choice is due.
std::vector<uint8_t> waehlbar(const Spiel& s);
// A place (brett.h's numbering) as said: "Feld 12", "Platz 3" for a home
// slot, "im Haus".
QString ort(int platz);
// The one wording of a move, for the choice's options and the announcement
// of a move made alike: piece k from place `von` to place `nach` (brett.h's
// numbering), without "Kegel": "2 aus dem Haus auf Feld 40", "2 von Feld 12
// auf Feld 17", "2 von Feld 38 ins Ziel auf Platz 3", "2 im Ziel von Platz 1
// auf Platz 3".
// `knapp`, as a move is announced as it happens: a field the move starts
// from or goes to along the track without the word "Feld" ("2 von 12 auf
// 17"), and k 0 for the piece just named, said without its number.
QString zugWorte(uint8_t k, int von, int nach, bool knapp = false);
// "Kegel 2 von Feld 12 auf Feld 17, wirft GELB" for a marked piece k of the
// player to move (in the words of zugWorte); empty for another piece.
QString zug(const Spiel& s, uint8_t k);
// The choice in one line, the options in the order of the keys 1 to 4 that
// take them, each with what it leads to (a capture, the nearest player that
// could hit the piece where it lands, escaping a threat, the start field
// freed): "Wähle einen Kegel: 1 von Feld 38 ins Ziel auf Platz 3, aus der
// Gefahr; 2 von Feld 12 auf Feld 17, wirft GELB, GRÜN 3 dahinter."; empty
// unless a choice is due.
QString wahl(const Spiel& s);
// One player's pieces: the house, the track fields, the home slots.
QString stellung(const Spiel& s, uint8_t p);
// The head of the board: whose turn and the last throw with its thrower,
// "Am Zug: GELB, Wurf: 5." or "Am Zug: GELB. Wurf: 2 von ROT."; empty before
// the game has shown its turn.
QString kopf(const Spiel& s);
// The whole board: the head, the choice while one is due, then every player
// in the game, one line each.
QString brett(const Spiel& s);

// The speed slider: "Tempo 60 von 100".
QString tempo(int p);

}  // namespace zugang
}  // namespace kegelhatz
