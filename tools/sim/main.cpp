// kegelhatz-sim: plays games between computer seats from the command line.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "simulator.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string fehler;
    const auto opt = kegelhatz::sim::lies(args, fehler);
    if (!opt) {
        std::cerr << "kegelhatz-sim: " << fehler << '\n';
        return 2;
    }
    std::ios::sync_with_stdio(false);
    const auto e = kegelhatz::sim::spiele(*opt, std::cout);
    const double rate = e.sekunden > 0 ? e.spiele / e.sekunden : 0.0;
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "%lld games, %lld throws, %.0f games/s", e.spiele, e.wuerfe,
                  rate);
    std::cout << zeile << std::endl;
    if (!e.fehler.empty()) {
        std::cerr << "kegelhatz-sim: self-check failed in " << e.fehler << '\n';
        return 1;
    }
    return 0;
}
