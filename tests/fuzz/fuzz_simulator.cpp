// Any bytes as the simulator's command line (arguments split at line
// feeds and NULs). Whatever parses goes through the run's arithmetic on
// the count of games as given, the whole range (blocks for the threads,
// the progress line at the start and at the end), and is then played with
// the trace, a few games at most so that one input stays fast.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bericht.h"
#include "simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace sim = kegelhatz::sim;
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\n' || c == '\0')
            args.emplace_back();
        else
            args.back() += c;
    }
    if (args.back().empty()) args.pop_back();
    std::string fehler;
    auto opt = sim::lies(args, fehler);
    if (!opt) {
        if (fehler.empty()) __builtin_trap();
        return 0;
    }
    // A count lies() accepts is one the run can hand out and count: the
    // sanitizers stop on an overflow in this arithmetic.
    const long long n = opt->spiele;
    if (n < 1 || n > sim::hoechstensSpiele) __builtin_trap();
    const long long b = sim::bloecke(n);
    if (b < 1 || (b - 1) * sim::spieleJeBlock >= n || b * sim::spieleJeBlock < n) __builtin_trap();
    if (sim::fortschrittszeile(1, n, 1.5).empty() || sim::fortschrittszeile(n, n, 1.5).empty()) __builtin_trap();

    if (opt->spiele > 3) opt->spiele = 3;
    std::ostringstream aus;
    sim::spiele(*opt, aus);
    return 0;
}
