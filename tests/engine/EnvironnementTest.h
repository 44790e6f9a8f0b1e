#pragma once
// A search environment that records what the search shows, for the engine's tests.
#include "engine/Traitement.h"

#include <string>
#include <vector>

namespace lexivane::test {

// The marks of the grid, a row per "/"-ended run of digits.
inline std::string Marques(const Modele& m)
{
    std::string s;
    for (int r = 1; r <= m.NbLignes; ++r) {
        for (int c = 1; c <= m.NbColonnes; ++c)
            s.push_back(char('0' + m.Marques[r][c]));
        s.push_back('/');
    }
    return s;
}

class EnvironnementEnregistre : public EnvironnementRecherche {
public:
    int cadre = 222;
    std::vector<int> largeurs;
    std::vector<std::string> legendes;
    std::vector<std::string> annonces;
    std::string reste = "(inchangé)";
    int messages = 0;
    int dessins = 0;
    bool montre = false;

    int LargeurCadreAvancement() const override { return cadre; }
    void MontrerAvancement() override { montre = true; }
    void CacherAvancement() override { montre = false; }
    void LargeurAvancement(int largeur) override { largeurs.push_back(largeur); }
    void LegendeMot(const std::string& legende) override { legendes.push_back(legende); }
    void TraiterMessages() override { ++messages; }
    // Announcements answered "stop" once this many have been shown.
    std::size_t arretApres = std::size_t(-1);
    bool Annoncer(const std::string& texte) override
    {
        annonces.push_back(texte);
        return annonces.size() < arretApres;
    }
    void LegendeReste(const std::string& legende) override { reste = legende; }
    void Dessiner() override { ++dessins; }
};

} // namespace lexivane::test
