// A magazine photographed open bows its page near the spine: the rows of
// the grid curve a little, which no straightening of a plane follows, and
// a letter set off its row's line must not grow an accent.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace lexivane {
namespace {

// The page with its middle sagging by `fleche` pixels, its sides not.
QImage Courber(const QImage& page, double fleche)
{
    QImage courbee(page.size(), QImage::Format_Grayscale8);
    courbee.fill(Qt::white);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const int source = y - int(std::lround(fleche * std::sin(M_PI * x / page.width())));
            if (source >= 0 && source < page.height())
                courbee.scanLine(y)[x] = page.constScanLine(source)[x];
        }
    return courbee;
}

class PageCourbee : public ::testing::TestWithParam<double> {};

TEST_P(PageCourbee, GardeSesLettres)
{
    essai::ModelePage modele;
    modele.traits = essai::Traits::Cadre;
    modele.liste = essai::PlaceListe::Dessous;
    modele.lignes = 20;
    modele.colonnes = 14;
    modele.graine = 104;
    const essai::PageGrille page = essai::DessinerPage(modele);
    const ResultatLecture lu =
        LireImageGrille(Courber(page.image.convertToFormat(QImage::Format_Grayscale8), GetParam()),
                        QStringLiteral("courbee.png"));
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, page.rangees) << essai::CasesFausses(lu.grille->rangees, page.rangees);
}

INSTANTIATE_TEST_SUITE_P(Lecture, PageCourbee, ::testing::Values(12.0, 24.0),
                         [](const auto& cas) { return "Fleche" + std::to_string(int(cas.param)); });

} // namespace
} // namespace lexivane
