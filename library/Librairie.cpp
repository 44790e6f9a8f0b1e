/*
 * Chooses the folders that hold grids and flattens their contents into lists of path and long
 * name, built anew at each call. When there is no personal folder, the program's own serves for
 * both listing and saving; otherwise the personal one is listed first and takes the saves.
 */
#include "library/Librairie.h"

#include "library/FichiersGrille.h"
#include "platform/core/DossierProgramme.h"
#include "platform/core/DossiersPersonnels.h"
#include "platform/core/EnumerationFichiers.h"

#include <algorithm>

namespace lexivane {

std::filesystem::path DossierLibrairie()
{
    return DossierProgramme() / "GRILLES/";
}

std::filesystem::path DossierLibrairiePersonnelle()
{
    if (ProgrammeInscriptible())
        return {};
    // An empty path is passed on as it is: appending to it would give a relative "GRILLES/", found
    // under the current directory.
    const std::filesystem::path donnees = DossierDonneesPersonnel();
    return donnees.empty() ? donnees : donnees / "GRILLES/";
}

std::vector<std::filesystem::path> DossiersLibrairie()
{
    std::vector<std::filesystem::path> dossiers;
    if (std::filesystem::path personnelle = DossierLibrairiePersonnelle(); !personnelle.empty())
        dossiers.push_back(std::move(personnelle));
    dossiers.push_back(DossierLibrairie());
    return dossiers;
}

std::filesystem::path DossierEnregistrement()
{
    const std::filesystem::path personnelle = DossierLibrairiePersonnelle();
    if (personnelle.empty())
        return DossierLibrairie();
    // With an error code a failed creation does not throw; the path is returned all the same, so
    // callers cannot assume the folder exists.
    std::error_code erreur;
    std::filesystem::create_directories(personnelle, erreur);
    return personnelle;
}

Librairie ListerLibrairie(const std::filesystem::path& dossier)
{
    Librairie librairie;
    for (const std::filesystem::path& fichier : ListerFichiers(dossier, "QVK"))
        librairie.push_back({fichier, LireNomLong(fichier, NomLongSansNom)});
    return librairie;
}

Librairie ListerLibrairies()
{
    Librairie librairie;
    for (const std::filesystem::path& dossier : DossiersLibrairie()) {
        Librairie grilles = ListerLibrairie(dossier);
        librairie.insert(librairie.end(), std::make_move_iterator(grilles.begin()),
                         std::make_move_iterator(grilles.end()));
    }
    return librairie;
}

const EntreeLibrairie* ChercherNomLong(const Librairie& librairie, const std::string& nomLong)
{
    // The search stops at the first match, so folder order settles duplicate names. The pointer
    // returned leads into the caller's list and is valid only while that list is neither changed
    // nor destroyed.
    const auto entree = std::find_if(librairie.begin(), librairie.end(),
                                     [&](const EntreeLibrairie& e) { return e.NomLong == nomLong; });
    return entree == librairie.end() ? nullptr : &*entree;
}

} // namespace lexivane
