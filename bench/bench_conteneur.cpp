// "&Tout rechercher." through the real main window, offscreen: the search with
// its progress band and the drawing of the solution window, as a user waits
// for it after the click.
#include "FenetreDeBanc.h"
#include "GrilleAleatoire.h"
#include "app/MemoLignes.h"

#include <benchmark/benchmark.h>

namespace lexivane {
namespace {

void BM_ToutRechercher50x50(benchmark::State& etat)
{
    FenetreDeBanc fenetre;
    const Grille g = GrilleDeMots(int(etat.range(0)), 1996);
    fenetre->Cases->RemplacerLignes(g.Cases);
    fenetre->TousMots->RemplacerLignes(g.TousMots);
    for (auto _ : etat)
        fenetre->ToutClick();
}
// Targets: under 100 ms with 5,000 words, under 300 ms with 20,000.
BENCHMARK(BM_ToutRechercher50x50)->Arg(5000)->Arg(20000)->ArgName("mots")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
