// The drawing of the solution picture and the printout of the solution sheet
// to PDF, for a full 50 by 50 grid searched for 300 words.
#include "GrilleAleatoire.h"
#include "PreparerQt.h"
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/DessinSolution.h"
#include "output/Impression.h"
#include "output/SolutionEnTuiles.h"
#include "platform/dessin/Canevas.h"
#include "platform/dessin/Polices.h"
#include "platform/services/Imprimante.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


namespace lexivane {
namespace {

// The full grid searched for 300 words: 150 bands and 150 struck words.
void ResoudreGrillePleine(std::vector<std::string>& mots)
{
    const Grille g = GrilleDeMots(300, 1996);
    mots = g.TousMots;
    LeModele() = Modele{};
    LesMetriques() = Metriques{};
    LeModele().MotsEnCours = mots;
    EnvironnementMuet bande;
    Traitement(LeModele(), g.Cases, mots.size(), OptionsRecherche{}, bande);
}

void BM_DessinerSolution50x50(benchmark::State& etat)
{
    PreparerQt();
    std::vector<std::string> mots;
    ResoudreGrillePleine(mots);
    for (auto _ : etat) {
        QImage image(TailleSolution(LeModele(), LesMetriques(), mots.size(), false), QImage::Format_RGB32);
        QPainter peintre(&image);
        Canevas canevas(peintre, SupportPolice::Ecran, 96, false);
        DessinerSolution(canevas, ParametresEcran(LesMetriques()), LeModele(), LesMetriques(), mots, false);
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
        ImprimerGrille(source, LeModele(), LesMetriques(), bande, pdf);
    }
}
BENCHMARK(BM_ImprimerPdf50x50)->Unit(benchmark::kMillisecond);

// One tile of 256 by 256 units in the middle of the full grid's picture, at
// one pixel a unit and at a scaled screen's two, where lines, arcs and
// letters go through the paint engine at the screen's pixels.
void BM_TuileGrillePleine(benchmark::State& etat)
{
    PreparerQt();
    std::vector<std::string> mots;
    ResoudreGrillePleine(mots);
    SolutionEnTuiles solution;
    solution.Preparer(LeModele(), LesMetriques(), mots, false);
    const qreal ratio = qreal(etat.range(0));
    for (auto _ : etat) {
        const QImage tuile = solution.Zone(QRect(256, 256, 256, 256), ratio);
        benchmark::DoNotOptimize(tuile.constBits());
    }
}
BENCHMARK(BM_TuileGrillePleine)->Arg(1)->Arg(2)->ArgName("rapport")->Unit(benchmark::kMillisecond);

// The solution window with 100,000 words shown (display-only mode): the
// preparation done once per search, then one tile of 256 by 256 pixels drawn
// at the far right of the list, as a scroll there draws it.
void BM_SolutionEnTuiles100000(benchmark::State& etat)
{
    PreparerQt();
    LeModele() = Modele{};
    LesMetriques() = Metriques{};
    std::vector<std::string> mots;
    for (int i = 0; i < 100'000; ++i)
        mots.push_back("MOT" + std::to_string(i));
    EnvironnementMuet bande;
    Traitement(LeModele(), {"CHAT", "ABCD", "TEST"}, mots.size(), OptionsRecherche{}, bande);
    SolutionEnTuiles solution;
    const bool preparer = etat.range(0) == 0;
    if (!preparer)
        solution.Preparer(LeModele(), LesMetriques(), mots, true);
    for (auto _ : etat) {
        if (preparer) {
            solution.Preparer(LeModele(), LesMetriques(), mots, true);
        } else {
            const QImage tuile = solution.Zone(QRect(solution.Taille().width() - 256, 0, 256, 116));
            benchmark::DoNotOptimize(tuile.constBits());
        }
    }
}
BENCHMARK(BM_SolutionEnTuiles100000)->Arg(0)->Arg(1)->ArgName("tuile")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
