#include "app/MemoLignes.h"

#include "engine/Lignes.h"

#include <QTextDocument>

#include <algorithm>

namespace lexivane {

TMemoLignes::TMemoLignes(QWidget* parent) : TMemo(parent)
{
    connect(document(), &QTextDocument::contentsChanged, this, [this] { lignes_.reset(); });
}

const std::vector<std::string>& TMemoLignes::Lignes() const
{
    if (!lignes_)
        lignes_ = DecouperLignes(Texte());
    return *lignes_;
}

void TMemoLignes::RemplacerLignes(const std::vector<std::string>& lignes)
{
    DefinirTexte(TexteDesLignes(lignes));
    // The memo reads back the lines it was given, unless one of them holds
    // a line break of its own: two million lines need not be split again.
    const auto saut = [](const std::string& ligne) {
        return ligne.find('\r') != std::string::npos || ligne.find('\n') != std::string::npos;
    };
    if (std::none_of(lignes.begin(), lignes.end(), saut))
        lignes_ = lignes;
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
