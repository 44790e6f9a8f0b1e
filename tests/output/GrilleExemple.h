#pragma once
// A solved example grid for the drawing tests: the real search runs on it
// and the solution window (or a print) is drawn from what it leaves.
#include "engine/Lignes.h"
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/Impression.h"

#include <functional>
#include <string>
#include <vector>

namespace lexivane::essai {

// CHAT / ABCD / TEST: CHAT along row 1, TAC up column 1, TSET backwards on
// row 3, CBS on the descending diagonal, TBA on the ascending one; CHIEN
// is not in the grid.
inline const std::vector<std::string> CasesExemple = {"CHAT", "ABCD", "TEST"};
inline const std::vector<std::string> MotsExemple = {"CHAT", "TAC", "TSET", "CBS", "TBA", "CHIEN"};

class EnvironnementEssai : public EnvironnementMuet {
public:
    std::function<void()> SurDessiner;

    void Dessiner() override
    {
        if (SurDessiner)
            SurDessiner();
    }
};

// Puts the model and the metrics back to their start values.
inline void RemettreAZero()
{
    LeModele() = Modele{};
    LesMetriques() = Metriques{};
}

// Runs the search of `mots` in `cases` as "Tout rechercher." does.
inline void Rechercher(const std::vector<std::string>& cases, const std::vector<std::string>& mots,
                       EnvironnementEssai& environnement, std::size_t nbLignesTousMots = 0,
                       bool doublons = true)
{
    LeModele().MotsEnCours = mots;
    OptionsRecherche options;
    options.Doublons = doublons;
    Traitement(LeModele(), cases, nbLignesTousMots == 0 ? mots.size() : nbLignesTousMots, options,
               environnement);
}

// What the main window's editors hold when a sheet of `mots` is printed
// after a search of them: a mystery word and the caption "CD" was left.
inline SourceImpression SourceFeuille(const std::vector<std::string>& mots)
{
    SourceImpression s;
    s.GrilleVide = false;
    s.TousMots = mots;
    s.MotsRechercheVide = false;
    s.Enigme = "ENIGME";
    s.LegendeReste = "Lettres restantes : CD.";
    return s;
}

} // namespace lexivane::essai
