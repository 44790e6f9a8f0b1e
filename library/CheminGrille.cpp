/*
 * Cuts path names as plain text, searching backwards for the last separator, without looking at
 * the disk.
 */
#include "library/CheminGrille.h"

namespace lexivane {

std::string BaseGrille(const std::string& nom)
{
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos)
        return nom;
    const std::size_t separateur = nom.rfind('/');
    // In "a.b/c" the dot at 1 comes before the slash at 3: it belongs to a folder, so the name
    // stays whole.
    if (separateur != std::string::npos && separateur > point)
        return nom;
    return nom.substr(0, point);
}

std::string DossierFichier(const std::string& nom)
{
    const std::size_t separateur = nom.rfind('/');
    return separateur == std::string::npos ? std::string() : nom.substr(0, separateur + 1);
}

} // namespace lexivane
