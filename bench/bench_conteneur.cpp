// "&Tout rechercher." through the real main window, offscreen: the search with
// its progress band and the drawing of the solution window, as a user waits
// for it after the click.
#include "GrilleAleatoire.h"
#include "PreparerQt.h"
#include "app/Annexes.h"
#include "app/Conteneur.h"
#include "app/MemoLignes.h"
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
        return ReponseMessage::Ok;
    }
};

void BM_ToutRechercher50x50(benchmark::State& etat)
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
    {
        auto fenetre = std::make_unique<TConteneur>();
        fenetre->show();
        QCoreApplication::processEvents();
        const Grille g = GrilleDeMots(int(etat.range(0)), 1996);
        fenetre->Cases->RemplacerLignes(g.Cases);
        fenetre->TousMots->RemplacerLignes(g.TousMots);
        for (auto _ : etat)
            fenetre->ToutClick();
    }
    InstallerRepondeur(nullptr);
    InstallerAnnexes(nullptr);
    DefinirDossierProgramme({});
}
// Targets: under 100 ms with 5,000 words, under 300 ms with 20,000.
BENCHMARK(BM_ToutRechercher50x50)->Arg(5000)->Arg(20000)->ArgName("mots")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
