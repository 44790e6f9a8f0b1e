#include "platform/core/DossierProgramme.h"

#include <QCoreApplication>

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
    if (QCoreApplication::instance() != nullptr)
        return std::filesystem::path(QCoreApplication::applicationFilePath().toStdString());
    std::error_code erreur;
    const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
    return erreur ? std::filesystem::path() : chemin;
}

std::filesystem::path DossierProgramme()
{
    if (!DossierImpose().empty())
        return DossierImpose();
    return CheminExecutable().parent_path();
}

void DefinirDossierProgramme(const std::filesystem::path& dossier)
{
    DossierImpose() = dossier;
}

} // namespace lexivane
