// The drawing of the solution picture and the printout of the solution sheet
// to PDF, for a full 50 by 50 grid searched for 300 words.
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/DessinSolution.h"
#include "output/Impression.h"
#include "platform/gui/Canevas.h"
#include "platform/gui/Imprimante.h"
#include "platform/gui/Polices.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace lexivane {
namespace {

void PreparerQt()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "benchmarks";
        static char* argv[] = {nom, nullptr};
        new QApplication(argc, argv);
    }
    InstallerPolices();
}

// Random capitals; half the words are read out of the grid in the eight
// directions, so that the picture has 150 bands and 150 struck words.
void ResoudreGrillePleine(std::vector<std::string>& mots)
{
    std::mt19937 hasard(1996);
    const auto entre = [&](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard); };
    std::vector<std::string> cases;
    for (int r = 0; r < TailleMaxGrille; ++r) {
        std::string ligne;
        for (int c = 0; c < TailleMaxGrille; ++c)
            ligne.push_back(char('A' + entre(0, 25)));
        cases.push_back(ligne);
    }
    static constexpr int pas[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    mots.clear();
    for (int i = 0; i < 300; ++i) {
        const int longueur = entre(4, 10);
        std::string mot;
        if (i % 2 == 0) {
            const auto& [dl, dc] = pas[entre(0, 7)];
            const auto depart = [&](int d) {
                return d >= 0 ? entre(0, TailleMaxGrille - 1 - d * (longueur - 1)) : entre(longueur - 1, TailleMaxGrille - 1);
            };
            int r = depart(dl);
            int c = depart(dc);
            for (int p = 0; p < longueur; ++p, r += dl, c += dc)
                mot.push_back(cases[std::size_t(r)][std::size_t(c)]);
        } else {
            for (int p = 0; p < longueur; ++p)
                mot.push_back(char('A' + entre(0, 25)));
        }
        mots.push_back(mot);
    }
    LeModele() = Modele{};
    LesMetriques() = Metriques{};
    LeModele().MotsEnCours = mots;
    EnvironnementMuet bande;
    Traitement(LeModele(), cases, mots.size(), OptionsRecherche{}, bande);
}

void BM_DessinerSolution50x50(benchmark::State& etat)
{
    PreparerQt();
    std::vector<std::string> mots;
    ResoudreGrillePleine(mots);
    for (auto _ : etat) {
        QImage image(TailleSolution(mots.size(), false), QImage::Format_RGB32);
        QPainter peintre(&image);
        Canevas canevas(peintre, SupportPolice::Ecran, 96, false);
        DessinerSolution(canevas, ParametresEcran(), mots, false);
        peintre.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DessinerSolution50x50)->Unit(benchmark::kMillisecond);

void BM_ImprimerPdf50x50(benchmark::State& etat)
{
    PreparerQt();
    std::vector<std::string> mots;
    ResoudreGrillePleine(mots);
    SourceImpression source;
    source.GrilleVide = false;
    source.TousMots = mots;
    source.MotsRechercheVide = false;
    source.Enigme = "ENIGME";
    source.LegendeReste = "Lettres restantes : A terminer.";
    QTemporaryDir dossier;
    EnvironnementMuet bande;
    for (auto _ : etat) {
        Imprimante pdf(dossier.filePath(QStringLiteral("feuille.pdf")));
        ImprimerGrille(source, bande, pdf);
    }
}
BENCHMARK(BM_ImprimerPdf50x50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
