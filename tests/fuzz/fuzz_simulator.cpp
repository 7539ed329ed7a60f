// Any bytes as the simulator's command line (arguments split at line
// feeds and NULs); what parses is played, with the trace, a few games at
// most so that one input stays fast.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "simulator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
    auto opt = kegelhatz::sim::lies(args, fehler);
    if (!opt) {
        if (fehler.empty()) __builtin_trap();
        return 0;
    }
    if (opt->spiele > 3) opt->spiele = 3;
    std::ostringstream aus;
    kegelhatz::sim::spiele(*opt, aus);
    return 0;
}
