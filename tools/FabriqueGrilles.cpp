// fabrique_grilles [--sortie DOSSIER] [--etapes N] THEME...
// Makes one puzzle per theme file with the program's puzzle maker, choosing
// among the theme's words, and writes its three grid files into DOSSIER (the
// current folder by default). The theme's "Graine" is the seed, and the search
// is bounded in steps, not time, so a theme always gives the same grid.
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"
#include "fabrique/Fabrication.h"
#include "tools/Theme.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace lexivane;

namespace {

const char* const NomsSens[8] = {"→", "↓", "↘", "↗", "←", "↑", "↖", "↙"};

bool Fabriquer(const std::filesystem::path& fichierTheme, const std::filesystem::path& sortie, long etapes)
{
    const Theme theme = LireTheme(fichierTheme);
    DemandeFabrique demande;
    demande.Colonnes = theme.Colonnes;
    demande.Lignes = theme.Lignes;
    demande.Enigme = theme.Enigme;
    demande.Mots = theme.Mots;
    demande.Choisir = true;
    demande.Graine = theme.Graine;
    demande.Etapes = etapes;
    const ResultatFabrique resultat = lexivane::Fabriquer(demande);
    if (!resultat.Grille) {
        std::cerr << theme.Fichier << " : " << Cp1252VersUtf8(resultat.Echec) << '\n';
        return false;
    }
    const GrilleFaite& faite = *resultat.Grille;
    EcrireGrille(sortie / theme.Fichier, Grille{faite.Cases, faite.Mots, theme.NomLong, faite.Enigme});

    std::cout << theme.Fichier << " \xC2\xAB " << Cp1252VersUtf8(theme.NomLong) << " \xC2\xBB " << theme.Colonnes << 'x'
              << theme.Lignes << ", " << faite.Mots.size() << " mots sur " << theme.Mots.size()
              << ", \xC3\xA9nigme " << Cp1252VersUtf8(faite.Enigme) << ", graine " << faite.Graine << "\n  sens :";
    for (int d = 0; d < 8; ++d)
        std::cout << ' ' << NomsSens[d] << faite.ParSens[std::size_t(d)];
    std::cout << '\n';
    for (const std::string& ligne : faite.Cases)
        std::cout << "  " << Cp1252VersUtf8(ligne) << '\n';
    return true;
}

bool Entier(const char* texte, long& valeur)
{
    char* fin = nullptr;
    valeur = std::strtol(texte, &fin, 10);
    return *texte != '\0' && *fin == '\0' && valeur > 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path sortie = ".";
    long etapes = 2'000'000;
    std::vector<std::filesystem::path> themes;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        const bool suivant = i + 1 < argc;
        if (std::strcmp(argv[i], "--sortie") == 0 && suivant)
            sortie = argv[++i];
        else if (std::strcmp(argv[i], "--etapes") == 0 && suivant && Entier(argv[i + 1], etapes))
            ++i;
        else if (argv[i][0] != '-')
            themes.emplace_back(argv[i]);
        else
            usage = true;
    }
    if (usage || themes.empty()) {
        std::cerr << "Usage : fabrique_grilles [--sortie DOSSIER] [--etapes N] THEME...\n";
        return 2;
    }

    bool tout = true;
    for (const auto& theme : themes) {
        try {
            tout = Fabriquer(theme, sortie, etapes) && tout;
        } catch (const Erreur& e) {
            std::cerr << e.what() << '\n';
            tout = false;
        }
    }
    return tout ? 0 : 1;
}
