/*
 * Shows the splash, about box and thanks window as Qt forms, through one built-in object that
 * keeps the splash between calls and gives way to an installed replacement each time Annexes() is
 * asked.
 */
#include "app/Annexes.h"

#include "forms/AProposDe.h"
#include "forms/Avancement.h"
#include "forms/Sorbelle.h"

#include <QPointer>

namespace lexivane {

namespace {

// The program's own windows, owned by no window of the program.
class AnnexesProgramme : public FenetresAnnexes {
public:
    void OuvrirAvancement() override
    {
        // A second opening replaces a splash still up; deleting null does nothing.
        delete FAvancement.data();
        FAvancement = new TFAvancement;
        FAvancement->show();
    }

    void PositionAvancement(int position) override
    {
        if (!FAvancement.isNull())
            FAvancement->Position(position);
    }

    void FermerAvancement() override
    {
        delete FAvancement.data();
        FAvancement.clear();
    }

    void MontrerAProposDe(const std::function<void()>& auPremierPlan) override
    {
        TFAProposDe FAProposDe;
        // Connected before exec(), which blocks until the box closes.
        QObject::connect(&FAProposDe, &TFAProposDe::Affichee, &FAProposDe, auPremierPlan);
        FAProposDe.exec();
    }

    void MontrerRemerciements() override
    {
        TFSorbelle FSorbelle;
        FSorbelle.exec();
    }

private:
    QPointer<TFAvancement> FAvancement;
};

FenetresAnnexes*& AnnexesInstallees()
{
    // Returned by reference so that InstallerAnnexes can assign it; null selects the built-in
    // object.
    static FenetresAnnexes* annexes = nullptr;
    return annexes;
}

} // namespace

FenetresAnnexes& Annexes()
{
    static AnnexesProgramme programme;
    FenetresAnnexes* installees = AnnexesInstallees();
    return installees != nullptr ? *installees : programme;
}

void InstallerAnnexes(FenetresAnnexes* annexes)
{
    AnnexesInstallees() = annexes;
}

} // namespace lexivane
