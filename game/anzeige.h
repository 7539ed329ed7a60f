// Everything the game tells its window. The engine owns this interface and
// calls it at the moments the rules fix; the game window implements it with
// real widgets, the tests with a recorder. A game without a window (the
// simulator) has no Anzeige at all, and that alone decides that nothing is
// drawn: there are no do-nothing defaults to forget to override.
// The game layer stays free of Qt: no Qt type may appear here.
//
// The contract, in the order things happen:
// - Every handled event sends exactly one report (wurfbericht.h), and it is
//   the last thing the engine sends for it: a game set up (`beginn`), a
//   position set up (`aufgestellt`), a throw (`wurf`), a piece chosen
//   (`wahl`), the timer's tick that only hands the throw to the button
//   (`keiner`), the answer to "play on?" (`antwort`).
// - The report says how the next throw comes (`weiter`): the button, the
//   timer, a human's choice (Spiel::waehle), the answer to "play on?", or
//   nothing (the game is over). The window switches its button and timer
//   from that alone.
// - A finisher is in the report of the throw or choice that brought its last
//   piece home (`platz`), once. When other seats still play and a window is
//   there, the engine stops with that report and `weiter` reads `frage`:
//   the turn is not handed on yet. The window tells the finisher and asks
//   whether to play on, then answers with Spiel::weiterspielen(bool); that
//   hands the turn on (or ends the game) and sends an `antwort` report with
//   the turn as it then stands. Without a window, playing on is taken for
//   granted and no `frage` comes.
// - When the game ends with a report (the last seat finished, or "no" to
//   play on), that report has `vorbei` set, and spielBeendet follows it.
//   Spiel::stop (the window's "Spielende") sends no report, only
//   spielBeendet.
#pragma once

#include "zug.h"

namespace kegelhatz {

struct Wurfbericht;

class Anzeige {
public:
    virtual ~Anzeige() = default;

    // What a handled event brought (see above): everything a display needs
    // to draw and word it, with the game's const queries.
    virtual void berichtet(const Wurfbericht&) = 0;
    // The game has been stopped: release the game's images, hide the game
    // window and show the statistics window (statistik) or the start window.
    virtual void spielBeendet(bool statistik) = 0;
};

}  // namespace kegelhatz
