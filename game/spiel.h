// The game: its records, its variables and its operations. One object holds
// a whole game; the window, the tests and the simulator each drive their own.
// This layer links nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "anzeige.h"

namespace kegelhatz {

// Images are window business; the records only carry an id that the window
// maps to a picture. 0 is "no picture".
namespace bild {
inline constexpr int kein = 0;
inline constexpr int leer = 1;                                   // f_ohne.bmp
inline constexpr int wuerfel(int n) { return 1 + n; }            // w1..w6: 2..7
inline constexpr int figur(int p) { return 7 + p; }              // f_rot..: 8..11
inline constexpr int ziel(int p) { return 11 + p; }              // f_zielrot..: 12..15
inline constexpr int spur(int p) { return 15 + p; }              // f_rothell..: 16..19
inline constexpr int anzahl = 19;
// File name of an image id, relative to the current directory.
const char* datei(int id);
}  // namespace bild

enum Art : uint8_t { mensch = 0, computer = 1, keiner = 2 };
enum Ort : uint8_t { imHaus = 0, aufBahn = 1, imZiel = 2 };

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

struct TFigur {
    uint8_t ort = 0;
    uint8_t pos = 0;
    uint8_t neu = 0;
    uint8_t weg = 0;
    int32_t wert = 0;
    uint8_t beweglich = 0;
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
    std::array<TPlatz, 5> haus{};
    std::array<TPlatz, 5> ziel{};
    std::array<TFigur, 5> figur{};
    uint8_t start = 0;
};

struct TStatistik {
    std::string name;
    int32_t platz = 0;
    int32_t selbstraus = 0;
    int32_t gegnerraus = 0;
    int32_t sechser = 0;
};

// One seat of the start window: the name typed and the kind chosen.
struct Sitz {
    std::string name;
    uint8_t art = mensch;
};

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
    explicit Spiel(Anzeige& anzeige);
    Spiel(Anzeige& anzeige, Zufall& zufall);

    // --- state (plain data, read and written as the game unit does) ---
    std::array<TFeld, 41> feld{};
    std::array<TSpieler, 5> spieler{};
    std::array<TStatistik, 5> stat{};
    uint8_t amzug = 1;
    uint8_t wuerfe = 0;
    uint8_t anzbeweglich = 0;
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
    // The turn display: whose name `aktiverspieler` and `next` show (0: empty).
    uint8_t aktiverspieler = 0;
    uint8_t nextspieler = 0;
    // Captions of `info` and `tipsetzen`.
    std::string info;
    std::string_view tipsetzen;  // always one of the game's fixed hints

    // --- set-up ---
    void init(const std::array<Sitz, 4>& sitze);
    void initfeld();
    void setpos(int i, int col, int row);
    // True when at least one seat plays; init must not be called otherwise.
    static bool spielbar(const std::array<Sitz, 4>& sitze);

    // --- legal moves ---
    uint8_t countreserve(uint8_t p) const;
    uint8_t countsave(uint8_t p) const;
    bool allout(uint8_t p) const;
    bool lueckenlos(uint8_t p) const;
    bool moveable(uint8_t k);
    void setmoveable();

    // --- executing a move ---
    void setzen(uint8_t k);
    uint8_t countsteps(uint8_t k) const;
    bool allsave(uint8_t p) const;
    void wuerfelnmoegl();

    // --- computer opponent ---
    uint8_t choosepiece();

    // --- turn flow ---
    void wuerfelnClick();
    void timerTimer();

    // --- board click ---
    void DrawGrid1MouseUp(int32_t x, int32_t y);

    // --- drawing ---
    void showfeld();
    void showamzug();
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

    // Kept in step with the records so the rules need not scan the board:
    // the track fields each player holds (bit i = field i), the home slots
    // each player fills (bit q = slot q), and the pieces in house and home.
    std::array<uint64_t, 5> maske{};
    std::array<uint8_t, 5> zielmaske{};
    std::array<uint8_t, 5> imhaus{};
    std::array<uint8_t, 5> imziel{};
    // Rebuilds those from `feld` and the pieces, after the records were
    // changed by hand (tests, set-up).
    void abgleichen();
    // Whether a window shows the game. The simulator has none: then the
    // images of a redraw are not chosen and the display is told only what
    // needs an answer (message boxes, the question, the end of the game).
    bool zeichnen = true;

    // Draws (starting player, the announced number) come from the game's
    // generator; throws from the throw source, which is the same generator
    // unless a test or the simulator scripts the dice.
    Zufall& zufall() { return *zufall_; }
    void setzeZufall(Zufall& z) { zufall_ = wurfquelle_ = &z; }
    void setzeWurfquelle(Zufall& z) { wurfquelle_ = &z; }

private:
    // Captions of `tipsetzen` and `info`, kept here and shown by the display.
    void tipp(const char* text);
    void meldeInfo();
    void setWuerfeln(bool an);
    void setTimer(bool an);
    void belege(int f, uint8_t p, uint8_t k);
    void leere(int f);
    void weiterreichen();
    uint8_t naechsterSpieler(uint8_t p) const;
    void positionswert(uint8_t p);

    Anzeige* anzeige_;
    Zufall* zufall_;
    Zufall* wurfquelle_;
    // Set when a throw's evaluation marked a piece, cleared by the move: a
    // move happens at most once per evaluated throw.
    bool zugOffen_ = false;
    // The marked pieces of the last evaluation as bits 1..4.
    unsigned marken_ = 0;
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
