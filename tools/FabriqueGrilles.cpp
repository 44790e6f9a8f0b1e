// fabrique_grilles [--sortie DOSSIER] [--essais N] [--budget N] THEME...
// Makes one puzzle per theme file, checks it through the program's search and
// writes its three grid files into DOSSIER (the current folder by default).
// Seeds are tried from the theme's "Graine" on, so a theme always gives the
// same grid.
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"
#include "tools/FabriqueGrille.h"
#include "tools/Theme.h"
#include "tools/VerificationGrille.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

using namespace lexivane;

namespace {

// The word list reads in dictionary order: accented letters sort with their
// base letter, Œ as OE.
std::string CleAlphabetique(const std::string& mot)
{
    std::string cle;
    for (const char octet : mot) {
        const auto c = static_cast<unsigned char>(octet);
        if (c >= 0xC0 && c <= 0xC5)
            cle += 'A';
        else if (c == 0xC7)
            cle += 'C';
        else if (c >= 0xC8 && c <= 0xCB)
            cle += 'E';
        else if (c >= 0xCC && c <= 0xCF)
            cle += 'I';
        else if (c >= 0xD2 && c <= 0xD6)
            cle += 'O';
        else if (c >= 0xD9 && c <= 0xDC)
            cle += 'U';
        else if (c == 0x8C)
            cle += "OE";
        else if (c == 0x9F || c == 0xDD)
            cle += 'Y';
        else
            cle += octet;
    }
    return cle + '\x01' + mot;
}

const char* const NomsSens[8] = {"→", "↓", "↘", "↗", "←", "↑", "↖", "↙"};

bool Fabriquer(const std::filesystem::path& fichierTheme, const std::filesystem::path& sortie, int essais,
               long budget)
{
    const Theme theme = LireTheme(fichierTheme);
    VerifierReserve(theme);
    for (std::uint32_t graine = theme.Graine; graine < theme.Graine + std::uint32_t(essais); ++graine) {
        const auto fabriquee = FabriquerGrille(theme, graine, budget);
        if (!fabriquee)
            continue;
        Grille grille{fabriquee->Cases, fabriquee->Mots, theme.NomLong, theme.Enigme};
        std::sort(grille.TousMots.begin(), grille.TousMots.end(),
                  [](const std::string& a, const std::string& b) { return CleAlphabetique(a) < CleAlphabetique(b); });
        const Verification verification = VerifierGrille(grille);
        if (!verification.Defauts.empty()) {
            std::cerr << theme.Fichier << ", graine " << graine << " :";
            for (const std::string& d : verification.Defauts)
                std::cerr << ' ' << d << ';';
            std::cerr << '\n';
            continue;
        }
        EcrireGrille(sortie / theme.Fichier, grille);

        std::cout << theme.Fichier << " « " << Cp1252VersUtf8(theme.NomLong) << " » " << theme.Colonnes << 'x'
                  << theme.Lignes << ", " << grille.TousMots.size() << " mots sur " << theme.Mots.size()
                  << ", énigme " << Cp1252VersUtf8(theme.Enigme) << ", graine " << graine << "\n  sens :";
        for (int d = 0; d < 8; ++d)
            std::cout << ' ' << NomsSens[d] << verification.ParSens[std::size_t(d)];
        std::cout << '\n';
        for (const std::string& ligne : grille.Cases)
            std::cout << "  " << Cp1252VersUtf8(ligne) << '\n';
        return true;
    }
    std::cerr << theme.Fichier << " : aucune grille en " << essais << " graines.\n";
    return false;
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
    long essais = 50;
    long budget = 40000;
    std::vector<std::filesystem::path> themes;
    bool usage = false;
    for (int i = 1; i < argc && !usage; ++i) {
        const bool suivant = i + 1 < argc;
        if (std::strcmp(argv[i], "--sortie") == 0 && suivant)
            sortie = argv[++i];
        else if (std::strcmp(argv[i], "--essais") == 0 && suivant && Entier(argv[i + 1], essais))
            ++i;
        else if (std::strcmp(argv[i], "--budget") == 0 && suivant && Entier(argv[i + 1], budget))
            ++i;
        else if (argv[i][0] != '-')
            themes.emplace_back(argv[i]);
        else
            usage = true;
    }
    if (usage || themes.empty()) {
        std::cerr << "Usage : fabrique_grilles [--sortie DOSSIER] [--essais N] [--budget N] THEME...\n";
        return 2;
    }

    bool tout = true;
    for (const auto& theme : themes) {
        try {
            tout = Fabriquer(theme, sortie, int(essais), budget) && tout;
        } catch (const Erreur& e) {
            std::cerr << e.what() << '\n';
            tout = false;
        }
    }
    return tout ? 0 : 1;
}
