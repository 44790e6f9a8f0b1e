#include "engine/Lignes.h"

#include <algorithm>

namespace lexivane {

std::vector<std::string> DecouperLignes(std::string_view texte)
{
    std::vector<std::string> lignes;
    // Room for a line per line break, made once: a list of a million words
    // would otherwise grow twenty times over.
    lignes.reserve(std::size_t(std::count(texte.begin(), texte.end(), '\n'))
                   + std::size_t(std::count(texte.begin(), texte.end(), '\r')) + 1);
    // The next CR and the next LF, each found by a search of its own and
    // looked for again only once passed.
    std::size_t cr = texte.find('\r');
    std::size_t lf = texte.find('\n');
    std::size_t debut = 0;
    while (debut < texte.size()) {
        if (cr < debut)
            cr = texte.find('\r', debut);
        if (lf < debut)
            lf = texte.find('\n', debut);
        const std::size_t fin = std::min(cr, lf);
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
