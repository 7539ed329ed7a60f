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

namespace kegelhatz {

// Images are window business; the records only carry an id that the window
// maps to a picture (and a file). 0 is "no picture".
// The ids follow one another from the limits: the free field, the die's
// faces, then each seat's piece, empty slot and trail mark.
namespace bild {
inline constexpr int wuerfelseiten = 6;
inline constexpr int kein = 0;
inline constexpr int leer = 1;                                                 // a free track field
inline constexpr int wuerfel(int n) { return leer + n; }                       // die faces 1..6
inline constexpr int figur(int p) { return wuerfel(wuerfelseiten) + p; }        // seat p's piece
inline constexpr int ziel(int p) { return figur(spielerzahl) + p; }             // p's empty slot
inline constexpr int spur(int p) { return ziel(spielerzahl) + p; }              // p's trail mark
inline constexpr int anzahl = spur(spielerzahl);
static_assert(leer < wuerfel(1) && wuerfel(wuerfelseiten) < figur(1) && figur(spielerzahl) < ziel(1) &&
                  ziel(spielerzahl) < spur(1),
              "the picture ids' ranges (field, die, pieces, slots, trails) must not overlap");
}  // namespace bild

enum Art : uint8_t { mensch = 0, computer = 1, keiner = 2 };

// Where a field is drawn and what it showed at the last redraw.
struct TFeld {
    int bild = bild::kein;
    int grundbild = bild::kein;
    int32_t x = 0;
    int32_t y = 0;
};

// Where a house or home slot is drawn.
struct TPlatz {
    int32_t x = 0;
    int32_t y = 0;
};

// Arrays are indexed as the game counts: 1..4 and 1..40; element 0 is unused.
// Where the pieces stand is the position's (Stellung), not the seat's.
struct TSpieler {
    std::string name;
    int zielbild = bild::kein;
    int figurbild = bild::kein;
    int spurbild = bild::kein;
    uint8_t art = keiner;
    // The position value as it stood when this seat last moved (a
    // knock-out suffered since does not change it).
    int32_t wert = 0;
    std::array<TPlatz, figuren + 1> haus{};
    std::array<TPlatz, figuren + 1> ziel{};
};

struct TStatistik {
    std::string name;  // as the table shows it: "Anna  -Men.", "  kein Mitspieler"
    int32_t platz = 0;
    int32_t selbstraus = 0;
    int32_t gegnerraus = 0;
    int32_t sechser = 0;
    // The seat as it began the game, for whatever says the table in other
    // words: the name typed and the kind played.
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

// The cells a move's trail covers, as pixel positions on the board.
struct Pfad {
    int anzahl = 0;
    std::array<std::array<int32_t, 2>, 8> zelle{};
};

// Automatic-play modes, the items of the radio group `auto`.
enum Modus : int { aus = 0, halb = 1, voll = 2 };

inline constexpr uint32_t sandfarbe = 0x008CD9F2;

class Spiel {
public:
    // A game shown by a window (or a test's recorder).
    Spiel(Anzeige& anzeige, Zufall& zufall);
    explicit Spiel(Anzeige& anzeige);  // with its own clock-seeded generator
    // A game without a window: nothing is drawn or said, and "Weiterspielen?"
    // is answered yes. The simulator and the benchmarks play this way.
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
    const TSpieler& spieler(int p) const { return spieler_[p]; }
    const TStatistik& stat(int p) const { return stat_[p]; }
    const std::array<TStatistik, spielerzahl + 1>& statistik() const { return stat_; }
    const TFeld& feld(int i) const { return feld_[i]; }
    uint8_t amzug() const { return amzug_; }
    uint8_t wuerfe() const { return wuerfe_; }
    uint8_t platzzahl() const { return platzzahl_; }
    int32_t wurfzahl() const { return wurfzahl_; }
    // 1 once the game has been stopped (and before the first set-up).
    uint8_t ende() const { return ende_; }
    int leerbild() const { return leerbild_; }
    int wuerfelbild(int t) const { return wuerfelbild_[t]; }
    // The `Tag` of the label `augenzahl`: the last throw.
    int32_t augenzahl() const { return augenzahl_; }
    // True once a piece has moved in this game; decides between the
    // statistics window and the start window at the end.
    bool bewegt() const { return bewegt_; }
    // The piece moved by the last throw (0: none). Read by the simulator.
    uint8_t gesetzt() const { return gesetzt_; }

    // --- what the window's controls hold and the rules read ---
    int modus() const { return modus_; }  // `auto`
    void setzeModus(int m) { modus_ = m; }
    bool ton() const { return ton_; }  // `kommentar`: item 0 "an"
    void setzeTon(bool an) { ton_ = an; }
    bool wuerfelnEnabled() const { return wuerfelnEnabled_; }
    bool timerEnabled() const { return timerEnabled_; }
    // The turn display: whose name `aktiverspieler` and `next` show (0:
    // empty), and the captions of `info` and `tipsetzen`. They are the
    // window's: a game without one keeps them as set-up left them.
    uint8_t aktiverspieler() const { return aktiverspieler_; }
    uint8_t nextspieler() const { return nextspieler_; }
    const std::string& info() const { return info_; }
    std::string_view tipsetzen() const { return tipsetzen_; }

    // --- self-check ---
    // The first broken invariant in words, or nothing when all hold. Runs
    // after every throw in debug and sanitizer builds.
    std::optional<std::string> pruefe() const;

    // --- legal moves ---
    // Evaluates throw t (1..6) for the mover as a throw does, without making
    // it: the marks, destinations and captures below then answer for it.
    void wurfAuswerten(int t);
    // The marks of the last evaluation: whether piece k of the mover may
    // move, and how many may.
    bool beweglich(uint8_t k) const { return (marken_ >> k & 1) != 0; }
    uint8_t anzbeweglich() const { return static_cast<uint8_t>(anzahl(marken_)); }
    // The destination the last evaluation found for piece k of the mover, as
    // the records write it (a field, or a home slot's number; 0: none).
    uint8_t neu(uint8_t k) const { return neu_[k]; }
    // "This seat throws by itself": the timer, not the button, makes the
    // next throw (`auto` "voll", or "halb" with a computer to move).
    bool wirftSelbst() const;
    // The pieces the last evaluation marked (bit k = piece k).
    unsigned marken() const { return marken_; }

    // --- computer opponent ---
    // The computer's choice among the marked pieces (gegner.h); each piece's
    // rating is kept and read with `bewertung`.
    uint8_t choosepiece();
    int32_t bewertung(uint8_t k) const { return bewertung_[k]; }

    // --- turn flow ---
    void wuerfelnClick();
    void timerTimer();

    // The next throw, made the way the window makes it: the timer's tick
    // when the timer is on, else a click on "würfeln". False when neither is
    // enabled: a human must pick a piece on the board, or the game is over.
    bool naechsterWurf();

    // --- board click ---
    // A release at pixel (x, y) of the board chooses the mover's piece in
    // that cell, through `waehle`.
    void DrawGrid1MouseUp(int32_t x, int32_t y);
    // The one guarded way a player chooses piece k of the mover, by mouse
    // or keyboard: nothing unless this throw marked it and a choice is open.
    void waehle(uint8_t k);

    // --- what a window asks ---
    // Whether a human must choose one of several marked pieces now (while
    // the hint "SETZEN" shows).
    bool wahlOffen() const;
    // Where piece k of the mover goes with this throw, as a place numbered as
    // in brett.h (1..40 a track field, zielplatz(q) home slot q); hausplatz
    // (0) when it may not move now.
    int wohin(uint8_t k) const;
    // Whether that move knocks out another player's piece.
    bool schlaegtAus(uint8_t k) const { return wohin(k) != hausplatz && (schlaegt_ >> k & 1) != 0; }
    // The top-left pixel of the cell piece k of player p stands in (a piece
    // in the house in house slot k), and the mover's piece a cell shows (0:
    // none; any slot of the house holds the lowest piece still in it).
    std::array<int32_t, 2> zelleVon(uint8_t p, uint8_t k) const;
    uint8_t figurInZelle(int32_t spalte, int32_t zeile) const;

    // The trail cells of a move, as showpfad paints them.
    Pfad pfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher) const;
    // The image a home or house slot shows at a redraw.
    int zielplatzbild(uint8_t p, uint8_t k) const;
    int hausplatzbild(uint8_t p, uint8_t k) const;

    // --- end of a game ---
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

    // set-up, in the order init runs them
    void initfeld();
    void setpos(int i, int col, int row);
    void spielerEintragen(const std::array<Sitz, spielerzahl>& sitze);
    void figurenInsHaus();
    void plaetzeSetzen();
    void statistikVorbereiten();
    uint32_t beginnerAuslosen();

    // legal moves
    void setmoveable();
    // the move of a marked piece of the mover, in the order ausfuehren runs it
    bool setzen(uint8_t k);
    void ausfuehren(uint8_t k);
    struct Opfer {
        uint8_t p = 0;
        uint8_t k = 0;
    };
    Opfer ziehen(uint8_t k);
    void schlagen(uint8_t opfer);
    bool fertig(uint8_t p);
    void weiterreichen();
    uint8_t naechsterSpieler(uint8_t p) const;
    void wuerfelnmoegl();

    // --- drawing ---
    // (Written here so that a game without a window pays no call for them.)
    void showfeld() {
        if (!anzeige_) return;
        // `next` takes over what `aktiverspieler` shows before the turn display
        // moves on: from the first throw on it names the thrower.
        nextspieler_ = aktiverspieler_;
        brettMalen();
        showamzug();
    }
    void showamzug() {
        if (!anzeige_) return;
        aktiverspieler_ = amzug_;
        anzeige_->amzugZeigen();
    }
    void showpfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher);

    // Captions of `tipsetzen` and `info`, kept here for the window and shown
    // by it. Written here so that without a window each is one test in the
    // throw's path. (tipp takes a string_view: a literal's length is known
    // where it is written.)
    void tipp(std::string_view text) {
        if (!anzeige_) return;
        tipsetzen_ = text;
        anzeige_->tippSetzen(tipsetzen_);
    }
    void meldeInfo(std::string_view text) {
        if (!anzeige_) return;
        info_.assign(text);
        anzeige_->infoSetzen(info_);
    }
    // showfeld's part for a window: every field's image, then the redraw.
    void brettMalen();
    // The display hears of changes only; init tells it both states outright.
    // (Written here: each throw turns both on and off without a window.)
    void setWuerfeln(bool an) {
        if (wuerfelnEnabled_ == an) return;
        wuerfelnEnabled_ = an;
        if (anzeige_) anzeige_->wuerfelnGeaendert(an);
    }
    void setTimer(bool an) {
        if (timerEnabled_ == an) return;
        timerEnabled_ = an;
        if (anzeige_) anzeige_->timerGeaendert(an);
    }
    // Starts the report of what is being handled now (with a window only).
    void neuerBericht(Wurfbericht::Anlass anlass) {
        bericht_ = {};
        bericht_.anlass = anlass;
        bericht_.lauf = ++berichtzahl_;
        bericht_.spieler = amzug_;
    }
    // Sends the report of the throw or choice just handled.
    void berichten() {
        bericht_.amzug = amzug_;
        anzeige_->berichtet(bericht_);
    }
    // Stops the program with the broken invariant when a check build finds one.
    void selbstpruefung() const;

    Anzeige* anzeige_;  // nullptr: no window
    Zufall* zufall_;
    Zufall* wurfquelle_;

    // The one truth about where the pieces stand.
    Stellung stellung_;

    // The records and variables the rules name.
    std::array<TFeld, felder + 1> feld_{};
    std::array<TSpieler, spielerzahl + 1> spieler_{};
    std::array<TStatistik, spielerzahl + 1> stat_{};
    uint8_t amzug_ = 1;
    uint8_t wuerfe_ = 0;
    uint8_t platzzahl_ = 0;
    int32_t wurfzahl_ = 0;
    uint8_t ende_ = 1;
    int leerbild_ = bild::kein;
    std::array<int, 7> wuerfelbild_{};
    int32_t augenzahl_ = 0;
    bool bewegt_ = false;
    uint8_t gesetzt_ = 0;
    // The report of the throw or choice being handled (with a window only).
    Wurfbericht bericht_;
    uint32_t berichtzahl_ = 0;
    // The throws of the mover since its turn began or its last move.
    uint8_t versuch_ = 0;

    int modus_ = aus;
    bool ton_ = true;
    bool wuerfelnEnabled_ = false;
    bool timerEnabled_ = false;
    uint8_t aktiverspieler_ = 0;
    uint8_t nextspieler_ = 0;
    std::string info_;
    std::string_view tipsetzen_;  // always one of the game's fixed hints

    // The marked pieces of the last evaluation as bits 1..4.
    unsigned marken_ = 0;
    // Of the pieces with a destination, those whose move would knock out a
    // piece of another player (bits 1..4).
    unsigned schlaegt_ = 0;
    // Each piece's move as the evaluation found it, in the move table's
    // words (regeln.cpp), and the place piece k goes to (0: none).
    std::array<uint64_t, figuren + 1> zuege_{};
    int zielVon(uint8_t k) const;
    // The destinations as the records write them, and the computer's
    // ratings, of the mover's pieces.
    std::array<uint8_t, figuren + 1> neu_{};
    std::array<int32_t, figuren + 1> bewertung_{};
    // Set when a throw's evaluation marked a piece, cleared by the move: a
    // move happens at most once per evaluated throw.
    bool zugOffen_ = false;
};

// The clock-seeded generator the game uses unless a test injects another.
class Uhrzufall : public Zufall {
public:
    Uhrzufall();
    explicit Uhrzufall(uint64_t seed);
    uint32_t bis(uint32_t n) override;
    void neuSaeen() override;
    void saeen(uint64_t seed);

private:
    uint64_t s_[2];
    // A generator given a seed stays on it, so seeded games repeat exactly.
    bool fest_ = false;
};

}  // namespace kegelhatz
