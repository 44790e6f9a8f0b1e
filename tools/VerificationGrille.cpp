/*
 * Gathers defects instead of stopping at the first, except for a bad size, which returns at once.
 * After comparing the words with each other, it runs Traitement twice on one Modele: the first run
 * gives missing words and the occurrence count, the second the leftover letters and the placements
 * that Lu rereads.
 */
#include "tools/VerificationGrille.h"

#include "engine/Traitement.h"
#include "platform/core/Cp1252.h"

namespace lexivane {

namespace {

std::string Lu(const Modele& m, const Emplacement& e)
{
    const int dl = e.DerniereLigne > e.PremiereLigne ? 1 : e.DerniereLigne < e.PremiereLigne ? -1 : 0;
    const int dc = e.DerniereColonne > e.PremiereColonne ? 1 : 0;
    std::string s;
    for (int l = e.PremiereLigne, c = e.PremiereColonne;; l += dl, c += dc) {
        s.push_back(char(m.Lettres[l][c]));
        if (l == e.DerniereLigne && c == e.DerniereColonne)
            return s;
    }
}

} // namespace

Verification VerifierGrille(const Grille& g)
{
    Verification v;
    const auto faute = [&](const std::string& texte) { v.Defauts.push_back(texte); };

    if (g.Cases.empty() || g.Cases.size() > 50 || g.Cases[0].empty() || g.Cases[0].size() > 50) {
        faute("taille hors de 1 à 50");
        return v;
    }
    for (const std::string& ligne : g.Cases)
        if (ligne.size() != g.Cases[0].size())
            faute("grille non rectangulaire");
    // Addresses are compared, not text, so a word listed twice is also reported.
    for (const std::string& a : g.TousMots)
        for (const std::string& b : g.TousMots)
            if (&a != &b && (b.find(a) != std::string::npos || b.find(std::string(a.rbegin(), a.rend())) != std::string::npos))
                faute(Cp1252VersUtf8(a) + " se lit dans " + Cp1252VersUtf8(b));

    Modele m;
    EnvironnementMuet ecran;
    m.MotsEnCours = g.TousMots;
    Traitement(m, g.Cases, g.TousMots.size(), OptionsRecherche{false, false}, ecran);
    for (const std::string& mot : m.MotsNonTrouves)
        faute(Cp1252VersUtf8(mot) + " introuvable");
    if (m.Emplacements.size() != g.TousMots.size())
        faute(std::to_string(m.Emplacements.size()) + " occurrences pour " + std::to_string(g.TousMots.size())
              + " mots");

    Traitement(m, g.Cases, g.TousMots.size(), OptionsRecherche{true, false}, ecran);
    if (ecran.Reste != "Lettres restantes : " + g.Enigme + ".")
        faute("reste « " + Cp1252VersUtf8(ecran.Reste) + " »");
    if (m.Emplacements.size() == g.TousMots.size())
        for (std::size_t i = 0; i < g.TousMots.size(); ++i) {
            const Emplacement& e = m.Emplacements[i];
            // Takes record i to be word i, hence the count test above. Type runs from 1 to 4: type
            // 3 read forward goes to slot 2, backwards to slot 6.
            v.ParSens[std::size_t(e.Type - 1 + (Lu(m, e) == g.TousMots[i] ? 0 : 4))] += 1;
        }
    return v;
}

} // namespace lexivane
