#pragma once
// The real main window for a benchmark, offscreen, as a first start leaves it:
// a program folder of its own, the model and metrics fresh, the auxiliary
// windows and the message boxes silent (every question answered "no").
#include "PreparerQt.h"
#include "app/Annexes.h"
#include "app/Conteneur.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/DossierProgramme.h"

#include <QTemporaryDir>

#include <memory>

namespace lexivane {

class FenetreDeBanc {
public:
    FenetreDeBanc()
    {
        PreparerQt();
        DefinirDossierProgramme(dossier_.path().toStdString());
        InstallerAnnexes(&annexes_);
        InstallerRepondeur(&repondeur_);
        LeModele() = Modele{};
        LesMetriques() = Metriques{};
        fenetre_ = std::make_unique<TConteneur>();
        fenetre_->show();
        QCoreApplication::processEvents();
    }
    ~FenetreDeBanc()
    {
        fenetre_.reset();
        InstallerRepondeur(nullptr);
        InstallerAnnexes(nullptr);
        DefinirDossierProgramme({});
    }
    FenetreDeBanc(const FenetreDeBanc&) = delete;
    FenetreDeBanc& operator=(const FenetreDeBanc&) = delete;

    TConteneur& operator*() { return *fenetre_; }
    TConteneur* operator->() { return fenetre_.get(); }
    const QTemporaryDir& Dossier() const { return dossier_; }

private:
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

    QTemporaryDir dossier_;
    AnnexesMuettes annexes_;
    RepondeurMuet repondeur_;
    std::unique_ptr<TConteneur> fenetre_;
};

} // namespace lexivane
