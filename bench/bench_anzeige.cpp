// What a throw costs the window: the engine's calls to its display and the
// full board paints, counted per throw with and without a move over seeded
// games, beside the time a shown throw takes.
#include <benchmark/benchmark.h>

#include "spiel.h"
#include "wurfbericht.h"

using namespace kegelhatz;

namespace {

// Counts every call; answers "play on" with yes, as a player who stays.
class Zaehler : public Anzeige {
public:
    void brettZeichnen() override { ++aufrufe, ++brett; }
    void pfadZeichnen(const Pfad&) override { ++aufrufe; }
    void gezogen(const Zug&) override { ++aufrufe; }
    void berichtet(const Wurfbericht& b) override { ++aufrufe, gezogen_ = b.gezogen; }
    void amzugZeigen() override { ++aufrufe; }
    void wuerfelZeigen(int) override { ++aufrufe; }
    void infoSetzen(std::string_view) override { ++aufrufe; }
    void tippSetzen(std::string_view) override { ++aufrufe; }
    bool weiterspielen(const Wurfbericht&) override { return ++aufrufe, true; }
    void tonSpielen(int) override { ++aufrufe; }
    void wuerfelnGeaendert(bool) override { ++aufrufe; }
    void timerGeaendert(bool) override { ++aufrufe; }
    void spielBeendet(bool) override { ++aufrufe; }

    long long aufrufe = 0;
    long long brett = 0;
    bool gezogen_ = false;
};

void BM_AngezeigterWurf(benchmark::State& state) {
    Zaehler anzeige;
    Uhrzufall z(2024);
    Spiel s(anzeige, z);
    s.setzeModus(voll);
    const std::array<Sitz, 4> sitze{{{"1", computer}, {"2", computer}, {"3", computer}, {"4", computer}}};
    long long wuerfeMit = 0, wuerfeOhne = 0, aufrufeMit = 0, aufrufeOhne = 0, brett = 0;
    s.init(sitze);
    for (auto _ : state) {
        if (s.ende() != 0) {
            state.PauseTiming();
            s.init(sitze);
            state.ResumeTiming();
        }
        const long long vorher = anzeige.aufrufe, brettVorher = anzeige.brett;
        const int32_t wurf = s.wurfzahl();
        s.naechsterWurf();
        if (s.wurfzahl() == wurf) continue;  // the timer's tick that only re-enabled the button
        const long long n = anzeige.aufrufe - vorher;
        brett += anzeige.brett - brettVorher;
        if (anzeige.gezogen_)
            ++wuerfeMit, aufrufeMit += n;
        else
            ++wuerfeOhne, aufrufeOhne += n;
    }
    const double wuerfe = double(wuerfeMit + wuerfeOhne);
    state.counters["calls_per_throw_with_move"] = wuerfeMit ? double(aufrufeMit) / double(wuerfeMit) : 0;
    state.counters["calls_per_throw_without_move"] = wuerfeOhne ? double(aufrufeOhne) / double(wuerfeOhne) : 0;
    state.counters["board_paints_per_throw"] = wuerfe > 0 ? double(brett) / wuerfe : 0;
}
BENCHMARK(BM_AngezeigterWurf);

}  // namespace
