#pragma once
// The windows the main window shows around its own life: the start-up splash
// with its progress bar, the about box and the thanks window at exit. They go
// through this interface so that tests can replace the modal ones.
#include <functional>

namespace lexivane {

class FenetresAnnexes {
public:
    virtual ~FenetresAnnexes() = default;
    // The splash: created and shown (not modally), its bar moved (0 to 100)
    // and repainted at once, then freed.
    virtual void OuvrirAvancement() = 0;
    virtual void PositionAvancement(int position) = 0;
    virtual void FermerAvancement() = 0;
    // Shown modally; each returns once its window is closed and freed. The
    // about box calls `auPremierPlan` once it has come to the front.
    virtual void MontrerAProposDe(const std::function<void()>& auPremierPlan) = 0;
    virtual void MontrerRemerciements() = 0;
};

// The windows in use: the program's own unless a replacement is installed.
FenetresAnnexes& Annexes();
// Installs a replacement (not owned); nullptr puts back the program's own.
void InstallerAnnexes(FenetresAnnexes* annexes);

} // namespace lexivane
