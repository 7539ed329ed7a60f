/*
 * Puts a game into a known state and drives it: a position line is laid over a freshly drawn game,
 * scripted throws then play on from there, and the engine's self-check becomes a GoogleTest
 * result.
 */
#include "testspiel.h"

namespace kegelhatz::test {

::testing::AssertionResult stimmig(const Spiel& s) {
    if (const auto fehler = s.pruefe()) return ::testing::AssertionFailure() << *fehler;
    return ::testing::AssertionSuccess();
}

void Brett::aufstellen(const char* arten, uint8_t beginner) {
    const auto sitze = sitzeAus(arten, farbnamen);
    ASSERT_TRUE(sitze) << "seats: " << arten;
    // The draw picks the starting player among the seats that play.
    uint32_t index = 0;
    // Only playing seats count: with seat 2 empty, starter 3 gives index 1.
    for (int i = 0; i + 1 < beginner; ++i) index += (*sitze)[size_t(i)].art != keiner;
    ASSERT_NE((*sitze)[size_t(beginner - 1)].art, keiner) << "the starting player must play";
    zufall.werte = {index, 0};
    spiel.init(*sitze);
    ASSERT_EQ(spiel.amzug(), beginner);
}

void Brett::stelle(std::string_view zeile) {
    aufstellen();
    const auto fehler = spiel.stelleAuf(zeile);
    ASSERT_FALSE(fehler) << *fehler << ": " << zeile;
    ASSERT_EQ(anzeige.letzter().anlass, Wurfbericht::aufgestellt);
    // The reports from here on are the throws'.
    anzeige.berichte.clear();
}

void Brett::zug(int t, uint8_t k) {
    wuerfel = {t};
    spiel.wirf();
    // When no choice is open, the throw has already moved whatever it could; the check below holds
    // k to the piece either way.
    if (spiel.wahlOffen()) spiel.waehle(k);
    ASSERT_EQ(spiel.gesetzt(), k) << "throw " << t;
}

std::string Brett::markiert(const Zuege& z) {
    std::string s;
    for (uint8_t k = 1; k <= figuren; ++k)
        if (z.darf(k)) {
            if (!s.empty()) s += ' ';
            s += static_cast<char>('0' + k);
        }
    return s;
}

}  // namespace kegelhatz::test
