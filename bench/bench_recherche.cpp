// The search of a full 50 by 50 grid, against the literal plain scan, and the
// reading of a grid's three files.
#include "RechercheLitterale.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace lexivane {
namespace {

// A puzzle-like grid: random capitals, and as many words read out of it in the
// eight directions as words of random letters that it does not hold.
Grille GrilleDeMots(int nbMots)
{
    std::mt19937 hasard(96);
    const auto entre = [&](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard); };
    Grille g;
    for (int r = 0; r < TailleMaxGrille; ++r) {
        std::string ligne;
        for (int c = 0; c < TailleMaxGrille; ++c)
            ligne.push_back(char('A' + entre(0, 25)));
        g.Cases.push_back(ligne);
    }
    static constexpr int pas[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    for (int i = 0; i < nbMots; ++i) {
        const int longueur = entre(4, 10);
        std::string mot;
        if (i % 2 == 0) {
            const auto& [dl, dc] = pas[entre(0, 7)];
            const auto depart = [&](int d) { return d >= 0 ? entre(0, TailleMaxGrille - 1 - d * (longueur - 1)) : entre(longueur - 1, TailleMaxGrille - 1); };
            int r = depart(dl);
            int c = depart(dc);
            for (int p = 0; p < longueur; ++p, r += dl, c += dc)
                mot.push_back(g.Cases[std::size_t(r)][std::size_t(c)]);
        } else {
            for (int p = 0; p < longueur; ++p)
                mot.push_back(char('A' + entre(0, 25)));
        }
        g.TousMots.push_back(mot);
    }
    return g;
}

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
BENCHMARK(BM_Traitement)->ArgsProduct({{300, 1000}, {1, 0}})->ArgNames({"mots", "doublons"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheLitterale)->ArgsProduct({{300, 1000}, {1, 0}})->ArgNames({"mots", "doublons"})->Unit(benchmark::kMillisecond);

void BM_LireGrille(benchmark::State& etat)
{
    const QTemporaryDir dossier;
    const std::string base = dossier.filePath(QStringLiteral("grille")).toStdString();
    Grille g = GrilleDeMots(1000);
    g.NomLong = "Cinquante sur cinquante";
    g.Enigme = "MOT";
    EcrireGrille(base, g);
    for (auto _ : etat) {
        const Grille lue = LireGrille(base + ".QVK");
        benchmark::DoNotOptimize(lue.TousMots.data());
    }
}
BENCHMARK(BM_LireGrille)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lexivane

BENCHMARK_MAIN();
