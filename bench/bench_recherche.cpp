// The search of a full 50 by 50 grid, against the plain early-exit scan, and the
// reading of a grid's three files.
#include "GrilleAleatoire.h"
#include "RechercheLitterale.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace lexivane {
namespace {

void BM_Traitement(benchmark::State& etat)
{
    const Grille g = GrilleDeMots(int(etat.range(0)));
    const OptionsRecherche options{etat.range(1) != 0, false};
    EnvironnementMuet env;
    Modele m;
    for (auto _ : etat) {
        m.MotsEnCours = g.TousMots;
        Traitement(m, g.Cases, g.TousMots.size(), options, env);
        benchmark::DoNotOptimize(m.Emplacements.data());
    }
    etat.counters["records"] = double(m.Emplacements.size());
}

void BM_RechercheLitterale(benchmark::State& etat)
{
    const Grille g = GrilleDeMots(int(etat.range(0)));
    Modele m;
    for (auto _ : etat) {
        m.MotsEnCours = g.TousMots;
        litterale::RechercheLitterale(m, g.Cases, etat.range(1) != 0);
        benchmark::DoNotOptimize(m.Emplacements.data());
    }
    etat.counters["records"] = double(m.Emplacements.size());
}

// Arguments: number of words, "Ignorer doublons." (1 checked, 0 unchecked).
// Target: 100,000 words, every occurrence, under 150 ms.
BENCHMARK(BM_Traitement)->ArgsProduct({{5000, 20000, 100000}, {1, 0}})->ArgNames({"mots", "doublons"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheLitterale)->ArgsProduct({{5000}, {1, 0}})->ArgNames({"mots", "doublons"})->Unit(benchmark::kMillisecond);

Grille GrilleDeMilleMots()
{
    Grille g = GrilleDeMots(1000);
    g.NomLong = "Cinquante sur cinquante";
    g.Enigme = "MOT";
    return g;
}

void BM_LireGrille(benchmark::State& etat)
{
    const QTemporaryDir dossier;
    const std::string base = dossier.filePath(QStringLiteral("grille")).toStdString();
    EcrireGrille(base, GrilleDeMilleMots());
    for (auto _ : etat) {
        const Grille lue = LireGrille(base + ".QVK");
        benchmark::DoNotOptimize(lue.TousMots.data());
    }
}
BENCHMARK(BM_LireGrille)->Unit(benchmark::kMicrosecond);

// A save as the program makes it: three drafts synced to the disk, the
// journal, three renames.
void BM_EcrireGrille(benchmark::State& etat)
{
    const QTemporaryDir dossier;
    const std::string base = dossier.filePath(QStringLiteral("grille")).toStdString();
    const Grille g = GrilleDeMilleMots();
    for (auto _ : etat)
        EcrireGrille(base, g);
}
BENCHMARK(BM_EcrireGrille)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane

BENCHMARK_MAIN();
