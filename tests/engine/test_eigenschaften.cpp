// Whole seeded games between computer seats: after every throw the board and
// the pieces agree, and at the end the statistics add up.
#include <algorithm>

#include "testspiel.h"

namespace kegelhatz::test {
namespace {

// One fixed-seed generator and one game object serve the whole run, with `init` starting each game
// afresh on the next seating. The inner loop drives a game through `naechsterWurf` alone and
// compares a snapshot taken before the throw with the position after it. Once `ende` holds, the
// per-seat statistics are checked against each other and against the seating string.
class Eigenschaften : public Brett {};

TEST_F(Eigenschaften, ThousandsOfSeededGamesKeepTheInvariants) {
    Uhrzufall z(20261216);
    spiel.setzeZufall(z);
    spiel.setzeModus(voll);
    const char* besetzungen[] = {"CCCC", "C-C-", "-CCC", "---C", "CC--", "C--C", "-C-C", "CCC-"};
    int partien = 0;
    for (int runde = 0; runde < 400; ++runde) {
        for (const char* b : besetzungen) {
            const int n = static_cast<int>(std::count(b, b + 4, 'C'));
            spiel.init(*sitzeAus(b));
            ++partien;
            int schritte = 0;
            while (!spiel.ende()) {
                // Turns a game that never ends into a failure instead of a hang.
                ASSERT_LT(++schritte, 20000) << "game " << partien << " does not end";
                // Must be read before the throw, which may pass the turn on.
                const uint8_t vorher = spiel.amzug();
                ASSERT_NE(b[vorher - 1], '-') << "a seat that does not play has the turn";
                // One larger than needed in both dimensions, since seats and pieces count from 1.
                std::array<std::array<uint8_t, figuren + 1>, spielerzahl + 1> orte{};
                for (int p = 1; p <= spielerzahl; ++p)
                    for (int k = 1; k <= figuren; ++k) orte[p][k] = spiel.stellung().figur(p, k).pos;
                ASSERT_TRUE(spiel.naechsterWurf()) << "neither button nor timer allows a throw";
                ASSERT_TRUE(stimmig(spiel)) << "game " << partien;
                // Only the mover's pieces change place, but for a knocked-out one.
                int geaendert = 0;
                for (int k = 1; k <= figuren; ++k) geaendert += orte[vorher][k] != spiel.stellung().figur(vorher, k).pos;
                ASSERT_LE(geaendert, 1) << "two pieces moved for one throw";
                if (spiel.amzug() != vorher && !spiel.ende()) {
                    ASSERT_NE(spiel.spieler(spiel.amzug()).art, keiner) << "the turn went to a finished seat";
                }
            }
            int platz[spielerzahl + 1] = {};
            int32_t gegner = 0, selbst = 0, sechser = 0;
            for (int p = 1; p <= spielerzahl; ++p) {
                const Statistikzeile& st = spiel.stat(p);
                if (b[p - 1] == 'C') {
                    ASSERT_TRUE(spiel.stellung().alleImZiel(static_cast<uint8_t>(p))) << "player " << p << " did not finish";
                    ASSERT_GE(st.rang, 1);
                    ASSERT_LE(st.rang, n);
                    // The range check on `rang` above keeps this index inside the array.
                    ++platz[st.rang];
                } else {
                    ASSERT_EQ(st.rang, 0);
                    ASSERT_EQ(st.sechser, 0);
                }
                gegner += st.gegnerraus;
                selbst += st.selbstraus;
                sechser += st.sechser;
            }
            // Shared places fail here: with "C--C", two seats ranked 1 give `platz[1]` 2 and
            // `platz[2]` 0.
            for (int q = 1; q <= n; ++q) ASSERT_EQ(platz[q], 1) << "place " << q;
            // A capture counts once for the captor and once for the victim, so only the sums over
            // all seats must match.
            ASSERT_EQ(gegner, selbst);
            ASSERT_LE(sechser, spiel.wurfzahl());
            ASSERT_EQ(spiel.platzzahl(), n);
            ASSERT_EQ(anzeige.beendet.back(), true);
        }
    }
}

}  // namespace
}  // namespace kegelhatz::test
