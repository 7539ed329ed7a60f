// One throw's evaluation: marking the movable pieces and the computer's
// choice, over positions taken from real seeded games.
#include <benchmark/benchmark.h>

#include <vector>

#include "spiel.h"

using namespace kegelhatz;

namespace {


// Plays seeded games and keeps a copy of the game after every 7th throw, so
// the benchmark sees the spread of positions a game goes through.
std::vector<Spiel> stellungen(Uhrzufall& z) {
    std::vector<Spiel> v;
    Spiel s(z);
    s.setzeModus(voll);
    std::array<Sitz, 4> sitze{{{"1", computer}, {"2", computer}, {"3", computer}, {"4", computer}}};
    for (int g = 0; g < 20; ++g) {
        s.init(sitze);
        while (s.ende() == 0) {
            s.naechsterWurf();
            if (s.wurfzahl() % 7 == 0) v.push_back(s);
        }
    }
    return v;
}

void BM_Auswertung(benchmark::State& state) {
    Uhrzufall z(42);
    std::vector<Spiel> v = stellungen(z);
    size_t i = 0;
    int t = 1;
    for (auto _ : state) {
        Spiel& s = v[i];
        s.wurfAuswerten(t);
        if (s.anzbeweglich() >= 2) benchmark::DoNotOptimize(s.computerFigur());
        benchmark::DoNotOptimize(s.anzbeweglich());
        if (++i == v.size()) i = 0;
        t = t == 6 ? 1 : t + 1;
    }
}
BENCHMARK(BM_Auswertung);

void BM_Wahl(benchmark::State& state) {
    Uhrzufall z(7);
    std::vector<Spiel> v = stellungen(z);
    std::vector<Spiel*> mehrere;
    for (Spiel& s : v)
        for (int t = 1; t <= 6; ++t) {
            s.wurfAuswerten(t);
            if (s.anzbeweglich() >= 2) {
                mehrere.push_back(&s);
                break;
            }
        }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mehrere[i]->computerFigur());
        if (++i == mehrere.size()) i = 0;
    }
}
BENCHMARK(BM_Wahl);

}  // namespace
