// The search against the plain scan taken literally, on random grids: the
// same marks, records and words not found, in the same order.
#include "EnvironnementTest.h"
#include "bench/RechercheLitterale.h"

#include <gtest/gtest.h>

#include <random>

namespace lexivane {
namespace {

using test::Marques;

struct Tirage {
    std::vector<std::string> cases;
    std::vector<std::string> mots;
};

// Few distinct letters, so that words overlap, repeat, read both ways and
// cross each other; some lines are short, some words do not fit.
Tirage TirerGrille(std::mt19937& hasard)
{
    const auto entre = [&](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard); };
    const std::string alphabet = std::string("AB\xC9" "CDE").substr(0, std::size_t(entre(2, 6)));
    const auto lettre = [&] { return alphabet[std::size_t(entre(0, int(alphabet.size()) - 1))]; };

    Tirage t;
    const int lignes = entre(1, 50);
    const int colonnes = entre(1, 50);
    for (int r = 0; r < lignes; ++r) {
        const int longueur = r > 0 && entre(0, 9) == 0 ? entre(0, colonnes + 3) : colonnes;
        std::string ligne;
        for (int c = 0; c < longueur; ++c)
            ligne.push_back(lettre());
        t.cases.push_back(ligne);
    }

    const int nbMots = entre(0, 40);
    for (int i = 0; i < nbMots; ++i) {
        std::string mot;
        if (entre(0, 1) == 0) {
            // Read out of the grid in one of the eight directions.
            static constexpr int pas[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
            const auto& [dl, dc] = pas[entre(0, 7)];
            int r = entre(0, lignes - 1);
            int c = entre(0, colonnes - 1);
            for (int n = entre(1, 8); n > 0 && r >= 0 && r < lignes && c >= 0 && c < int(t.cases[std::size_t(r)].size());
                 --n, r += dl, c += dc)
                mot.push_back(t.cases[std::size_t(r)][std::size_t(c)]);
        } else {
            for (int n = entre(0, 60) < 2 ? entre(40, 55) : entre(0, 6); n > 0; --n)
                mot.push_back(lettre());
        }
        t.mots.push_back(mot);
    }
    return t;
}

TEST(RechercheLitterale, MemesMarquesEtMemesRecordsSurDesGrillesAuHasard)
{
    std::mt19937 hasard(1996);
    for (int essai = 0; essai < 120; ++essai) {
        const Tirage t = TirerGrille(hasard);
        for (const bool doublons : {true, false}) {
            Modele recherche;
            Modele litterale;
            recherche.MotsEnCours = litterale.MotsEnCours = t.mots;
            test::EnvironnementEnregistre env;
            Traitement(recherche, t.cases, t.mots.size(), OptionsRecherche{doublons, false}, env);
            litterale::RechercheLitterale(litterale, t.cases, doublons);

            const std::string cas = "essai " + std::to_string(essai) + (doublons ? " avec" : " sans") + " doublons";
            ASSERT_EQ(Marques(recherche), Marques(litterale)) << cas;
            ASSERT_EQ(recherche.Emplacements, litterale.Emplacements) << cas;
            ASSERT_EQ(recherche.MotsNonTrouves, litterale.MotsNonTrouves) << cas;
        }
    }
}

} // namespace
} // namespace lexivane
