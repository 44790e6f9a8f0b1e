// Pages harder to find the grid on than the yardstick's: 5 by 5 and 50 by 50
// grids, letters small in big cells, corner letters that are narrow or too
// faint to see, other print beside the grid, and pages fed sideways or
// upside down. The grid must be found at its size and where it lies, its
// corners in their order once the page is turned upright.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

using essai::AutreBloc;
using essai::LettreImposee;
using essai::Modele;
using essai::ModelePage;
using essai::PlaceListe;
using essai::Prise;
using essai::Traits;

// One page with its capture and the scores asked of it. The name ends up in the test's name, so it
// must be unique in the table and hold letters, digits or underscores, as gtest requires.
struct CasDifficile {
    const char* nom;
    ModelePage modele;
    // Chosen apart from the page, so one drawing can be taken both ways: the 50 by 50 page has the
    // same model in both of its cases, and must reach 90 per cent as a scan but 85 as a photo.
    Prise prise;
    // The share of cells read right that the page must reach.
    int casesJustesPourCent;
    // When false, the word list is not compared at all.
    bool liste; // the word list read with at most one word wrong
};

class LecturePageDifficile : public ::testing::TestWithParam<CasDifficile> {};

// Draws the page, captures it, reads the capture, then compares size, corners, letters and words
// with what was drawn. The size checks are ASSERTs because the later steps use the grid found and
// index its rows by the drawn ones.
TEST_P(LecturePageDifficile, TrouveLaGrilleOuElleEst)
{
    const CasDifficile& cas = GetParam();
    const ModelePage& m = cas.modele;
    const essai::PageGrille page = essai::DessinerPage(m);
    // Filled in by Prendre with the map from the drawn page to the captured picture; the expected
    // corners below depend on it.
    QTransform versPrise;
    const QImage prise = essai::Prendre(page.image, cas.prise, m.graine, &versPrise);
    const ResultatLecture lu = LireImageGrille(prise, "page.png");
    // Stops here when no grid was found, since lu.grille is dereferenced from the next line on,
    // and prints the reader's own error.
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    ASSERT_EQ(lu.grille->lignes, m.lignes);
    ASSERT_EQ(lu.grille->colonnes, m.colonnes);

    // The drawn grid's corners followed through the page's turn and the
    // camera, then turned back upright as the reader gives its picture.
    const QTransform redresser =
        QImage::trueMatrix(QTransform().rotate(-90.0 * m.quarts), prise.width(), prise.height());
    // Shows that a page fed sideways was turned back, as a quarter turn swaps width and height. A
    // half turn keeps the size, so there it is the corners and letters that tell.
    ASSERT_EQ(lu.image.size(), prise.transformed(redresser).size());
    // The maps apply from the inside out: the page's turn, then the capture, then the turn back.
    // Another order would put the corners elsewhere, as these maps do not commute.
    const auto attendu = [&](QPointF p) { return redresser.map(versPrise.map(page.tour.map(p))); };
    // Clockwise from the top left of the upright grid, the order in which the reader's coins are
    // compared.
    const QPointF coins[4] = {page.grille.topLeft(), page.grille.topRight(), page.grille.bottomRight(),
                              page.grille.bottomLeft()};
    // The width of a cell in the upright picture, taken along the top edge, so that the tolerance
    // follows the picture's scale: an edge of 1200 pixels over 12 columns gives 100, hence 25
    // pixels allowed.
    const double pas = QLineF(attendu(coins[0]), attendu(coins[1])).length() / m.colonnes;
    // A grid found one whole column or row off misses by about a full cell and fails, as do the
    // right corners given in a turned order.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_LT(QLineF(lu.grille->coins[k], attendu(coins[k])).length(), 0.25 * pas) << "coin " << k;

    // Counts the cells whose letter matches the one drawn at the same row and column.
    int justes = 0;
    for (size_t l = 0; l < page.rangees.size(); ++l)
        for (size_t c = 0; c < page.rangees[l].size(); ++c)
            justes += lu.grille->rangees[l][c] == page.rangees[l][c];
    // Both sides are multiplied out to stay in whole numbers. For 12 by 12 at 99 per cent, 14256
    // is needed: 143 right cells give 14300 and pass, 142 give 14200 and fail, so one error is
    // allowed.
    EXPECT_GE(justes * 100, cas.casesJustesPourCent * m.lignes * m.colonnes)
        << essai::CasesFausses(lu.grille->rangees, page.rangees);
    if (cas.liste) {
        EXPECT_LE(essai::NombreMotsFaux(lu.grille->mots, page.mots), 1)
            << essai::MotsFaux(lu.grille->mots, page.mots);
    }
}

// Takes the model by value and returns the changed copy, as the three helpers below do, so that
// calls can be nested inside the table of cases.
ModelePage PetitesLettres(ModelePage modele, double lettre, double pasMaximal, bool centreEncre)
{
    modele.lettre = lettre;
    modele.pasMaximal = pasMaximal;
    modele.centreEncre = centreEncre;
    return modele;
}

// Replaces the whole list of imposed letters rather than adding to it. Rows and columns count from
// 0, so {10, 12} is the last cell of an 11 by 13 grid.
ModelePage Imposer(ModelePage modele, std::vector<LettreImposee> imposees)
{
    modele.imposees = std::move(imposees);
    return modele;
}

// Puts other print on the page, which the reader must not take for the grid or for a part of it.
ModelePage Bloc(ModelePage modele, AutreBloc bloc)
{
    modele.bloc = bloc;
    return modele;
}

// The test undoes this turn with -90 degrees per quart, so the count here must stay the one used
// to draw the page.
ModelePage Tourner(ModelePage modele, int quarts)
{
    modele.quarts = quarts;
    return modele;
}

// A corner letter at this grey is lost when the page is made black and white.
constexpr int Efface = 245;

// Sizes are given as rows, then columns. The turned pages are not square, so a page read sideways
// fails on its size. With two erased corners in 11 by 13, 98 per cent asks for 141 of the 143
// cells: those two corners may be wrong, and nothing else.
INSTANTIATE_TEST_SUITE_P(
    Lecture, LecturePageDifficile,
    ::testing::Values(
        CasDifficile{"Grille5x5Scan", Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 5, 5, 31),
                     Prise::Scan, 100, true},
        CasDifficile{"Grille5x5SansTraitsPhoto",
                     Modele("Liberation Serif", false, Traits::Aucun, PlaceListe::Dessous, 5, 5, 32), Prise::Photo,
                     100, true},
        CasDifficile{"Grille50x50Scan",
                     Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::Dessous, 50, 50, 33), Prise::Scan, 90,
                     false},
        CasDifficile{"Grille50x50Photo",
                     Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::Dessous, 50, 50, 33), Prise::Photo,
                     85, false},
        CasDifficile{"PetitesLettresGrandesCasesScan",
                     PetitesLettres(Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::Dessous, 6, 6, 36),
                                    0.15, 200, false),
                     Prise::Scan, 100, false},
        CasDifficile{"PetitesLettresCentreesPhoto",
                     PetitesLettres(Modele("Nimbus Sans", false, Traits::Cases, PlaceListe::Dessous, 8, 8, 37),
                                    0.2, 160, true),
                     Prise::Photo, 95, false},
        CasDifficile{"CoinsEnIPhoto",
                     Imposer(Modele("DejaVu Sans", false, Traits::Aucun, PlaceListe::ADroite, 12, 12, 39),
                             {{0, 0, 'I', 0}, {0, 11, 'I', 0}, {11, 0, 'I', 0}, {11, 11, 'I', 0}}),
                     Prise::Photo, 100, true},
        CasDifficile{"CoinEffacePhoto",
                     Imposer(Modele("Liberation Serif", false, Traits::Aucun, PlaceListe::ADroite, 12, 12, 48),
                             {{0, 0, 'E', Efface}, {0, 11, 'I', 0}, {11, 11, 'I', 0}}),
                     Prise::Photo, 98, false},
        CasDifficile{"DeuxCoinsEffacesScan",
                     Imposer(Modele("DejaVu Sans", false, Traits::Cadre, PlaceListe::Dessous, 11, 13, 49),
                             {{0, 0, 'E', Efface}, {10, 12, 'E', Efface}, {10, 0, 'I', 0}}),
                     Prise::Scan, 98, true},
        CasDifficile{"ParagrapheACoteScan",
                     Bloc(Modele("Liberation Sans", false, Traits::Cadre, PlaceListe::Dessous, 9, 9, 43),
                          AutreBloc::Paragraphe),
                     Prise::Scan, 100, true},
        CasDifficile{"ParagrapheACotePhoto",
                     Bloc(Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::Dessous, 12, 12, 51),
                          AutreBloc::Paragraphe),
                     Prise::Photo, 99, true},
        CasDifficile{"ParagrapheDessousPhoto",
                     Bloc(Modele("Liberation Serif", false, Traits::Aucun, PlaceListe::ADroite, 15, 15, 53),
                          AutreBloc::Paragraphe),
                     Prise::Photo, 99, true},
        CasDifficile{"ParagrapheEtroitACotePhoto",
                     Bloc(Modele("Nimbus Sans", false, Traits::Cadre, PlaceListe::Dessous, 15, 15, 54),
                          AutreBloc::Paragraphe),
                     Prise::Photo, 99, true},
        CasDifficile{"TableauDessousPhoto",
                     Bloc(Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 10, 10, 44),
                          AutreBloc::Tableau),
                     Prise::Photo, 100, true},
        CasDifficile{"QuartDeTourScan",
                     Tourner(Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 12, 10, 46), 1),
                     Prise::Scan, 100, true},
        CasDifficile{"DemiTourPhoto",
                     Tourner(Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 12, 10, 47), 2),
                     Prise::Photo, 99, true},
        CasDifficile{"TroisQuartsPhoto",
                     Tourner(Modele("Liberation Serif", false, Traits::Aucun, PlaceListe::Dessous, 9, 14, 50), 3),
                     Prise::Photo, 99, true}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
