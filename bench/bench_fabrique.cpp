// The puzzle maker on pools nobody tuned it for: words of 4 to 10 letters
// drawn from the system's French dictionary, their letters twice the cells
// (or 1.2 times: thin pools), choosing among them; and a theme's whole list at
// a size the maker chooses. Each iteration draws the next pool; the counters
// give the share of grids made and the median time of one.
#include "fabrique/Fabrication.h"
#include "tests/fabrique/Reserves.h"
#include "tests/fabrique/ReservesAleatoires.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace lexivane {
namespace {

void Compter(benchmark::State& etat, int faites, std::vector<double> durees)
{
    std::sort(durees.begin(), durees.end());
    etat.counters["faites_pct"] = durees.empty() ? 0 : 100.0 * faites / double(durees.size());
    etat.counters["mediane_s"] = durees.empty() ? 0 : durees[durees.size() / 2];
}

// Arguments: columns, rows, level, letters per cell in tenths.
void BM_FabriquerReserveAleatoire(benchmark::State& etat)
{
    const int colonnes = int(etat.range(0));
    const int lignes = int(etat.range(1));
    if (test::MotsDuDictionnaire().empty()) {
        etat.SkipWithError("pas de /usr/share/dict/french (paquet wfrench)");
        return;
    }
    DemandeFabrique d;
    d.Colonnes = colonnes;
    d.Lignes = lignes;
    d.Niveau = int(etat.range(2));
    d.Enigme = "DICTIONNAIRE";
    d.Choisir = true;
    // The command line's minute.
    d.Delai = std::chrono::seconds(60);
    std::uint32_t graine = 1;
    int faites = 0;
    std::vector<double> durees;
    for (auto _ : etat) {
        d.Mots = test::ReserveAleatoire(colonnes * lignes, double(etat.range(3)) / 10, graine);
        d.Graine = graine++;
        const auto debut = std::chrono::steady_clock::now();
        const ResultatFabrique r = Fabriquer(d);
        durees.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        faites += r.Grille ? 1 : 0;
    }
    Compter(etat, faites, durees);
}

void Tailles(benchmark::internal::Benchmark* b)
{
    for (const auto& [colonnes, lignes] : {std::pair{10, 10}, {12, 12}, {10, 14}, {12, 18}, {20, 20}})
        for (const int niveau : {1, 2, 3})
            b->Args({colonnes, lignes, niveau, 20});
    for (const int niveau : {1, 2, 3})
        b->Args({10, 10, niveau, 12})->Args({12, 12, niveau, 12});
}
BENCHMARK(BM_FabriquerReserveAleatoire)->Apply(Tailles)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabriquerReserveAleatoire)->Args({30, 30, 1, 20})->Args({30, 30, 2, 20})->Args({30, 30, 3, 20})
    ->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FabriquerReserveAleatoire)->Args({50, 50, 1, 20})->Args({50, 50, 2, 20})->Args({50, 50, 3, 20})
    ->Iterations(10)->Unit(benchmark::kSecond);

// A theme's whole list, the size chosen by the maker. Argument: the level.
void BM_FabriquerListeEntiere(benchmark::State& etat)
{
    DemandeFabrique d;
    d.Mots = test::ReserveTheme("fruits");
    d.Enigme = "VERGER";
    d.Niveau = int(etat.range(0));
    d.Delai = std::chrono::seconds(60);
    int faites = 0;
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        const ResultatFabrique r = Fabriquer(d);
        durees.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
        faites += r.Grille ? 1 : 0;
        ++d.Graine;
    }
    Compter(etat, faites, durees);
}
BENCHMARK(BM_FabriquerListeEntiere)->Arg(1)->Arg(2)->Arg(3)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
