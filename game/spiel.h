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

namespace kegelhatz {

// Images are window business; the records only carry an id that the window
// maps to a picture (and a file). 0 is "no picture".
namespace bild {
inline constexpr int kein = 0;
inline constexpr int leer = 1;                         // a free track field
inline constexpr int wuerfel(int n) { return 1 + n; }  // die faces 1..6: 2..7
inline constexpr int figur(int p) { return 7 + p; }    // player p's piece: 8..11
inline constexpr int ziel(int p) { return 11 + p; }    // p's empty slot: 12..15
inline constexpr int spur(int p) { return 15 + p; }    // p's trail mark: 16..19
inline constexpr int anzahl = 19;
}  // namespace bild

enum Art : uint8_t { mensch = 0, computer = 1, keiner = 2 };
enum Ort : uint8_t { imHaus = 0, aufBahn = 1, imZiel = 2 };

// A record's place (ort, pos) as one number, as brett.h counts places.
constexpr int platzAus(uint8_t ort, uint8_t pos) {
    return ort == imHaus ? hausplatz : ort == aufBahn ? pos : zielplatz(pos);
}

struct TFeld {
    uint8_t besetzt = 0;
    uint8_t figur = 0;
    int bild = bild::kein;
    int grundbild = bild::kein;
    int32_t x = 0;
    int32_t y = 0;
};

struct TPlatz {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t belegt = 0;
};

// Whether a piece may move with the current throw is not kept here: the
// game holds the marks once (Spiel::beweglich).
struct TFigur {
    uint8_t ort = 0;
    uint8_t pos = 0;
    uint8_t neu = 0;
    uint8_t weg = 0;
    int32_t wert = 0;
};

// Arrays are indexed as the game counts: 1..4 and 1..40; element 0 is unused.
struct TSpieler {
    std::string name;
    uint32_t farbe = 0;  // $00BBGGRR
    int zielbild = bild::kein;
    int figurbild = bild::kein;
    int spurbild = bild::kein;
    uint8_t art = keiner;
    int32_t wert = 0;
    std::array<TPlatz, figuren + 1> haus{};
    std::array<TPlatz, figuren + 1> ziel{};
    std::array<TFigur, figuren + 1> figur{};
    uint8_t start = 0;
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

    // --- state: the records and variables the rules name ---
    // Read freely; where a piece stands changes only through `stelle`.
    std::array<TFeld, felder + 1> feld{};
    std::array<TSpieler, spielerzahl + 1> spieler{};
    std::array<TStatistik, spielerzahl + 1> stat{};
    uint8_t amzug = 1;
    uint8_t wuerfe = 0;
    uint8_t platzzahl = 0;
    int32_t wurfzahl = 0;
    uint8_t ende = 1;
    int leerbild = bild::kein;
    std::array<int, 7> wuerfelbild{};
    // The `Tag` of the label `augenzahl`: the last throw.
    int32_t augenzahl = 0;

    // What the window's controls hold and the rules read.
    int modus = aus;          // `auto`
    bool ton = true;          // `kommentar`: item 0 "an"
    bool wuerfelnEnabled = false;
    bool timerEnabled = false;
    // The turn display: whose name `aktiverspieler` and `next` show (0: empty),
    // and the captions of `info` and `tipsetzen`. They are the window's: a
    // game without one keeps them as set-up left them.
    uint8_t aktiverspieler = 0;
    uint8_t nextspieler = 0;
    std::string info;
    std::string_view tipsetzen;  // always one of the game's fixed hints

    // --- the one way to place or move a piece ---
    // Puts piece k of player p in its house (imHaus), on track field pos
    // (aufBahn) or in home slot pos (imZiel), and brings every figure derived
    // from where pieces stand into step: the fields' `besetzt`/`figur`, the
    // house and home slots' `belegt`, and the engine's own counts. The piece's
    // `weg` follows its place as after a move: the steps from its start field
    // on the track, 0 in the home; in the house it keeps what it had. The
    // place must be free. Set-up, moves, captures and tests all come here.
    void stelle(uint8_t p, uint8_t k, uint8_t ort, uint8_t pos = 0);

    // --- self-check ---
    // The first broken invariant in words, or nothing when all hold. Runs
    // after every throw in debug and sanitizer builds.
    std::optional<std::string> pruefe() const;

    // --- set-up ---
    void init(const std::array<Sitz, spielerzahl>& sitze);
    void initfeld();
    void setpos(int i, int col, int row);
    // True when at least one seat plays; init must not be called otherwise.
    static bool spielbar(const std::array<Sitz, spielerzahl>& sitze);

    // --- legal moves ---
    uint8_t countreserve(uint8_t p) const;
    uint8_t countsave(uint8_t p) const;
    bool allout(uint8_t p) const { return (plaetze_[p] & bahnBits) == 0; }
    bool lueckenlos(uint8_t p) const;
    bool moveable(uint8_t k);
    void setmoveable();
    // The marks of the last evaluation: whether piece k of the mover may
    // move, and how many may.
    bool beweglich(uint8_t k) const { return (marken_ >> k & 1) != 0; }
    // "This seat throws by itself": the timer, not the button, makes the
    // next throw (`auto` "voll", or "halb" with a computer to move).
    bool wirftSelbst() const;
    uint8_t anzbeweglich() const;

    // --- executing a move ---
    void setzen(uint8_t k);
    uint8_t countsteps(uint8_t k) const;
    bool allsave(uint8_t p) const { return zielslots(p) == alleFiguren; }
    void wuerfelnmoegl();

    // --- computer opponent ---
    // The computer's choice among the marked pieces (gegner.h); each piece's
    // rating is kept in its record's `wert`.
    uint8_t choosepiece();

    // --- what the engine keeps for its rules, read-only ---
    // (For an opponent that rates moves; only `stelle` changes them.)
    // The places player p holds as bits (brett.h's numbering; the house has
    // none), and every player's track fields together.
    uint64_t plaetze(uint8_t p) const { return plaetze_[p]; }
    uint64_t bahn() const { return bahn_; }
    // Player p's pieces in the house (bit k = piece k) and home slots filled
    // (bit q = slot q).
    unsigned hausfiguren(uint8_t p) const { return imHaus_[p]; }
    unsigned zielslots(uint8_t p) const { return static_cast<unsigned>(plaetze_[p] >> felder) & alleFiguren; }
    // Whether only a six can help player p: nothing on the track and a home
    // without gaps.
    bool nurSechsHilft(uint8_t p) const { return nurSechs_[p]; }
    // The pieces the last evaluation marked (bit k = piece k).
    unsigned marken() const { return marken_; }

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

    // --- drawing ---
    // (Written here so that a game without a window pays no call for them.)
    void showfeld() {
        if (!anzeige_) return;
        // `next` takes over what `aktiverspieler` shows before the turn display
        // moves on: from the first throw on it names the thrower.
        nextspieler = aktiverspieler;
        brettMalen();
        showamzug();
    }
    void showamzug() {
        if (!anzeige_) return;
        aktiverspieler = amzug;
        anzeige_->amzugZeigen();
    }
    void showpfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher);
    // The trail cells of a move, as showpfad paints them.
    Pfad pfad(uint8_t k, uint8_t ortVorher, uint8_t posVorher) const;
    // The image a home or house slot shows at a redraw.
    int zielplatzbild(uint8_t p, uint8_t k) const;
    int hausplatzbild(uint8_t p, uint8_t k) const;

    // --- end of a game ---
    void stop();

    // True once a piece has moved in this game; decides between the
    // statistics window and the start window at the end.
    bool bewegt = false;
    // The piece moved by the last throw (0: none). Read by the simulator.
    uint8_t gesetzt = 0;

    // Draws (starting player, the announced number) come from the game's
    // generator; throws from the throw source, which is the same generator
    // unless a test or the simulator scripts the dice.
    Zufall& zufall() { return *zufall_; }
    void setzeZufall(Zufall& z) { zufall_ = wurfquelle_ = &z; }
    void setzeWurfquelle(Zufall& z) { wurfquelle_ = &z; }

private:
    Spiel(Anzeige* anzeige, Zufall& zufall);

    // set-up, in the order init runs them
    void spielerEintragen(const std::array<Sitz, spielerzahl>& sitze);
    void figurenInsHaus();
    void plaetzeSetzen();
    void statistikVorbereiten();
    uint32_t beginnerAuslosen();

    // the move of a marked piece of the mover, in the order ausfuehren runs it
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

    // Captions of `tipsetzen` and `info`, kept here for the window and shown
    // by it. Written here so that without a window each is one test in the
    // throw's path. (tipp takes a string_view: a literal's length is known
    // where it is written.)
    void tipp(std::string_view text) {
        if (!anzeige_) return;
        tipsetzen = text;
        anzeige_->tippSetzen(tipsetzen);
    }
    void meldeInfo(std::string_view text) {
        if (!anzeige_) return;
        info.assign(text);
        anzeige_->infoSetzen(info);
    }
    // showfeld's part for a window: every field's image, then the redraw.
    void brettMalen();
    // The display hears of changes only; init tells it both states outright.
    // (Written here: each throw turns both on and off without a window.)
    void setWuerfeln(bool an) {
        if (wuerfelnEnabled == an) return;
        wuerfelnEnabled = an;
        if (anzeige_) anzeige_->wuerfelnGeaendert(an);
    }
    void setTimer(bool an) {
        if (timerEnabled == an) return;
        timerEnabled = an;
        if (anzeige_) anzeige_->timerGeaendert(an);
    }
    // Stops the program with the broken invariant when a check build finds one.
    void selbstpruefung() const;

    Anzeige* anzeige_;  // nullptr: no window
    Zufall* zufall_;
    Zufall* wurfquelle_;

    // Kept in step by `stelle` so the rules need not scan the board. Places
    // are numbered as in brett.h (0 house, 1..40 track, 41..44 home).
    // Each piece's place:
    std::array<std::array<uint8_t, figuren + 1>, spielerzahl + 1> platz_{};
    // The places each player holds as bits (the house has none), and every
    // player's track fields together:
    std::array<uint64_t, spielerzahl + 1> plaetze_{};
    uint64_t bahn_ = 0;
    // Which pieces (bit k = piece k) are in the house:
    std::array<uint8_t, spielerzahl + 1> imHaus_{};
    // Each player's position value as its pieces stand now; a player's
    // `wert` takes it over when that player moves.
    std::array<int32_t, spielerzahl + 1> summe_{};
    // Whether only a six can help the player: nothing on the track and a
    // home without gaps (allout and lueckenlos).
    std::array<bool, spielerzahl + 1> nurSechs_{};
    // The one writer of all of the above and of the records' places.
    void setze(uint8_t p, uint8_t k, int platz);

    // The marked pieces of the last evaluation as bits 1..4.
    unsigned marken_ = 0;
    // Of the pieces with a destination, those whose move would knock out a
    // piece of another player (bits 1..4).
    unsigned schlaegt_ = 0;
    // Each piece's move as the evaluation found it, in the move table's
    // words (regeln.cpp), and the place piece k goes to (0: none).
    std::array<uint64_t, figuren + 1> zuege_{};
    int zielVon(uint8_t k) const;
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
