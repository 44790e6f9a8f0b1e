// A grid whose word list is as large as a list may be, loaded into the real
// main window offscreen and shown: one word of 32 MB, one of 10 MB, two
// million short words. Target: under 2 s each.
#include "GrilleAleatoire.h"
#include "PreparerQt.h"
#include "app/Annexes.h"
#include "app/Conteneur.h"
#include "library/FichiersGrille.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/DossierProgramme.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace lexivane {
namespace {

class AnnexesMuettes final : public FenetresAnnexes {
public:
    void OuvrirAvancement() override {}
    void PositionAvancement(int) override {}
    void FermerAvancement() override {}
    void MontrerAProposDe(const std::function<void()>& auPremierPlan) override { auPremierPlan(); }
    void MontrerRemerciements() override {}
};

class RepondeurMuet final : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString&, const QString&, BoutonsMessage, IconeMessage) override
    {
        return ReponseMessage::Non;
    }
};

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
    PreparerQt();
    QTemporaryDir dossier;
    DefinirDossierProgramme(dossier.path().toStdString());
    AnnexesMuettes annexes;
    InstallerAnnexes(&annexes);
    RepondeurMuet repondeur;
    InstallerRepondeur(&repondeur);
    LeModele() = Modele{};
    LesMetriques() = Metriques{};
    Grille g = GrilleDeMots(10);
    g.TousMots = ListeGeante(int(etat.range(0)));
    g.NomLong = "Liste";
    const std::string base = dossier.filePath(QStringLiteral("liste")).toStdString();
    EcrireGrille(base, g);
    {
        auto fenetre = std::make_unique<TConteneur>();
        fenetre->show();
        QCoreApplication::processEvents();
        for (auto _ : etat) {
            fenetre->ChargerGrille(base + ".QVK");
            benchmark::DoNotOptimize(fenetre->grab());
            etat.PauseTiming();
            fenetre->M_NouvelleGrilleClick();
            QCoreApplication::processEvents();
            etat.ResumeTiming();
        }
    }
    InstallerRepondeur(nullptr);
    InstallerAnnexes(nullptr);
    DefinirDossierProgramme({});
}
// Arguments: 0 one word of 32 MB, 1 one of 10 MB, 2 two million words.
BENCHMARK(BM_ListeGeante)->DenseRange(0, 2)->ArgName("liste")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
