#include "app/Annexes.h"

namespace lexivane {

namespace {

// The program's own windows.
class AnnexesProgramme : public FenetresAnnexes {
public:
    void OuvrirAvancement() override {}
    void PositionAvancement(int) override {}
    void FermerAvancement() override {}
    void MontrerAProposDe() override {}
    void MontrerRemerciements() override {}
};

FenetresAnnexes*& AnnexesInstallees()
{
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
