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
// The player's name, with the colour when the name does not already say it:
// "Anna (Rot)", "ROT"; the colour alone for an empty name.
QString spieler(const Spiel& s, uint8_t p);

// "Wurf: 5"; empty before the game's first throw.
QString wurf(const Spiel& s);
// "Am Zug: Anna (Rot)"; empty before a game has shown its turn.
QString amZug(const Spiel& s);
// "Gewürfelt hat Anna (Rot)" for the thrower `next` names; empty before the
// first throw.
QString geworfenVon(const Spiel& s);

// The pieces of the player to move that may be chosen now, in the order of
// their way round the board (house, track, home); empty unless "SETZEN"
// waits for a choice.
std::vector<uint8_t> waehlbar(const Spiel& s);
// "Kegel 2 von Feld 12 auf Feld 17, wirft GELB" for a marked piece k of the
// player to move.
QString zug(const Spiel& s, uint8_t k);
// One player's pieces: the house, the track fields, the home slots.
QString stellung(const Spiel& s, uint8_t p);
// The whole board: the choice while "SETZEN" waits, then every player in
// the game, one line each.
QString brett(const Spiel& s);

// The speed slider: "Tempo 60 von 100".
QString tempo(int p);

}  // namespace zugang
}  // namespace kegelhatz
