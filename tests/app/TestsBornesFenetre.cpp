// Stored window bounds brought within the screen: the rule on its own, then
// the main window started with such settings.
#include "Banc.h"

#include "app/BornesFenetre.h"

#include <QScreen>

#include <climits>
#include <fstream>

namespace lexivane::test {

namespace {

// Checks the bounds rule twice: first as a pure function fed from a table with a fixed screen,
// then through a main window that reads bad bounds from its INI file. The second part expects no
// exact rectangle, only that the window lies inside whatever screen the test runs on.
struct CasBornes {
    const char* nom;
    int gauche, haut, largeur, hauteur;
    QRect attendu;
};

class BornesStockees : public ::testing::TestWithParam<CasBornes> {};

// A screen of 1024 by 738 available pixels below a 30-pixel panel.
const QRect Disponible(0, 30, 1024, 738);
const QSize Minimum(112, 27);

TEST_P(BornesStockees, RameneesDansLEcran)
{
    const CasBornes& c = GetParam();
    EXPECT_EQ(BornesDansLEcran(c.gauche, c.haut, c.largeur, c.hauteur, Disponible, Minimum), c.attendu);
}

// Size is clamped between Minimum and the screen, then position so that the whole window fits. A
// left of 5000 with width 635 becomes 1024 - 635 = 389; a size of 0 by -50 becomes 112 by 27. The
// extreme values check that no sum overflows. Names become test names, so they must be unique and
// purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Cas, BornesStockees, ::testing::Values(
    CasBornes{"DansLEcranInchangees", 10, 40, 635, 460, QRect(10, 40, 635, 460)},
    CasBornes{"Largeur100000", 0, 30, 100000, 100000, QRect(0, 30, 1024, 738)},
    CasBornes{"Gauche5000", 5000, 40, 635, 460, QRect(1024 - 635, 40, 635, 460)},
    CasBornes{"Negatives", -300, -2000, 635, 460, QRect(0, 30, 635, 460)},
    CasBornes{"SousLePanneau", 10, 0, 635, 460, QRect(10, 30, 635, 460)},
    CasBornes{"TailleNulleOuNegative", 10, 40, 0, -50, QRect(10, 40, 112, 27)},
    CasBornes{"ValeursExtremes", INT_MAX, INT_MIN, INT_MAX, INT_MIN, QRect(1024 - 1024, 30, 1024, 27)}),
    [](const auto& cas) { return std::string(cas.param.nom); });

class FenetreAuxBornesStockees : public BancConteneur, public ::testing::WithParamInterface<const char*> {};

TEST_P(FenetreAuxBornesStockees, SOuvreEntiereDansLEcran)
{
    {
        // Binary mode keeps the line ends as written, and the block closes the file before the
        // window reads it.
        std::ofstream f(Dossier() / "Lexivane 96.INI", std::ios::binary);
        f << "[FeuillePrincPosition]\r\n" << GetParam();
    }
    TConteneur& c = Ouvrir();
    const QRect ecran = c.screen()->availableGeometry();
    EXPECT_TRUE(ecran.contains(c.geometry())) << "fenêtre " << c.geometry().x() << "," << c.geometry().y() << " "
                                             << c.width() << "x" << c.height();
    EXPECT_GE(c.width(), c.minimumWidth());
}

INSTANTIATE_TEST_SUITE_P(Cas, FenetreAuxBornesStockees, ::testing::Values(
    "Gauche=0\r\nHaut=0\r\nLargeur=100000\r\nHauteur=100000\r\n",
    "Gauche=5000\r\nHaut=5000\r\nLargeur=635\r\nHauteur=460\r\n",
    "Gauche=-5000\r\nHaut=-40\r\nLargeur=635\r\nHauteur=460\r\n"));

} // namespace

} // namespace lexivane::test
