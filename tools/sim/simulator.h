// Plays games between computer seats through the game's own turn flow, for
// testing and research. No window: the display hooks do nothing and
// "Weiterspielen?" is always answered yes.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kegelhatz::sim {

struct Optionen {
    std::string sitze = "CCCC";
    int start = 0;  // 0: the game's own draw
    std::vector<int> wuerfel;
    bool wuerfelGegeben = false;
    std::optional<uint64_t> seed;
    long long spiele = 1;
    bool trace = false;
    bool pruefen = false;  // the engine's self-check after every throw
};

// Parses the command line; on a bad argument returns nothing and fills fehler.
std::optional<Optionen> lies(const std::vector<std::string>& args, std::string& fehler);

struct Ergebnis {
    long long spiele = 0;
    long long wuerfe = 0;
    double sekunden = 0;
    // What the self-check found broken (with --pruefen); play stops there.
    std::string fehler;
};

// Runs the games; the trace (if asked for) goes to out.
Ergebnis spiele(const Optionen& opt, std::ostream& out);

}  // namespace kegelhatz::sim
