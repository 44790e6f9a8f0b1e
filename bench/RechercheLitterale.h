#pragma once
// The plain scan as anyone would first write it: every word is tried at every
// start cell of every direction, as read and then backwards, each comparison
// stopping at the first letter that differs. The program's search must give
// the same marks and records; the benchmarks time it against this.
#include "engine/Modele.h"
#include "engine/Traitement.h"

#include <string>
#include <vector>

namespace lexivane::litterale {

// Searches m.MotsEnCours in `cases` and fills the letters, the marks, the
// records and the words not found of `m`.
inline void RechercheLitterale(Modele& m, const std::vector<std::string>& cases, bool doublons)
{
    m.Emplacements.clear();
    m.MotsNonTrouves.clear();
    m.NbColonnes = cases.empty() ? 0 : int(cases[0].size());
    // Empty lines at the end make no row.
    m.NbLignes = int(NombreLignesGrille(cases));
    m.NbMots = int(m.MotsEnCours.size());
    for (int r = 1; r <= m.NbLignes; ++r)
        for (int c = 1; c <= m.NbColonnes; ++c) {
            const std::string& ligne = cases[std::size_t(r - 1)];
            m.Lettres[r][c] = std::size_t(c) <= ligne.size() ? std::uint8_t(ligne[std::size_t(c - 1)]) : 0;
            m.Marques[r][c] = MarqueAucune;
        }

    for (const std::string& w : m.MotsEnCours) {
        if (w.empty())
            continue;
        // Cells holding 0 have no letter: no word character equals them.
        if (w.find('\0') != std::string::npos) {
            m.MotsNonTrouves.push_back(w);
            continue;
        }
        const int L = int(w.size());
        bool trouve = false;

        const auto trouver = [&](int r, int c, int pasLigne, int pasColonne, std::uint8_t marque, int type) {
            trouve = true;
            for (int p = 0; p < L; ++p)
                m.Marques[r + p * pasLigne][c + p * pasColonne] = marque;
            m.Emplacements.push_back({type, c, r, c + (L - 1) * pasColonne, r + (L - 1) * pasLigne});
        };
        // One start cell, as read and then backwards, each comparison
        // stopping at the first letter that differs; true when the scan of
        // this direction must stop.
        const auto essayer = [&](int r, int c, int pasLigne, int pasColonne, std::uint8_t endroit,
                                 std::uint8_t envers, int type) {
            int p = 0;
            while (p < L && m.Lettres[r + p * pasLigne][c + p * pasColonne] == std::uint8_t(w[std::size_t(p)]))
                ++p;
            if (p == L)
                trouver(r, c, pasLigne, pasColonne, endroit, type);
            p = 0;
            while (p < L && m.Lettres[r + p * pasLigne][c + p * pasColonne] == std::uint8_t(w[std::size_t(L - 1 - p)]))
                ++p;
            if (p == L)
                trouver(r, c, pasLigne, pasColonne, envers, type);
            return trouve && doublons;
        };
        const auto fini = [&] { return trouve && doublons; };

        [&] {
            for (int r = 1; r <= m.NbLignes; ++r)
                for (int c = 1; c <= m.NbColonnes - L + 1; ++c)
                    if (essayer(r, c, 0, 1, MarqueLigne, MarqueLigneInverse, EmplacementLigne))
                        return;
        }();
        if (!fini())
            [&] {
                for (int c = 1; c <= m.NbColonnes; ++c)
                    for (int r = 1; r <= m.NbLignes - L + 1; ++r)
                        if (essayer(r, c, 1, 0, MarqueColonne, MarqueColonneInverse, EmplacementColonne))
                            return;
            }();
        if (!fini())
            [&] {
                for (int r = 1; r <= m.NbLignes - L + 1; ++r)
                    for (int c = 1; c <= m.NbColonnes - L + 1; ++c)
                        if (essayer(r, c, 1, 1, MarqueDiagonale, MarqueDiagonaleInverse, EmplacementDescendant))
                            return;
            }();
        if (!fini())
            [&] {
                for (int r = L; r <= m.NbLignes; ++r)
                    for (int c = 1; c <= m.NbColonnes - L + 1; ++c)
                        if (essayer(r, c, -1, 1, MarqueDiagonale, MarqueDiagonaleInverse, EmplacementMontant))
                            return;
            }();
        if (!trouve)
            m.MotsNonTrouves.push_back(w);
    }
}

} // namespace lexivane::litterale
