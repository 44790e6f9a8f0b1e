#pragma once
// A puzzle-like 50 by 50 grid for the benchmarks: random capitals, and as many
// words read out of it in the eight directions as words of random letters
// that it does not hold.
#include "engine/Modele.h"
#include "library/Grille.h"

#include <random>

namespace lexivane {

inline Grille GrilleDeMots(int nbMots, unsigned graine = 96)
{
    std::mt19937 hasard(graine);
    const auto entre = [&](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard); };
    Grille g;
    for (int r = 0; r < TailleMaxGrille; ++r) {
        std::string ligne;
        for (int c = 0; c < TailleMaxGrille; ++c)
            ligne.push_back(char('A' + entre(0, 25)));
        g.Cases.push_back(ligne);
    }
    static constexpr int pas[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
    for (int i = 0; i < nbMots; ++i) {
        const int longueur = entre(4, 10);
        std::string mot;
        if (i % 2 == 0) {
            const auto& [dl, dc] = pas[entre(0, 7)];
            const auto depart = [&](int d) {
                return d >= 0 ? entre(0, TailleMaxGrille - 1 - d * (longueur - 1)) : entre(longueur - 1, TailleMaxGrille - 1);
            };
            int r = depart(dl);
            int c = depart(dc);
            for (int p = 0; p < longueur; ++p, r += dl, c += dc)
                mot.push_back(g.Cases[std::size_t(r)][std::size_t(c)]);
        } else {
            for (int p = 0; p < longueur; ++p)
                mot.push_back(char('A' + entre(0, 25)));
        }
        g.TousMots.push_back(mot);
    }
    return g;
}

} // namespace lexivane
