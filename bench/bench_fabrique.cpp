// The puzzle maker: a grid made, proved by the search, from a theme's pool
// of words, choosing among them. Each iteration takes the next seed, so the
// time is an average over grids, not the luck of one.
#include "fabrique/Fabrication.h"
#include "tests/fabrique/Reserves.h"

#include <benchmark/benchmark.h>

namespace lexivane {
namespace {

// Arguments: side of the square grid; 0 the pays pool (117 words), 1 the
// france pool (640 words).
void BM_Fabriquer(benchmark::State& etat)
{
    DemandeFabrique d;
    d.Colonnes = int(etat.range(0));
    d.Lignes = int(etat.range(0));
    d.Mots = test::ReserveTheme(etat.range(1) == 0 ? "pays" : "france");
    d.Enigme = "DOUCEFRANCE";
    d.Choisir = true;
    d.Graine = 1;
    std::size_t mots = 0;
    for (auto _ : etat) {
        const ResultatFabrique r = Fabriquer(d);
        if (!r.Grille) {
            etat.SkipWithError(r.Echec.c_str());
            break;
        }
        mots += r.Grille->Mots.size();
        d.Graine = r.Grille->Graine + 1;
    }
    etat.counters["mots"] = benchmark::Counter(double(mots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Fabriquer)->Args({15, 0})->Args({15, 1})->Args({20, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fabriquer)->Args({30, 1})->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fabriquer)->Args({50, 1})->Iterations(3)->Unit(benchmark::kSecond);

} // namespace
} // namespace lexivane
