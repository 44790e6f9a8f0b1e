#pragma once
// The proof a made grid must pass, written apart from the maker: the
// program's search run word by word, every occurrence recorded.
#include "engine/Traitement.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lexivane::test {

struct Preuve {
    std::vector<std::string> Defauts;  // "MOT: n places", "MOT: sens"
    std::string Reste;                 // the remaining-letters caption
};

// Every stored word at exactly one place, read in a direction of the level
// (1: rows and columns forward, 2: and diagonals forward, 3: any).
inline Preuve Prouver(const std::vector<std::string>& cases, const std::vector<std::string>& mots, int niveau)
{
    Preuve preuve;
    EnvironnementMuet ecran;
    Modele m;
    for (const std::string& mot : mots) {
        m.MotsEnCours = {mot};
        Traitement(m, cases, 1, OptionsRecherche{false, false}, ecran);
        std::set<std::tuple<int, int, int, int>> places;
        for (const Emplacement& e : m.Emplacements)
            places.insert({e.PremiereColonne, e.PremiereLigne, e.DerniereColonne, e.DerniereLigne});
        if (places.size() != 1) {
            preuve.Defauts.push_back(mot + ": " + std::to_string(places.size()) + " places");
            continue;
        }
        const Emplacement& e = m.Emplacements.front();
        const int dl = e.DerniereLigne > e.PremiereLigne ? 1 : e.DerniereLigne < e.PremiereLigne ? -1 : 0;
        const int dc = e.DerniereColonne > e.PremiereColonne ? 1 : 0;
        std::string lu;
        for (std::size_t p = 0; p < mot.size(); ++p)
            lu.push_back(char(m.Lettres[std::size_t(e.PremiereLigne + int(p) * dl)][std::size_t(e.PremiereColonne + int(p) * dc)]));
        const bool endroit = lu == mot;
        const bool permis = niveau >= 3 || (endroit && (niveau == 2 || e.Type <= EmplacementColonne));
        if (!permis)
            preuve.Defauts.push_back(mot + ": sens " + std::to_string(e.Type) + (endroit ? "" : " envers"));
    }
    m.MotsEnCours = mots;
    Traitement(m, cases, mots.size(), OptionsRecherche{true, false}, ecran);
    preuve.Reste = ecran.Reste;
    return preuve;
}

} // namespace lexivane::test
