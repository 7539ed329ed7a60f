// The game: its records, its variables and its operations. One object holds
// a whole game; the window, the tests and the simulator each drive their own.
// This layer links nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "anzeige.h"
#include "brett.h"
#include "stellung.h"
#include "wurfbericht.h"
#include "zuege.h"
#include "zufall.h"

namespace kegelhatz {

enum Art : uint8_t { mensch = 0, computer = 1, keiner = 2 };

// Arrays are indexed as the game counts: 1..4 and 1..40; element 0 is unused.
// Where the pieces stand is the position's (Stellung), not the seat's.
// Who takes part on a seat: the name, the kind, the standing.
struct Teilnehmer {
    std::string name;
    uint8_t art = keiner;
    // The position value as it stood when this seat last moved (a
    // knock-out suffered since does not change it).
    int32_t wert = 0;
};

// A seat's row of the results: its finishing place and its counts.
struct Statistikzeile {
    // The row's name as the results table shows it; the window words it
    // (the engine leaves it empty).
    std::string name;
    // The finishing place (0: not finished).
    int32_t rang = 0;
    int32_t selbstraus = 0;
    int32_t gegnerraus = 0;
    int32_t sechser = 0;
    // The seat as it began the game: the name typed and the kind played.
    std::string spielername;
    uint8_t art = keiner;
};

// One seat of the start window: the name typed and the kind chosen.
struct Sitz {
    std::string name;
    uint8_t art = mensch;
};

// Four seats from a string of kinds, one character a seat: M a human
// ("Mensch"), C the computer ("Com."), - nobody ("------"). Nothing when the
// string is not four such characters.
std::optional<std::array<Sitz, spielerzahl>> sitzeAus(
    std::string_view arten, const std::array<std::string, spielerzahl>& namen = {"1", "2", "3", "4"});

// Automatic-play modes, the items of the radio group `auto`.
enum Modus : int { aus = 0, halb = 1, voll = 2 };

// One game. It is not copyable: it reports to one window and draws from one
// generator, and a copy would report to the same window and use up the same
// dice. A look-ahead asks the move generator (zuege.h), which changes nothing.
class Spiel {
public:
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // A game shown by a window (or a test's recorder).
    Spiel(Anzeige& anzeige, Zufall& zufall);
    explicit Spiel(Anzeige& anzeige);  // with its own clock-seeded generator
    // A game without a window: nothing is reported, and playing on after a
    // finisher is taken for granted. The simulator and the benchmarks play
    // this way.
    explicit Spiel(Zufall& zufall);

    // --- set-up ---
    void init(const std::array<Sitz, spielerzahl>& sitze);
    // True when at least one seat plays; init must not be called otherwise.
    static bool spielbar(const std::array<Sitz, spielerzahl>& sitze);
    // Seat p begins instead of the one the lots drew (before the first
    // throw; p must play).
    void beginnt(uint8_t p);
    // Sets up the position a line of the notation (notation.cpp) describes,
    // keeping the seats' names: the pieces, the seats' kinds and places,
    // whose turn, the throws left and the last throw. The statistics start
    // at zero, no move is open, and the next throw is allowed as after a
    // move. On a malformed or impossible line nothing changes and the
    // error is returned in words.
    std::optional<std::string> stelleAuf(std::string_view zeile);
    // The position as a line of the notation.
    std::string stellungszeile() const;

    // --- the position and the game's state, read-only ---
    const Stellung& stellung() const { return stellung_; }
    const Teilnehmer& spieler(int p) const { return spieler_[p]; }
    const Statistikzeile& stat(int p) const { return stat_[p]; }
    const std::array<Statistikzeile, spielerzahl + 1>& statistik() const { return stat_; }
    uint8_t amzug() const { return amzug_; }
    uint8_t wuerfe() const { return wuerfe_; }
    uint8_t platzzahl() const { return platzzahl_; }
    int32_t wurfzahl() const { return wurfzahl_; }
    // Whether the game has been stopped (also before the first set-up).
    bool ende() const { return ende_; }
    // The last throw (the `Tag` of the label `augenzahl`).
    int32_t augenzahl() const { return augenzahl_; }
    // True once a piece has moved in this game; decides between the
    // statistics window and the start window at the end.
    bool bewegt() const { return bewegt_; }
    // The piece moved by the last throw (0: none). Read by the simulator.
    uint8_t gesetzt() const { return gesetzt_; }
    // That move as it happened, with its capture; only while gesetzt() is
    // not 0.
    const Zug& letzterZug() const { return letzterZug_; }
    // The turn as a display shows it: whose turn it is once a game has been
    // set up (0 before), and who made the last throw since (0: nobody yet;
    // the label `next` names that seat).
    uint8_t amzugGezeigt() const { return eingerichtet_ ? amzug_ : 0; }
    uint8_t werfer() const { return werfer_; }

    // --- how play goes on ---
    Modus modus() const { return modus_; }  // `auto`
    void setzeModus(Modus m) { modus_ = m; }
    // How the next throw comes, as the last report told it (wurfbericht.h):
    // from the throw button, from the timer, after a human's choice, after
    // the answer to "play on?", or not at all.
    Wurfbericht::Weiter weiter() const { return weiter_; }
    bool wuerfelnEnabled() const { return weiter_ == Wurfbericht::Weiter::knopf; }
    bool timerEnabled() const { return weiter_ == Wurfbericht::Weiter::uhr; }

    // --- self-check ---
    // The first broken invariant in words, or nothing when all hold. Runs
    // after every throw in debug and sanitizer builds.
    std::optional<std::string> pruefe() const;

    // --- legal moves ---
    // What throw t (1..6) would let the mover do: the move generator's
    // answer for this position. Asking changes nothing.
    Zuege zuegeMit(int t) const { return kegelhatz::zuege(stellung_, amzug_, t); }
    // The moves of the last throw made (nothing before the first throw of a
    // game or position): whether piece k of the mover may move with it.
    const Zuege& zuege() const { return zuege_; }
    bool beweglich(uint8_t k) const { return zuege_.darf(k); }
    // "This seat throws by itself": the timer, not the button, makes the
    // next throw (`auto` "voll", or "halb" with a computer to move).
    bool wirftSelbst() const;

    // --- turn flow ---
    // A throw, as the button makes it.
    void wirf();
    // The timer's tick: the throw of a seat that throws by itself, else the
    // throw button comes on.
    void tick();
    // The next throw, made the way the window makes it: the timer's tick
    // when the timer is on, else a click on "würfeln". False when neither is
    // enabled: a human must pick a piece on the board, or the game is over.
    bool naechsterWurf();
    // The one guarded way a player chooses piece k of the mover, by mouse
    // or keyboard: nothing unless this throw marked it and a choice is open.
    void waehle(uint8_t k);
    // The window's answer to "play on?" after a finisher (the report's
    // `weiter` is `frage`): true hands the turn on, false ends the game;
    // either way a report follows. Nothing at any other moment.
    void weiterspielen(bool ja);

    // --- what a window asks ---
    // Whether a human must choose one of several marked pieces now.
    bool wahlOffen() const;
    // Where piece k of the mover goes with this throw, as a place numbered as
    // in brett.h (1..40 a track field, zielplatz(q) home slot q); hausplatz
    // (0) when it may not move now.
    int wohin(uint8_t k) const;
    // Whether that move knocks out another player's piece.
    bool schlaegtAus(uint8_t k) const { return wohin(k) != hausplatz && zuege_.opfer[k].p != 0; }

    // --- end of a game ---
    // Ends the game now (the window's "Spielende"); the window is told at
    // once.
    void stop();

    // Draws (starting player, the announced number) come from the game's
    // generator; throws from the throw source, which is the same generator
    // unless a test or the simulator scripts the dice.
    Zufall& zufall() { return *zufall_; }
    void setzeZufall(Zufall& z) { zufall_ = wurfquelle_ = &z; }
    void setzeWurfquelle(Zufall& z) { wurfquelle_ = &z; }

private:
    friend struct Eingriff;  // the self-check's test breaks invariants on purpose

    Spiel(Anzeige* anzeige, Zufall& zufall);

    // The state every set-up starts from: no throw made, no move open,
    // nothing reported, neither button nor timer live.
    void zuruecksetzen();
    // set-up, in the order init runs them
    void spielerEintragen(const std::array<Sitz, spielerzahl>& sitze);
    void figurenInsHaus();
    void statistikVorbereiten();
    uint32_t beginnerAuslosen();

    // the computer's choice among the pieces the throw lets move
    uint8_t computerFigur() const;
    // the move of a piece of the mover the throw lets move, in the order
    // ausfuehren runs it
    bool gewaehltZiehen(uint8_t k);
    void ausfuehren(uint8_t k);
    Kegel ziehen(uint8_t k);
    void schlagen(uint8_t opfer);
    bool fertig(uint8_t p);
    bool spieltNochJemand() const;
    void weiterNachZug();
    void weiterreichen();
    uint8_t naechsterSpieler(uint8_t p) const;
    void naechstenWurfFreigeben();
    // Ends the game after the last finisher or a "no" to play on: the report
    // says so, and the window is told the end right after it.
    void beenden();

    // Starts the report of what is being handled now (with a window only).
    void neuerBericht(Wurfbericht::Anlass anlass) {
        bericht_ = {};
        bericht_.anlass = anlass;
        bericht_.lauf = ++berichtzahl_;
        bericht_.spieler = amzug_;
    }
    // Sends the report of the throw, choice or answer just handled, the last
    // thing the engine sends for it, and then the game's end when it ended
    // with it. The window gets a copy: it may answer "play on?" from inside
    // its handler, which starts the next report.
    void berichten();
    // Stops the program with the broken invariant when a check build finds one.
    void selbstpruefung() const;

    Anzeige* anzeige_;  // nullptr: no window
    Zufall* zufall_;
    Zufall* wurfquelle_;

    // The one truth about where the pieces stand.
    Stellung stellung_;

    // The records and variables the rules name.
    std::array<Teilnehmer, spielerzahl + 1> spieler_{};
    std::array<Statistikzeile, spielerzahl + 1> stat_{};
    uint8_t amzug_ = 1;
    uint8_t wuerfe_ = 0;
    uint8_t platzzahl_ = 0;
    int32_t wurfzahl_ = 0;
    bool ende_ = true;
    int32_t augenzahl_ = 0;
    bool bewegt_ = false;
    uint8_t gesetzt_ = 0;
    Zug letzterZug_{};
    bool eingerichtet_ = false;
    uint8_t werfer_ = 0;
    // The report of the throw or choice being handled (with a window only).
    Wurfbericht bericht_;
    uint32_t berichtzahl_ = 0;
    // The throws of the mover since its turn began or its last move.
    uint8_t versuch_ = 0;

    Modus modus_ = aus;
    // How the next throw comes; the turn flow alone sets it, and every
    // report carries it.
    Wurfbericht::Weiter weiter_ = Wurfbericht::Weiter::keiner;
    // The end is to be told right after the report being handled.
    bool endeMelden_ = false;

    // The moves of the last throw made, as the generator answered for it.
    Zuege zuege_;
};

}  // namespace kegelhatz
