#include "platform/core/DossierProgramme.h"

#include <QCoreApplication>
#include <QFile>

namespace lexivane {

namespace {
std::filesystem::path& DossierImpose()
{
    static std::filesystem::path dossier;
    return dossier;
}
} // namespace

std::filesystem::path CheminExecutable()
{
    // The link holds the path's own bytes; Qt's answer is decoded as UTF-8,
    // which loses a folder named in another encoding.
    std::error_code erreur;
    const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (!erreur)
        return chemin;
    if (QCoreApplication::instance() != nullptr)
        return std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    return {};
}

std::filesystem::path DossierProgramme()
{
    if (!DossierImpose().empty())
        return DossierImpose();
    const std::filesystem::path executable = CheminExecutable().parent_path();
    // Installed the Debian way, the program is in <prefix>/bin and what it
    // reads beside itself in <prefix>/share/lexivane96.
    if (executable.filename() == "bin") {
        const std::filesystem::path donnees = executable.parent_path() / "share" / "lexivane96";
        std::error_code erreur;
        if (std::filesystem::is_directory(donnees, erreur))
            return donnees;
    }
    return executable;
}

void DefinirDossierProgramme(const std::filesystem::path& dossier)
{
    DossierImpose() = dossier;
}

} // namespace lexivane
