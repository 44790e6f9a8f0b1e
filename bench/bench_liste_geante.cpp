// A grid whose word list is as large as a list may be, loaded into the real
// main window offscreen and shown: one word of 32 MB, one of 10 MB, two
// million short words. Target: under 2 s each.
#include "FenetreDeBanc.h"
#include "GrilleAleatoire.h"
#include "library/FichiersGrille.h"

#include <benchmark/benchmark.h>

namespace lexivane {
namespace {

std::vector<std::string> ListeGeante(int cas)
{
    switch (cas) {
    case 0:
        return {std::string((32 << 20) - 16, 'A')};
    case 1:
        return {std::string(10 << 20, 'B')};
    default:
        return GrilleDeMots(2'000'000).TousMots;
    }
}

void BM_ListeGeante(benchmark::State& etat)
{
    FenetreDeBanc fenetre;
    Grille g = GrilleDeMots(10);
    g.TousMots = ListeGeante(int(etat.range(0)));
    g.NomLong = "Liste";
    const std::string base = fenetre.Dossier().filePath(QStringLiteral("liste")).toStdString();
    EcrireGrille(base, g);
    for (auto _ : etat) {
        fenetre->ChargerGrille(base + ".QVK");
        benchmark::DoNotOptimize(fenetre->grab());
        etat.PauseTiming();
        fenetre->M_NouvelleGrilleClick();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
}
// Arguments: 0 one word of 32 MB, 1 one of 10 MB, 2 two million words.
BENCHMARK(BM_ListeGeante)->DenseRange(0, 2)->ArgName("liste")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
