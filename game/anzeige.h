// Everything the game asks of its window. The engine owns this interface and
// calls it at the moments the rules fix; the game window implements it with
// real widgets, the tests with a recorder. A game without a window (the
// simulator) has no Anzeige at all, and that alone decides that nothing is
// drawn: there are no do-nothing defaults to forget to override.
// The game layer stays free of Qt: no Qt type may appear here.
#pragma once

#include <cstdint>
#include <string_view>

namespace kegelhatz {

struct Pfad;
struct Wurfbericht;

// A move as it happened: player p's piece k went from place `von` to place
// `nach` (places numbered as in brett.h: 0 the house, 1..40 a track field,
// 41..44 a home slot), knocking player `opfer`'s piece `opferFigur` back into
// its house (0: nobody).
struct Zug {
    uint8_t p = 0;
    uint8_t k = 0;
    int von = 0;
    int nach = 0;
    uint8_t opfer = 0;
    uint8_t opferFigur = 0;
};

class Anzeige {
public:
    virtual ~Anzeige() = default;

    // showfeld: the board, the houses, the homes and the label `next` are to
    // be drawn anew from the game state (the engine has already chosen every
    // field's `bild`). The turn display follows through amzugZeigen.
    virtual void brettZeichnen() = 0;
    // showpfad: paint the given cells with the mover's `spurbild`.
    virtual void pfadZeichnen(const Pfad&) = 0;
    // A piece has moved (chosen by a player, by the computer or by itself).
    // Comes once per move, after the board and the trail are drawn and
    // before a finished player's box.
    virtual void gezogen(const Zug&) = 0;
    // What a handled throw or choice brought (wurfbericht.h): comes once, as
    // the last call of it.
    virtual void berichtet(const Wurfbericht&) = 0;
    // showamzug: `aktiverspieler` and the piece on `DrawGrid2`.
    virtual void amzugZeigen() = 0;
    // The face of throw t on `DrawGrid3`.
    virtual void wuerfelZeigen(int t) = 0;
    // Captions of the labels `info` and `tipsetzen`.
    virtual void infoSetzen(std::string_view) = 0;
    virtual void tippSetzen(std::string_view) = 0;
    // A player has just brought its last piece home (the report so far:
    // the throw, the move and `platz`; `vorbei`, `weitergereicht` and
    // `amzug` are not final yet). Comes once per finisher, before the
    // throw's or choice's final report with the same `lauf`. When
    // `andereSpielen`, the answer decides whether the game goes on; else
    // the game ends either way.
    virtual bool weiterspielen(const Wurfbericht&) = 0;
    // Capture sound "raus" + t + ".wav", played without waiting.
    virtual void tonSpielen(int t) = 0;
    // The throw button `wuerfeln` and the one-shot timer `timer` changed.
    virtual void wuerfelnGeaendert(bool enabled) = 0;
    virtual void timerGeaendert(bool enabled) = 0;
    // The game has been stopped: release the game's images, hide the game
    // window and show the statistics window (statistik) or the start window.
    virtual void spielBeendet(bool statistik) = 0;
};

// Source of the game's random numbers: uniform integers 0..n-1.
class Zufall {
public:
    virtual ~Zufall() = default;
    virtual uint32_t bis(uint32_t n) = 0;
    // Reseeds from the clock; scripted sources ignore it.
    virtual void neuSaeen() {}
};

}  // namespace kegelhatz
