// The solution window draws its picture by tiles, on demand: what the user
// sees, scrolled anywhere, is the picture drawn whole, pixel for pixel; and
// with 100,000 words the window keeps a bounded memory.
#include "FenetreEssai.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace lexivane {
namespace {

// A grid of 40 by 30 letters whose words lie along every direction (bands
// of all kinds, across tile edges), and a list long enough for many columns.
struct GrandeGrille {
    std::vector<std::string> cases;
    std::vector<std::string> mots;
};

GrandeGrille Fabriquer()
{
    std::mt19937 hasard(14);
    std::uniform_int_distribution<int> lettre('A', 'Z');
    GrandeGrille g;
    for (int r = 0; r < 30; ++r) {
        std::string ligne;
        for (int c = 0; c < 40; ++c)
            ligne.push_back(char(lettre(hasard)));
        g.cases.push_back(ligne);
    }
    for (int k = 0; k < 25; ++k) {
        const int r = k, c = k;
        g.mots.push_back(g.cases[std::size_t(r)].substr(std::size_t(c), 6));            // row
        std::string colonne, diagonale, montante;
        for (int i = 0; i < 5; ++i) {
            colonne.push_back(g.cases[std::size_t(r + i) % 30][std::size_t(39 - c)]);
            diagonale.push_back(g.cases[std::size_t(std::min(r, 24) + i)][std::size_t(c + i)]);
            montante.push_back(g.cases[std::size_t(29 - std::min(r, 24) - i)][std::size_t(c + i)]);
        }
        g.mots.insert(g.mots.end(), {colonne, diagonale, montante});
    }
    for (int k = 0; k < 200; ++k)
        g.mots.push_back("ABSENT" + std::to_string(k) + (k % 7 == 0 ? "TRESLONGUEMENTECRIT" : ""));
    return g;
}

class SolutionEnTuilesTest : public essai::FenetreEssai<::testing::TestWithParam<bool>> {
protected:
    // What the scrolled area shows, scrolled to (dx, dy).
    QImage Vue(int dx, int dy)
    {
        fenetre.Defilement()->horizontalScrollBar()->setValue(dx);
        fenetre.Defilement()->verticalScrollBar()->setValue(dy);
        return fenetre.Defilement()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// With the normal and the large letters.
TEST_P(SolutionEnTuilesTest, ChaquePositionMontreLesPixelsDeLImageEntiere)
{
    LesMetriques().AppliquerGrandesLettres(GetParam());
    const GrandeGrille g = Fabriquer();
    tousMots = g.mots;
    fenetre.resize(611, 333);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    essai::Rechercher(g.cases, g.mots, environnement);
    ASSERT_GT(LeModele().Emplacements.size(), 80u);
    const QImage entiere = fenetre.ImageSolution();
    const QImage affichee = fenetre.ImageAffichee();
    ASSERT_GT(entiere.width(), 2500);

    const int dxMax = fenetre.Defilement()->horizontalScrollBar()->maximum();
    const int dyMax = fenetre.Defilement()->verticalScrollBar()->maximum();
    ASSERT_GT(dyMax, 60);
    std::vector<QPoint> defilements{QPoint(0, 0), QPoint(255, 257), QPoint(dxMax, dyMax)};
    for (int dx = 1; dx < dxMax; dx += 97)
        defilements.push_back(QPoint(dx, dx % dyMax));
    for (const QPoint defilement : defilements) {
        const QImage vue = Vue(defilement.x(), defilement.y());
        // The remaining-letters line and its bevel lie over the picture.
        const QImage& reference = defilement.y() < 25 ? affichee : entiere;
        const QRect commun = QRect(defilement, vue.size()).intersected(entiere.rect());
        ASSERT_FALSE(commun.isEmpty());
        EXPECT_EQ(vue.copy(commun.translated(-defilement)), reference.copy(commun))
            << "défilement " << defilement.x() << "," << defilement.y();
    }
}

long long KiloOctets(const char* champ)
{
    std::ifstream etat("/proc/self/status");
    std::string ligne;
    while (std::getline(etat, ligne))
        if (ligne.starts_with(champ))
            return std::stoll(ligne.substr(std::string(champ).size()));
    return -1;
}

INSTANTIATE_TEST_SUITE_P(Lettres, SolutionEnTuilesTest, ::testing::Values(false, true),
                         [](const auto& cas) { return std::string(cas.param ? "Grandes" : "Normales"); });

using CentMilleMots = SolutionEnTuilesTest;

TEST_F(CentMilleMots, MemoireBornee)
{
    for (int i = 0; i < 100'000; ++i)
        tousMots.push_back("MOT" + std::to_string(i));
    motsRechercheVide = true;
    fenetre.resize(800, 500);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    // The peak so far is forgotten: what follows is measured alone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long long avant = KiloOctets("VmRSS:");

    essai::Rechercher(essai::CasesExemple, {}, environnement, tousMots.size());
    // The 3-row picture shows 5 lines of the list a column.
    const QSize taille((100'000 / 5 + 1) * 6 * 20 + 6 * 20, 5 * 20 + 16);
    EXPECT_EQ(fenetre.Defilement()->widget()->size(), taille);
    const int dxMax = fenetre.Defilement()->horizontalScrollBar()->maximum();
    for (const int dx : {0, dxMax / 3, dxMax}) {
        const QImage vue = Vue(dx, 0);
        // The last columns hold the last words: ink at the far right too.
        int encre = 0;
        for (int y = 30; y < vue.height() && y < taille.height(); ++y)
            for (int x = 0; x < vue.width(); ++x)
                encre += vue.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_GT(encre, 100) << dx;
    }
    const long long pic = KiloOctets("VmHWM:");
    if (avant < 0 || pic < 0)
        GTEST_SKIP() << "/proc/self/status ne dit pas la mémoire";
    // The picture drawn whole would take 2400240 x 116 x 4 bytes, 1.1 GB.
    EXPECT_LT(pic - avant, 120 * 1024) << "pic " << pic << " kB, avant " << avant << " kB";
}

} // namespace
} // namespace lexivane
