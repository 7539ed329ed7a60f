// The board asked at any moment (by one letter each, tastatur.h): M my pieces (each with
// its place and the fields it still has to go), A the other players'
// pieces, G the danger (which of my pieces another player can hit with its
// next throw, how far the nearest others stand, which pieces I can hit), U
// an overview (places, pieces home, whose turn, the last throw and its
// move), S the start fields. The answers are short lines for the
// announcer, worded from the position's facts (lage.h).
//
// "My" pieces are those of the human to move; while a computer is to move,
// those of the human whose turn comes next, the one who is about to act;
// in a game of computers only, the seat to move.
#pragma once

#include <QString>
#include <cstdint>

namespace kegelhatz {

class Spiel;

namespace auskunft {

// The seat the answers call "mine".
uint8_t ich(const Spiel& s);

// "Anna. Kegel 1 auf Feld 15, noch 25. Kegel 2 im Ziel auf Platz 1. Kegel
// 3 und 4 im Haus."
QString meineKegel(const Spiel& s);
// Every other seat in the game, its sentences after its name: "GELB. Kegel
// 1 auf Feld 12, noch 38. 3 im Haus. BLAU fertig, Platz 1."
QString andere(const Spiel& s);
// "Kegel 1 auf Feld 15 bedroht von GELB 3 dahinter. Kegel 2 auf Feld 30
// sicher, Gegner 12 dahinter, 4 voraus. Schlagen mit 4 Kegel 1 von Feld 15
// auf Feld 19, wirft GELB raus."
QString gefahr(const Spiel& s);
// "Platz 1 BLAU. Im Ziel Anna 1, GELB 0. Am Zug ist GELB. Wurf 5 von
// Anna, Kegel 2 von 5 auf 10, wirft GELB raus." (the last throw's move as
// it was announced, when it made one).
QString ueberblick(const Spiel& s);
// Where the seats still playing enter the track, mine first and then in the
// order of play: "Startfelder Anna 40, GELB 10, BLAU 30."
QString startfelder(const Spiel& s);

}  // namespace auskunft
}  // namespace kegelhatz
