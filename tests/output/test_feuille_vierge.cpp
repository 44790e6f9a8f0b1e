// The puzzle sheet to hand out: the instruction follows the directions the
// words run in, the mystery word's letters are counted, the grid takes the
// page's width (cells of 8 mm at least up to 20 columns), the list runs onto
// another page only when it must, and nothing of the solution shows.
#include "GrilleExemple.h"
#include "output/FeuilleVierge.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Polices.h"
#include "support/EncrePdf.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct CasNiveau {
    const char* nom;
    std::vector<std::string> cases;
    std::vector<std::string> mots;
    int niveau;
};

class NiveauFeuille : public ::testing::TestWithParam<CasNiveau> {};

TEST_P(NiveauFeuille, SelonLeSensDesMotsTrouves)
{
    essai::RemettreAZero();
    essai::EnvironnementEssai environnement;
    essai::Rechercher(GetParam().cases, GetParam().mots, environnement);
    EXPECT_EQ(NiveauDesMots(LeModele()), GetParam().niveau);
}

INSTANTIATE_TEST_SUITE_P(
    Sortie, NiveauFeuille,
    ::testing::Values(CasNiveau{"LignesEtColonnes", {"CHAT", "AXYZ", "PQRS"}, {"CHAT", "CAP"}, 1},
                      CasNiveau{"DiagonaleALEndroit", {"CHAT", "AOYZ", "PQRS"}, {"CHAT", "COR"}, 2},
                      CasNiveau{"UnMotALEnvers", {"CHAT", "AXYZ", "PQRS"}, {"TAHC"}, 3},
                      CasNiveau{"AucunMotTrouve", {"CHAT"}, {"CHIEN"}, 1}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(SortieFeuilleVierge, LaConsigneDitLesSensEtLeMotMystere)
{
    const auto consigne = [](int niveau, std::size_t mots, int lettres) {
        return Cp1252VersUtf8(Consigne(niveau, mots, lettres));
    };
    EXPECT_NE(consigne(1, 12, 5).find("les 12 mots de la liste. Ils sont cachés horizontalement et verticalement"),
              std::string::npos);
    EXPECT_NE(consigne(2, 12, 5).find("en diagonale, toujours de gauche à droite"), std::string::npos);
    EXPECT_NE(consigne(3, 12, 5).find("dans tous les sens"), std::string::npos);
    EXPECT_NE(consigne(3, 1, 5).find("le mot de la liste. Il est caché"), std::string::npos);
    EXPECT_NE(consigne(3, 12, 5).find("forment le mot mystère"), std::string::npos);
    EXPECT_EQ(consigne(3, 12, 0).find("mystère"), std::string::npos);
}

TEST(SortieFeuilleVierge, LesLettresDuMotMystere)
{
    essai::RemettreAZero();
    essai::EnvironnementEssai environnement;
    // CHAT on row 1 and TEST backwards on row 3 leave ABCD: four letters.
    essai::Rechercher({"CHAT", "ABCD", "TSET"}, {"CHAT", "TEST"}, environnement);
    EXPECT_EQ(LettresEnigme(LeModele(), "LA MER", 2), 5);
    EXPECT_EQ(LettresEnigme(LeModele(), "", 2), 4);
    // A word not found, or a list searched in part: the count is unknown.
    essai::Rechercher({"CHAT", "ABCD", "TSET"}, {"CHAT", "CHIEN"}, environnement);
    EXPECT_EQ(LettresEnigme(LeModele(), "", 2), 0);
    essai::Rechercher({"CHAT", "ABCD", "TSET"}, {"CHAT"}, environnement, 2);
    EXPECT_EQ(LettresEnigme(LeModele(), "", 2), 0);
}

class FeuilleVierge : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallerPolices();
        essai::RemettreAZero();
    }

    // A grid of `lignes` rows of `colonnes` letters, searched for its list.
    QImage Feuille(int lignes, int colonnes, const std::vector<std::string>& mots)
    {
        std::vector<std::string> cases(std::size_t(lignes), std::string(std::size_t(colonnes), 'A'));
        for (std::size_t i = 0; i < mots.size() && i < cases.size(); ++i)
            cases[i].replace(0, std::min(mots[i].size(), cases[i].size()), mots[i]);
        essai::EnvironnementEssai environnement;
        essai::Rechercher(cases, mots, environnement);
        return ImageFeuilleVierge(LeModele(), LesMetriques(), {"Au jardin", "POIS", mots});
    }

    // The side of a cell: the longest run of dark pixels down one column of
    // the page is the grid's left edge (the name line is longer across).
    static double CoteCase(const QImage& page, int lignes)
    {
        return double(essai::PlusLongTraitVertical(page, 96)) / lignes / PixelsParMm;
    }

    static bool SansCouleur(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40)
                    return false;
            }
        return true;
    }

    static constexpr double PixelsParMm = 150 / 25.4;
    static constexpr int HauteurA4 = 1754;
};

TEST_F(FeuilleVierge, LaGrilleOccupeLaLargeurDeLaPage)
{
    // Twenty columns: cells of at least 8 mm.
    const QImage vingt = Feuille(14, 20, {"CHAT", "CHIEN", "POULE"});
    EXPECT_EQ(vingt.height(), HauteurA4);
    EXPECT_GE(CoteCase(vingt, 14), 8.0);
    EXPECT_TRUE(SansCouleur(vingt));
    // A small grid keeps cells of a readable size, not the whole page.
    const double cote = CoteCase(Feuille(5, 5, {"CHAT"}), 5);
    EXPECT_GE(cote, 9.5);
    EXPECT_LE(cote, 10.5);
}

TEST_F(FeuilleVierge, LaListeNeDebordeQueSiElleLeDoit)
{
    std::vector<std::string> mots;
    for (int i = 0; i < 60; ++i)
        mots.push_back("MOT" + std::to_string(i));
    EXPECT_EQ(Feuille(12, 12, mots).height(), HauteurA4);
    for (int i = 60; i < 600; ++i)
        mots.push_back("MOT" + std::to_string(i));
    EXPECT_GT(Feuille(12, 12, mots).height(), 2 * HauteurA4);
}

} // namespace
} // namespace lexivane
