#include "engine/Lignes.h"

namespace lexivane {

std::vector<std::string> DecouperLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        const std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) {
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
    std::string texte;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            texte += "\r\n";
        texte += lignes[i];
    }
    return texte;
}

} // namespace lexivane
