#include "engine/Lignes.h"

namespace lexivane {

std::vector<std::string> DecouperLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        // A plain loop: find_first_of searches the set for every byte, which
        // a line of 32 MB makes felt.
        std::size_t fin = debut;
        while (fin < texte.size() && texte[fin] != '\r' && texte[fin] != '\n')
            ++fin;
        if (fin == texte.size()) {
            lignes.emplace_back(texte.substr(debut));
            break;
        }
        lignes.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
        if (texte[fin] == '\r' && debut < texte.size() && texte[debut] == '\n')
            ++debut;
    }
    return lignes;
}

std::string JoindreLignes(const std::vector<std::string>& lignes)
{
    std::size_t taille = 0;
    for (const std::string& ligne : lignes)
        taille += ligne.size() + 2;
    std::string texte;
    texte.reserve(taille);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            texte += "\r\n";
        texte += lignes[i];
    }
    return texte;
}

} // namespace lexivane
