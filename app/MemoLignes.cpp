#include "app/MemoLignes.h"

#include "engine/Lignes.h"

namespace lexivane {

std::vector<std::string> TMemoLignes::Lignes() const
{
    return DecouperLignes(Texte());
}

void TMemoLignes::RemplacerLignes(const std::vector<std::string>& lignes)
{
    DefinirTexte(TexteDesLignes(lignes));
}

void TMemoLignes::AjouterLignes(const std::vector<std::string>& lignes)
{
    if (lignes.empty())
        return;
    std::vector<std::string> toutes = Lignes();
    toutes.insert(toutes.end(), lignes.begin(), lignes.end());
    RemplacerLignes(toutes);
}

std::string TexteDesLignes(const std::vector<std::string>& lignes)
{
    std::string texte = JoindreLignes(lignes);
    if (!lignes.empty() && lignes.back().empty())
        texte += "\r\n";
    return texte;
}

} // namespace lexivane
