// What a throw costs the window: the engine's calls to its display, counted
// per throw with and without a move over seeded games, beside the time a
// reported throw takes. (The window's full board paints per throw are
// counted by bench_fensterwurf, on the real window.)
#include <benchmark/benchmark.h>

#include "spiel.h"
#include "wurfbericht.h"

using namespace kegelhatz;

namespace {

// Counts every call; answers "play on" with yes, as a player who stays.
class Zaehler : public Anzeige {
public:
    void berichtet(const Wurfbericht& b) override {
        ++aufrufe;
        if (b.anlass == Wurfbericht::antwort) return;
        gezogen_ = b.gezogen;
        if (b.weiter == Wurfbericht::Weiter::frage) spiel->weiterspielen(true);
    }
    void spielBeendet(bool) override { ++aufrufe; }

    Spiel* spiel = nullptr;
    long long aufrufe = 0;
    bool gezogen_ = false;
};

void BM_AngezeigterWurf(benchmark::State& state) {
    Zaehler anzeige;
    Uhrzufall z(2024);
    Spiel s(anzeige, z);
    anzeige.spiel = &s;
    s.setzeModus(voll);
    const std::array<Sitz, 4> sitze{{{"1", computer}, {"2", computer}, {"3", computer}, {"4", computer}}};
    long long wuerfeMit = 0, wuerfeOhne = 0, aufrufeMit = 0, aufrufeOhne = 0;
    s.init(sitze);
    for (auto _ : state) {
        if (s.ende()) {
            state.PauseTiming();
            s.init(sitze);
            state.ResumeTiming();
        }
        const long long vorher = anzeige.aufrufe;
        const int32_t wurf = s.wurfzahl();
        s.naechsterWurf();
        if (s.wurfzahl() == wurf) continue;  // the timer's tick that only re-enabled the button
        const long long n = anzeige.aufrufe - vorher;
        if (anzeige.gezogen_)
            ++wuerfeMit, aufrufeMit += n;
        else
            ++wuerfeOhne, aufrufeOhne += n;
    }
    state.counters["calls_per_throw_with_move"] = wuerfeMit ? double(aufrufeMit) / double(wuerfeMit) : 0;
    state.counters["calls_per_throw_without_move"] = wuerfeOhne ? double(aufrufeOhne) / double(wuerfeOhne) : 0;
}
BENCHMARK(BM_AngezeigterWurf);

}  // namespace
