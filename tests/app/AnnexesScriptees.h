#pragma once
// The splash, about box and thanks window replaced by a recorder, so that no
// modal window blocks a test. Installed for its lifetime.
#include "app/Annexes.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lexivane::test {

class AnnexesScriptees : public FenetresAnnexes {
public:
    AnnexesScriptees() { InstallerAnnexes(this); }
    ~AnnexesScriptees() override { InstallerAnnexes(nullptr); }
    AnnexesScriptees(const AnnexesScriptees&) = delete;
    AnnexesScriptees& operator=(const AnnexesScriptees&) = delete;

    // Each call in order: "ouvrir", "50", "75", "100", "fermer", "apropos", "merci".
    QStringList Appels;
    // Runs while the thanks window would be on screen.
    std::function<void()> PendantRemerciements;

    void OuvrirAvancement() override { Appels << QStringLiteral("ouvrir"); }
    void PositionAvancement(int position) override { Appels << QString::number(position); }
    void FermerAvancement() override { Appels << QStringLiteral("fermer"); }
    void MontrerAProposDe(const std::function<void()>& auPremierPlan) override
    {
        Appels << QStringLiteral("apropos");
        auPremierPlan();
    }
    void MontrerRemerciements() override
    {
        Appels << QStringLiteral("merci");
        if (PendantRemerciements)
            PendantRemerciements();
    }
};

} // namespace lexivane::test
