// Plays games between computer seats through the game's own turn flow, for
// testing and research. No window: the display hooks do nothing and
// "Weiterspielen?" is always answered yes.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "auswertung.h"
#include "zeigbar.h"

namespace kegelhatz::sim {

// The most games one run may ask for. A run's sums are long long, and the
// largest is the throws: a game takes about 700 (the longest of 100,000
// games some 1,600), so with room for 4,096 a game no sum can overflow, nor
// the count of games rounded up to whole blocks for the threads. (Played at
// tens of thousands of games a second, that is thousands of years.)
inline constexpr long long hoechstensSpiele = std::numeric_limits<long long>::max() / 4096;

struct Optionen {
    std::string sitze = "CCCC";  // with --stellung: C for a seat in the game, - for one that is not
    // Every game starts from this position (the engine's notation), which
    // names the seats and whose turn it is.
    std::optional<std::string> stellung;
    bool stellungenZeigen = false;  // the position as a line before and after every throw
    int start = 0;  // 0: the game's own draw
    std::vector<int> wuerfel;
    bool wuerfelGegeben = false;
    std::optional<uint64_t> seed;
    long long spiele = 1;  // 1..hoechstensSpiele
    bool trace = false;
    bool pruefen = false;  // the engine's self-check after every throw
    int jobs = 1;
    bool bericht = false;
    std::optional<std::string> json;  // a file name, or "-" for standard output
    bool hilfe = false;                // asked for --help; nothing else was read
    bool version = false;              // likewise for --version
};

// Parses the command line; on a bad argument returns nothing and fills fehler
// with one line naming it (control characters escaped).
std::optional<Optionen> lies(const std::vector<std::string>& args, std::string& fehler);

// The usage text, one line for every option lies() knows.
std::string hilfetext();

// Text made safe for one line of a terminal (zeigbar.h), as every message
// of the game shows outside text.
using kegelhatz::zeigbar;

struct Ergebnis : Auswertung {
    double sekunden = 0;
    // The seed the games were derived from: --seed, or one drawn for the
    // run, so that any run can be repeated.
    uint64_t seed = 0;
    // What the self-check found broken (with --pruefen); play stops there.
    std::string fehler;
    // The signal that stopped the run early ("SIGINT"); empty: not stopped.
    std::string abbruch;
};

// On several threads the games go out in blocks of this many; the blocks
// for n games (1..hoechstensSpiele), the last one perhaps short.
inline constexpr long long spieleJeBlock = 64;
static_assert(hoechstensSpiele <= std::numeric_limits<long long>::max() - (spieleJeBlock - 1),
              "the count of games rounded up to whole blocks must not overflow");
constexpr long long bloecke(long long spiele) { return (spiele + spieleJeBlock - 1) / spieleJeBlock; }

// The seed of game number `spiel` (from 0) of a run seeded with `basis`.
// Game 0 plays on the run's seed itself, so one seeded game is the game
// that seed has always given.
uint64_t spielSeed(uint64_t basis, long long spiel);

// Runs the games; the trace (if asked for) goes to out, in the order of the
// games for any number of jobs. With fortschritt given, a run that lasts
// more than a second shows one updating progress line there, removed at
// the end. A trace that cannot be written stops the run early, and so does
// `halt` once it is not 0 (a signal): the games begun are played to their
// end, no more are begun.
Ergebnis spiele(const Optionen& opt, std::ostream& out, std::ostream* fortschritt = nullptr,
                const std::atomic<int>* halt = nullptr);

// The options given that write to standard output beside the JSON document
// ("--trace", "--zeige-stellung", both joined by "und"); empty: none.
std::string neben(const Optionen& opt);

}  // namespace kegelhatz::sim
