// The indexed search against the plain scan taken literally, on random grids:
// the same marks, records, words not found and remaining letters, in the same
// order.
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
    std::size_t lignesTousMots = 0;
};

// A few distinct letters, so that words overlap, repeat, read both ways and
// cross each other, or a whole alphabet with accents, so that the index has
// many pairs; some lines are short, some words do not fit, repeat, read the
// same both ways, hold one letter or a 0 byte.
Tirage TirerGrille(std::mt19937& hasard)
{
    const auto entre = [&](int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard); };
    const std::string complet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC9\xC8\xC0\xE9 ";
    const std::string alphabet = entre(0, 3) == 0 ? complet : std::string("AB\xC9" "CDE").substr(0, std::size_t(entre(2, 6)));
    const auto lettre = [&] { return alphabet[std::size_t(entre(0, int(alphabet.size()) - 1))]; };

    Tirage t;
    const int lignes = entre(1, 50);
    const int colonnes = entre(1, 50);
    for (int r = 0; r < lignes; ++r) {
        const int longueur = r > 0 && entre(0, 9) == 0 ? entre(0, colonnes + 3) : colonnes;
        std::string ligne;
        for (int c = 0; c < longueur; ++c)
            ligne.push_back(entre(0, 400) == 0 ? '\0' : lettre());
        t.cases.push_back(ligne);
    }

    const auto luDansLaGrille = [&] {
        static constexpr int pas[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
        const auto& [dl, dc] = pas[entre(0, 7)];
        int r = entre(0, lignes - 1);
        int c = entre(0, colonnes - 1);
        std::string mot;
        for (int n = entre(1, entre(0, 5) == 0 ? 50 : 8);
             n > 0 && r >= 0 && r < lignes && c >= 0 && c < int(t.cases[std::size_t(r)].size()); --n, r += dl, c += dc)
            mot.push_back(t.cases[std::size_t(r)][std::size_t(c)]);
        return mot;
    };

    const int nbMots = entre(0, 60);
    for (int i = 0; i < nbMots; ++i) {
        std::string mot;
        switch (entre(0, 9)) {
        case 0:
            if (!t.mots.empty())
                mot = t.mots[std::size_t(entre(0, int(t.mots.size()) - 1))];
            break;
        case 1:
            mot = luDansLaGrille();
            mot.append(mot.rbegin() + (mot.empty() || entre(0, 1) == 0 ? 0 : 1), mot.rend());
            break;
        case 2:
            mot = std::string(1, lettre());
            break;
        case 3:
            mot = luDansLaGrille();
            mot.insert(std::size_t(entre(0, int(mot.size()))), 1, '\0');
            break;
        case 4:
        case 5:
            for (int n = entre(0, 60) < 2 ? entre(40, 55) : entre(0, 6); n > 0; --n)
                mot.push_back(lettre());
            break;
        default:
            mot = luDansLaGrille();
        }
        t.mots.push_back(mot);
    }
    t.lignesTousMots = t.mots.size() + (entre(0, 9) == 0 ? 1 : 0);
    return t;
}

TEST(RechercheLitterale, MemesMarquesEtMemesRecordsSurDesGrillesAuHasard)
{
    std::mt19937 hasard(1996);
    for (int essai = 0; essai < 400; ++essai) {
        const Tirage t = TirerGrille(hasard);
        for (const bool doublons : {true, false}) {
            Modele recherche;
            Modele litterale;
            recherche.MotsEnCours = litterale.MotsEnCours = t.mots;
            test::EnvironnementEnregistre env;
            Traitement(recherche, t.cases, t.lignesTousMots, OptionsRecherche{doublons, false}, env);
            litterale::RechercheLitterale(litterale, t.cases, doublons);

            const std::string cas = "essai " + std::to_string(essai) + (doublons ? " avec" : " sans") + " doublons";
            ASSERT_EQ(Marques(recherche), Marques(litterale)) << cas;
            ASSERT_EQ(recherche.Emplacements, litterale.Emplacements) << cas;
            ASSERT_EQ(recherche.MotsNonTrouves, litterale.MotsNonTrouves) << cas;
            if (t.mots.empty())
                continue;
            ASSERT_EQ(env.reste, t.lignesTousMots > t.mots.size() ? ResteATerminer : LigneReste(litterale)) << cas;
        }
    }
}

} // namespace
} // namespace lexivane
