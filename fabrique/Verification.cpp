#include "fabrique/Verification.h"

#include "engine/Traitement.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace lexivane {

namespace {

std::string Lu(const Modele& m, const Emplacement& e)
{
    const int dl = e.DerniereLigne > e.PremiereLigne ? 1 : e.DerniereLigne < e.PremiereLigne ? -1 : 0;
    const int dc = e.DerniereColonne > e.PremiereColonne ? 1 : 0;
    std::string s;
    for (int l = e.PremiereLigne, c = e.PremiereColonne;; l += dl, c += dc) {
        s.push_back(char(m.Lettres[std::size_t(l)][std::size_t(c)]));
        if (l == e.DerniereLigne && c == e.DerniereColonne)
            return s;
    }
}

// Faults of shape: the search reads a grid of any shape, but a puzzle is a
// rectangle of at most 50 by 50 letters.
bool Forme(const std::vector<std::string>& cases, std::vector<std::string>& defauts)
{
    if (cases.empty() || cases[0].empty()) {
        defauts.push_back("La grille est vide.");
        return false;
    }
    if (cases.size() > std::size_t(TailleMaxGrille) || cases[0].size() > std::size_t(TailleMaxGrille)) {
        defauts.push_back("La grille d\xE9passe 50 lignes de 50 lettres.");
        return false;
    }
    for (std::size_t l = 1; l < cases.size(); ++l)
        if (cases[l].size() != cases[0].size())
            defauts.push_back("La ligne " + std::to_string(l + 1) + " de la grille a " + std::to_string(cases[l].size())
                              + " lettres au lieu de " + std::to_string(cases[0].size()) + ".");
    return true;
}

} // namespace

std::string LettresEnigme(const std::string& enigme)
{
    std::string lettres = enigme;
    std::erase(lettres, ' ');
    return lettres;
}

Verification VerifierGrille(const std::vector<std::string>& cases, const std::vector<std::string>& mots,
                            const std::string& enigme)
{
    Verification v;
    if (!Forme(cases, v.Defauts))
        return v;
    if (std::all_of(mots.begin(), mots.end(), [](const std::string& w) { return w.empty(); }))
        v.Defauts.push_back("La liste des mots est vide.");

    EnvironnementMuet ecran;
    Modele m;
    std::set<std::string> vus;
    for (const std::string& mot : mots) {
        if (mot.empty())
            continue;
        if (!vus.insert(mot).second) {
            v.Defauts.push_back("Mot en double dans la liste : " + mot + ".");
            continue;
        }
        // Every occurrence, each word on its own so that its records are its
        // own. A word that reads the same both ways gives two identical records
        // for one place, and a one-letter word one per kind: the same cells.
        m.MotsEnCours = {mot};
        Traitement(m, cases, 1, OptionsRecherche{false, false}, ecran);
        std::set<std::tuple<int, int, int, int>> places;
        for (const Emplacement& e : m.Emplacements)
            places.insert({e.PremiereColonne, e.PremiereLigne, e.DerniereColonne, e.DerniereLigne});
        if (places.empty())
            v.Defauts.push_back("Mot introuvable : " + mot + ".");
        else if (places.size() > 1)
            v.Defauts.push_back("Mot trouv\xE9 " + std::to_string(places.size()) + " fois : " + mot + ".");
        else {
            const Emplacement& e = m.Emplacements.front();
            v.ParSens[std::size_t(e.Type - 1 + (Lu(m, e) == mot ? 0 : 4))] += 1;
        }
    }

    // "&Tout rechercher." as the window runs it: the first occurrence of each word.
    m.MotsEnCours = mots;
    Traitement(m, cases, mots.size(), OptionsRecherche{true, false}, ecran);
    for (int l = 1; l <= m.NbLignes; ++l)
        for (int c = 1; c <= m.NbColonnes; ++c)
            if (m.Marques[std::size_t(l)][std::size_t(c)] == MarqueAucune && m.Lettres[std::size_t(l)][std::size_t(c)] != 0)
                v.Reste.push_back(char(m.Lettres[std::size_t(l)][std::size_t(c)]));
    if (v.Reste != LettresEnigme(enigme))
        v.Defauts.push_back("Les lettres restantes \xAB " + v.Reste + " \xBB ne forment pas l'\xE9nigme \xAB " + enigme
                            + " \xBB.");
    return v;
}

} // namespace lexivane
