// Any bytes as a position line. A line the engine refuses says why; a line
// it takes must hold its self-check, be written back as a line that sets up
// the same position and is written the same, and play on from there with
// the self-check after every throw and choice, for a bounded number of
// steps (dice from the input, so a finding repeats).
#include <cstdint>
#include <string>
#include <string_view>

#include "spiel.h"

namespace {

using kegelhatz::Spiel;

void pruefe(const Spiel& s) {
    if (s.pruefe()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view zeile(reinterpret_cast<const char*>(data), size);
    uint64_t seed = 1469598103934665603ULL;  // FNV-1a of the input
    for (const uint8_t b : zeile) seed = (seed ^ b) * 1099511628211ULL;
    kegelhatz::Uhrzufall zufall(seed);
    Spiel spiel(zufall);
    spiel.setzeModus(kegelhatz::voll);
    if (const auto fehler = spiel.stelleAuf(zeile)) {
        if (fehler->empty()) __builtin_trap();
        return 0;
    }
    pruefe(spiel);

    // Written and read back: the same line, the same position.
    const std::string geschrieben = spiel.stellungszeile();
    kegelhatz::Uhrzufall zufall2(seed);
    Spiel kopie(zufall2);
    kopie.setzeModus(kegelhatz::voll);
    if (kopie.stelleAuf(geschrieben) || kopie.stellungszeile() != geschrieben) __builtin_trap();
    pruefe(kopie);

    // Play on. A human's choice takes the first piece that may move; a
    // game lasts some 700 throws, so 3,000 steps end most games begun here.
    for (int schritt = 0; schritt < 3000 && spiel.ende() == 0; ++schritt) {
        if (!spiel.naechsterWurf()) {
            uint8_t k = 1;
            while (k <= kegelhatz::figuren && !spiel.beweglich(k)) ++k;
            if (k > kegelhatz::figuren) __builtin_trap();  // stuck: nothing to throw, nothing to choose
            spiel.waehle(k);
        }
        pruefe(spiel);
    }
    return 0;
}
