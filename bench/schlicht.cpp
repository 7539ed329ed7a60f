// The yardstick for the engine's speed: the same rules written the
// straightforward way (the records alone, every count and test recomputed by
// scanning the board, plain branches), playing the simulator's games and
// keeping the simulator's results: each game seeded from --seed and its
// number as the simulator seeds it, and per seat the places, knock-outs,
// sixes and throws. Run with the same --games and --seed it reports the same
// throws as `kegelhatz-sim`, and with --sitze the same results per seat as
// its JSON document, which shows it plays the same rules.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "simulator.h"
#include "spiel.h"

using namespace kegelhatz;

namespace {

// The records as the rules name them, kept here as the game kept them before
// its position got a type of its own: this program stays the same yardstick.
struct SFeld {
    uint8_t besetzt = 0;
    uint8_t figur = 0;
    int bild = 0;
    int grundbild = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// In the goal belegt holds the number of the piece standing on the slot; in the house it is just 1
// or 0, telling whether the piece of that number is at home.
struct SPlatz {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t belegt = 0;
};

// ort decides how pos is read: a field 1 to 40 on the track, a slot 1 to 4 in the goal, 0 in the
// house. neu is the target for the current throw, a field or a slot, with 0 for no move. init()
// does not write ort, so a new game relies on the default 0 meaning imHaus.
struct SFigur {
    uint8_t ort = 0;
    uint8_t pos = 0;
    uint8_t neu = 0;
    uint8_t weg = 0;
    int32_t wert = 0;
};

struct SSpieler {
    std::string name;
    uint32_t farbe = 0;
    int zielbild = 0;
    int figurbild = 0;
    int spurbild = 0;
    uint8_t art = keiner;
    int32_t wert = 0;
    std::array<SPlatz, figuren + 1> haus{};
    std::array<SPlatz, figuren + 1> ziel{};
    std::array<SFigur, figuren + 1> figur{};
    uint8_t start = 0;
};

// Seats, pieces, fields and slots count from 1, which is why the arrays have one element more than
// the board needs. The generator is borrowed and must outlive the object.
struct Schlicht {
    explicit Schlicht(Zufall& z) : zufall(z) {}

    Zufall& zufall;
    SFeld feld[41];
    SSpieler spieler[5];
    bool beweglich[5] = {};
    int amzug = 1, wuerfe = 0, anzbeweglich = 0, platzzahl = 0, t = 0;
    long wurfzahl = 0;
    bool ende = false;
    // What the simulator keeps of a game, per seat.
    struct Ergebnis {
        int platz = 0;
        long gegnerraus = 0, selbstraus = 0, sechser = 0, wuerfe = 0;
    };
    Ergebnis ergebnis[5];

    int countreserve(int p) const {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            if (spieler[p].figur[k].ort == imHaus) ++n;
        return n;
    }
    int countsave(int p) const {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            if (spieler[p].figur[k].ort == imZiel) ++n;
        return n;
    }
    bool allout(int p) const { return countreserve(p) + countsave(p) == 4; }
    // The goal is gapless when its n pieces fill the n highest slots: two pieces must stand on 3
    // and 4. An empty goal passes, because the second loop then starts at 5.
    bool lueckenlos(int p) const {
        int n = 0;
        for (int q = 1; q <= 4; ++q)
            if (spieler[p].ziel[q].belegt != 0) ++n;
        for (int q = 5 - n; q <= 4; ++q)
            if (spieler[p].ziel[q].belegt == 0) return false;
        return true;
    }
    bool gegner(int f) const { return feld[f].besetzt != 0 && feld[f].besetzt != amzug; }
    // Only books the knock-out. It reads the victim from feld[f], so it must run before the mover
    // is written there; the piece itself goes home in the sweep in setzen().
    void schlage(int f) {
        ++ergebnis[feld[f].besetzt].selbstraus;
        ++ergebnis[amzug].gegnerraus;
    }

    // Tests piece k alone against the throw t and leaves its target in neu. The rules that weigh
    // the pieces against each other follow in setmoveable().
    bool moveable(int k) {
        SSpieler& sp = spieler[amzug];
        SFigur& fig = sp.figur[k];
        const int s = sp.start;
        fig.neu = 0;
        // L becomes the lowest occupied slot, or 5 for an empty goal. A piece coming in from the
        // track must stop below it, since it may not jump its own pieces.
        int L = 5;
        for (int q = 4; q >= 1; --q)
            if (sp.ziel[q].belegt != 0) L = q;
        int ziel = 0;
        if (fig.ort == imHaus) {
            if (t == 6 && feld[s].besetzt != amzug) ziel = s;
        } else if (fig.ort == aufBahn) {
            const int f = fig.pos;
            if (f < s && f + t >= s) {
                // Slot 1 comes where the seat's start field would be: with start 40, a piece on 38
                // throwing 4 gets 38 + 4 - 40 + 1 = 3. If that slot is not below L the piece
                // cannot move; it does not go round again. A piece standing on the start itself
                // fails f < s and walks on.
                const int h = f + t - s + 1;
                if (h < L) ziel = h;
            } else {
                int d = f + t;
                if (d > 40) d -= 40;
                if (feld[d].besetzt != amzug) ziel = d;
            }
        } else {
            const int q = fig.pos;
            // Within the goal every slot passed over, and the one landed on, must be free.
            bool frei = q <= 3 && q + t <= 4;
            for (int i = q + 1; frei && i <= q + t; ++i)
                if (sp.ziel[i].belegt != 0) frei = false;
            if (frei) ziel = q + t;
        }
        fig.neu = static_cast<uint8_t>(ziel);
        return ziel != 0;
    }

    // Turns the single tests into the moves the rules allow. The order matters: each step works on
    // the flags the one before has left, and the duty to capture comes last because it overrides
    // the others.
    void setmoveable() {
        SSpieler& sp = spieler[amzug];
        const int s = sp.start;
        for (int k = 1; k <= 4; ++k) beweglich[k] = moveable(k);
        int erster = 0;
        // One piece stands for all in the house. The others lose neu as well as their flag, or the
        // capture rule below would flag them again.
        for (int k = 1; k <= 4; ++k) {
            if (sp.figur[k].ort != imHaus || !beweglich[k]) continue;
            if (erster == 0) {
                erster = k;
            } else {
                beweglich[k] = false;
                sp.figur[k].neu = 0;
            }
        }
        // A six must bring a piece out as long as the own start field is not held by an own piece;
        // moves on the track and in the goal are dropped.
        if (t == 6 && countreserve(amzug) > 0 && feld[s].besetzt != amzug) {
            for (int k = 1; k <= 4; ++k) beweglich[k] = false;
            for (int k = 1; k <= 4; ++k)
                if (sp.figur[k].ort == imHaus) {
                    beweglich[k] = true;
                    break;
                }
        }
        // While pieces wait in the house, an own piece on the start field must clear it if it can
        // move.
        if (feld[s].besetzt == amzug && beweglich[feld[s].figur] && countreserve(amzug) > 0) {
            const int k0 = feld[s].figur;
            for (int k = 1; k <= 4; ++k) beweglich[k] = k == k0;
        }
        bool schlag[5] = {};
        bool einer = false;
        for (int k = 1; k <= 4; ++k) {
            const SFigur& f = sp.figur[k];
            // For a piece entering the goal neu is a slot, so it must not be looked up as a field:
            // slot 3 would otherwise read who stands on field 3.
            const bool insZiel = f.ort == aufBahn && f.pos < s && f.pos + t >= s;
            schlag[k] = f.neu != 0 && f.ort != imZiel && !insZiel && gegner(f.neu);
            einer = einer || schlag[k];
        }
        // If any piece can capture, the house and track pieces that cannot are barred, and one
        // that can is allowed even if a rule above had ruled it out. Pieces in the goal keep their
        // flags.
        if (einer)
            for (int k = 1; k <= 4; ++k)
                if (sp.figur[k].neu != 0 && sp.figur[k].ort != imZiel) beweglich[k] = schlag[k];
        anzbeweglich = 0;
        for (int k = 1; k <= 4; ++k)
            if (beweglich[k]) ++anzbeweglich;
    }

    // The condition covers both tests joined by ||: a seat with an empty house, or with nothing on
    // the track and a gapless goal, counts 28 whatever belebt says.
    int startfeldWert(int i, int belebt) const {
        return countreserve(i) == 0 || (allout(i) && lueckenlos(i)) ? 28 : belebt;
    }

    // Rates each movable piece, starting from the way it has come, and returns the best. It relies
    // on setmoveable() having left every movable piece a neu other than 0.
    int choosepiece() {
        SSpieler& sp = spieler[amzug];
        for (int k = 1; k <= 4; ++k) sp.figur[k].wert = -100;
        for (int k = 1; k <= 4; ++k) {
            if (!beweglich[k]) continue;
            SFigur& fig = sp.figur[k];
            const int neu = fig.neu, pos = fig.pos;
            int r = fig.weg;
            for (int i = 1; i <= 4; ++i) {
                if (i == amzug || spieler[i].art > computer) continue;
                // Landing on another seat's start field costs points and leaving one earns them.
                // Against a seat valued at belebt, a six costs 76 / 2 = 38 and a lower throw 36.
                if (neu == spieler[i].start) {
                    int strafe = startfeldWert(i, t == 6 ? 76 : 36);
                    if (t == 6) strafe /= 2;
                    r -= strafe;
                }
                if (pos == spieler[i].start) r += startfeldWert(i, 36);
            }
            if (fig.weg > 30 && neu < 5) r += 80;
            // A slot that closes up to the end of the goal or to a piece above earns 24, another
            // 12. neu == 4 is tested first because there is no slot above it.
            if (fig.ort == imZiel) r += neu == 4 || sp.ziel[neu + 1].belegt != 0 ? 24 : 12;
            // Opponents up to 24 fields ahead of the target draw the piece on, the nearer the
            // more: one 3 fields ahead gives (24 - 3) / 2 = 10, and with the extra 4 makes 14.
            // From 23 fields on the division yields 0.
            int voraus = 0;
            for (int d = 1, f = neu; d <= 24; ++d) {
                f = f == 40 ? 1 : f + 1;
                if (gegner(f)) voraus += (24 - d) / 2;
            }
            if (voraus > 0) voraus += 4;
            r += voraus;
            // Counts the opponents on the way, the target included, since the step comes before
            // the test for the end. Two of them cost 2 * 2 + 20 = 24. With neu at 0 the loop would
            // not end.
            int n = 0;
            for (int f = pos;;) {
                f = f == 40 ? 1 : f + 1;
                if (gegner(f)) ++n;
                if (f == neu) break;
            }
            if (n > 0) r -= 2 * n + 20;
            if (gegner(neu)) {
                const SSpieler& o = spieler[feld[neu].besetzt];
                // A capture is worth the way the victim loses plus its owner's standing. setzen()
                // refreshes wert for the mover alone, so the figure dates from the owner's last
                // move.
                r += o.figur[feld[neu].figur].weg + o.wert;
                bool gedeckt = false;
                for (int f = neu;;) {
                    f = f == 40 ? 1 : f + 1;
                    if (feld[f].besetzt == amzug) gedeckt = true;
                    if (f >= 5) break;
                }
                if (gedeckt) r += 40;
            }
            fig.wert = r;
        }
        // The strict comparison gives a tie to the lowest piece number.
        int best = -100, wahl = 0;
        for (int k = 1; k <= 4; ++k)
            if (beweglich[k] && sp.figur[k].wert > best) best = sp.figur[k].wert, wahl = k;
        return wahl;
    }

    // The fourth step comes back to the seat itself, so the last one still playing gets the turn
    // again.
    void weiterreichen() {
        for (int i = 1; i <= 4; ++i) {
            const int n = (amzug + i - 1) % 4 + 1;
            if (spieler[n].art != keiner) {
                amzug = n;
                break;
            }
        }
        // Three tries go to a seat with no piece on the track and no gap to close in its goal;
        // others get one throw.
        wuerfe = allout(amzug) && lueckenlos(amzug) ? 3 : 1;
    }

    void setzen(int k) {
        SSpieler& sp = spieler[amzug];
        SFigur& fig = sp.figur[k];
        const int s = sp.start;
        if (fig.ort == imHaus) {
            if (gegner(s)) schlage(s);
            feld[s].besetzt = static_cast<uint8_t>(amzug), feld[s].figur = static_cast<uint8_t>(k);
            fig.pos = static_cast<uint8_t>(s), fig.ort = aufBahn;
        } else if (fig.ort == aufBahn && fig.pos < s && s <= fig.pos + t) {
            const int h = fig.pos + t - s + 1;
            feld[fig.pos].besetzt = feld[fig.pos].figur = 0;
            fig.pos = static_cast<uint8_t>(h), fig.ort = imZiel;
            sp.ziel[h].belegt = static_cast<uint8_t>(k);
        } else if (fig.ort == aufBahn) {
            int d = fig.pos + t;
            if (d > 40) d -= 40;
            if (gegner(d)) schlage(d);
            feld[d].besetzt = static_cast<uint8_t>(amzug), feld[d].figur = static_cast<uint8_t>(k);
            feld[fig.pos].besetzt = feld[fig.pos].figur = 0;
            fig.pos = static_cast<uint8_t>(d);
        } else {
            const int d = fig.pos + t;
            sp.ziel[d].belegt = static_cast<uint8_t>(k);
            sp.ziel[fig.pos].belegt = 0;
            fig.pos = static_cast<uint8_t>(d);
        }
        // The way is counted from the seat's own start across the wrap at 40: with start 10, field
        // 5 gives (5 - 10 + 40) % 40 = 35.
        fig.weg = fig.ort == aufBahn ? static_cast<uint8_t>((fig.pos - s + 40) % 40) : 0;
        int w = 0;
        for (int j = 1; j <= 4; ++j) {
            const SFigur& f = sp.figur[j];
            w += f.ort == imHaus ? -5 : f.ort == aufBahn ? f.weg : 50;
        }
        sp.wert = w;
        // A track piece whose field no longer carries its seat has just been knocked out and goes
        // home. Comparing seats is enough, because a move onto an own piece is not allowed.
        for (int i = 1; i <= 4; ++i)
            for (int j = 1; j <= 4; ++j) {
                SFigur& f = spieler[i].figur[j];
                if (f.ort == aufBahn && f.pos > 0 && feld[f.pos].besetzt != i) f.pos = 0, f.ort = imHaus;
                spieler[i].haus[j].belegt = f.ort == imHaus;
            }
        bool vorbei = false;
        if (countsave(amzug) == 4) {
            ++platzzahl;
            ergebnis[amzug].platz = platzzahl;
            sp.art = keiner;
            int n = 0;
            for (int i = 1; i <= 4; ++i) n += spieler[i].art != keiner;
            // The game runs until the fourth seat has finished too, so each one gets a place.
            // Setting wuerfe to 1 keeps the turn from being passed on when nobody is left to take
            // it.
            vorbei = n == 0;
            if (vorbei) wuerfe = 1;
        }
        if (wuerfe == 0) weiterreichen();
        if (vorbei) ende = true;
    }

    void wurf() {
        t = static_cast<int>(zufall.bis(6)) + 1;
        ++wurfzahl;
        ++ergebnis[amzug].wuerfe;
        if (t == 6) ++ergebnis[amzug].sechser;
        setmoveable();
        if (t < 6) {
            // A lower throw uses up a try. A six uses none but ends the three tries, leaving one
            // throw, which is how the seat gets to throw again.
            --wuerfe;
        } else if (wuerfe > 1) {
            wuerfe = 1;
        }
        // Without this a six that moves nothing, with the house empty, would still earn another
        // throw.
        if (wuerfe == 1 && t == 6 && countreserve(amzug) == 0 && anzbeweglich == 0) wuerfe = 0;
        if (anzbeweglich == 0) {
            if (wuerfe == 0) weiterreichen();
        } else if (anzbeweglich == 1) {
            for (int k = 1; k <= 4; ++k)
                if (beweglich[k]) setzen(k);
        } else {
            setzen(choosepiece());
        }
    }

    void init() {
        for (SFeld& f : feld) f = SFeld{};
        for (Ergebnis& e : ergebnis) e = Ergebnis{};
        for (SSpieler& sp : spieler) sp = SSpieler{};
        anzbeweglich = platzzahl = t = 0;
        wurfzahl = 0;
        ende = false;
        wuerfe = 3;
        for (int i = 1; i <= 4; ++i) {
            spieler[i].art = computer;
            // Gives the starts 40, 10, 20 and 30 for seats 1 to 4.
            spieler[i].start = static_cast<uint8_t>(i == 1 ? 40 : 10 * (i - 1));
            for (int k = 1; k <= 4; ++k) spieler[i].haus[k].belegt = 1;
        }
        amzug = static_cast<int>(zufall.bis(4)) + 1;
        // The result is dropped but the draw must stay: it advances the generator, and without it
        // every throw after it would differ from the simulator's.
        zufall.bis(3);  // the announced number, shown only
    }
};

}  // namespace

int main(int argc, char** argv) {
    long long spiele = 1;
    unsigned long long seed = 1;
    bool sitze = false;
    for (int i = 1; i < argc; ++i) {
        // Tested before the break so that the switch also works as the last argument; the options
        // below need a value after them.
        if (std::strcmp(argv[i], "--sitze") == 0) sitze = true;
        if (i + 1 >= argc) break;
        if (std::strcmp(argv[i], "--games") == 0) spiele = std::atoll(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
    Uhrzufall zufall(0);
    Schlicht spiel(zufall);
    long long wuerfe = 0;
    struct Summe {
        long long plaetze[5] = {}, gegnerraus = 0, selbstraus = 0, sechser = 0, wuerfe = 0;
    } summe[5];
    const auto t0 = std::chrono::steady_clock::now();
    for (long long g = 0; g < spiele; ++g) {
        // Seeding afresh makes each game depend on the seed and its number alone, not on the games
        // before it.
        zufall.saeen(kegelhatz::sim::spielSeed(seed, g));
        spiel.init();
        while (!spiel.ende) spiel.wurf();
        wuerfe += spiel.wurfzahl;
        for (int p = 1; p <= 4; ++p) {
            const Schlicht::Ergebnis& e = spiel.ergebnis[p];
            ++summe[p].plaetze[e.platz];
            summe[p].gegnerraus += e.gegnerraus;
            summe[p].selbstraus += e.selbstraus;
            summe[p].sechser += e.sechser;
            summe[p].wuerfe += e.wuerfe;
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%lld games, %lld throws, %.0f games/s\n", spiele, wuerfe, s > 0 ? spiele / s : 0.0);
    // Per seat: places 1..4, knock-outs dealt and suffered, sixes, throws.
    if (sitze)
        for (int p = 1; p <= 4; ++p)
            std::printf("%d %lld %lld %lld %lld %lld %lld %lld %lld\n", p, summe[p].plaetze[1], summe[p].plaetze[2],
                        summe[p].plaetze[3], summe[p].plaetze[4], summe[p].gegnerraus, summe[p].selbstraus,
                        summe[p].sechser, summe[p].wuerfe);
    return 0;
}
