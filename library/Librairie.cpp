#include "library/Librairie.h"

#include "library/FichiersGrille.h"
#include "platform/core/DossierProgramme.h"
#include "platform/core/EnumerationFichiers.h"

#include <algorithm>

namespace lexivane {

std::filesystem::path DossierLibrairie()
{
    return DossierProgramme() / "GRILLES/";
}

Librairie ListerLibrairie(const std::filesystem::path& dossier)
{
    Librairie librairie;
    for (const std::filesystem::path& fichier : ListerFichiers(dossier, "QVK"))
        librairie.push_back({fichier, LireNomLong(fichier, NomLongSansNom)});
    return librairie;
}

const EntreeLibrairie* ChercherNomLong(const Librairie& librairie, const std::string& nomLong)
{
    const auto entree = std::find_if(librairie.begin(), librairie.end(),
                                     [&](const EntreeLibrairie& e) { return e.NomLong == nomLong; });
    return entree == librairie.end() ? nullptr : &*entree;
}

} // namespace lexivane
