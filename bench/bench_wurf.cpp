// One throw's evaluation: the move generator and the computer's choice,
// over positions taken from real seeded games.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "gegner.h"
#include "spiel.h"

using namespace kegelhatz;

namespace {

// Plays seeded games and sets up a game of its own in the position after
// every 7th throw (a game is not copied: it belongs to one window and one
// generator), so the benchmark sees the spread of positions a game goes
// through.
std::vector<std::unique_ptr<Spiel>> stellungen(Uhrzufall& z) {
    std::vector<std::unique_ptr<Spiel>> v;
    Spiel s(z);
    s.setzeModus(voll);
    std::array<Sitz, 4> sitze{{{"1", computer}, {"2", computer}, {"3", computer}, {"4", computer}}};
    for (int g = 0; g < 20; ++g) {
        s.init(sitze);
        while (!s.ende()) {
            s.naechsterWurf();
            if (s.wurfzahl() % 7 != 0 || s.ende()) continue;
            auto kopie = std::make_unique<Spiel>(z);
            kopie->init(sitze);
            if (!kopie->stelleAuf(s.stellungszeile())) v.push_back(std::move(kopie));
        }
    }
    return v;
}

void BM_Auswertung(benchmark::State& state) {
    Uhrzufall z(42);
    const std::vector<std::unique_ptr<Spiel>> v = stellungen(z);
    size_t i = 0;
    int t = 1;
    for (auto _ : state) {
        const Spiel& s = *v[i];
        const Zuege zz = s.zuegeMit(t);
        if (zz.mehrere()) benchmark::DoNotOptimize(computerWahl(s, zz).figur);
        benchmark::DoNotOptimize(zz.anzahl());
        if (++i == v.size()) i = 0;
        t = t == 6 ? 1 : t + 1;
    }
}
BENCHMARK(BM_Auswertung);

void BM_Wahl(benchmark::State& state) {
    Uhrzufall z(7);
    const std::vector<std::unique_ptr<Spiel>> v = stellungen(z);
    std::vector<std::pair<const Spiel*, Zuege>> mehrere;
    for (const auto& s : v)
        for (int t = 1; t <= 6; ++t) {
            const Zuege zz = s->zuegeMit(t);
            if (zz.mehrere()) {
                mehrere.emplace_back(s.get(), zz);
                break;
            }
        }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computerWahl(*mehrere[i].first, mehrere[i].second).figur);
        if (++i == mehrere.size()) i = 0;
    }
}
BENCHMARK(BM_Wahl);

}  // namespace
