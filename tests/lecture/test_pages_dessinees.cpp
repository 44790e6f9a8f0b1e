// Pages of other makers: several faces, ruled cells, a frame only or
// nothing, the list beside or below the grid, clean, scanned and
// photographed. Scans must come back whole; a photograph may lose a cell
// in a hundred.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QLineF>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

using essai::Modele;
using essai::PlaceListe;
using essai::Prise;
using essai::Traits;

// One row of the test table. nom becomes the test's suffix, modele says what is drawn, and prise
// says how the drawing is turned into the picture that is read; prise also sets how strict the
// checks are.
struct CasPage {
    const char* nom;
    essai::ModelePage modele;
    Prise prise;
};

// Counts the cells read right, one byte per cell. The loops run over the expected rows and index
// the read ones at the same places, so lues must be at least as large; the test stops on a wrong
// lignes or colonnes before it calls this.
int CasesJustes(const std::vector<std::string>& lues, const std::vector<std::string>& attendues)
{
    int justes = 0;
    for (size_t l = 0; l < attendues.size(); ++l)
        for (size_t c = 0; c < attendues[l].size(); ++c)
            justes += lues[l][c] == attendues[l][c];
    return justes;
}

class LecturePage : public ::testing::TestWithParam<CasPage> {};

// The drawn page is its own answer sheet: DessinerPage returns the picture with the letters, words
// and grid rectangle it used, and the reader gets only the picture.
TEST_P(LecturePage, LitLaGrilleEtSaListe)
{
    const CasPage& cas = GetParam();
    const essai::PageGrille page = essai::DessinerPage(cas.modele);
    const ResultatLecture lu = LireImageGrille(essai::Prendre(page.image, cas.prise, cas.modele.graine), "page.png");
    // Stops here when nothing was read, because the lines below dereference lu.grille.
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    ASSERT_EQ(lu.grille->lignes, cas.modele.lignes);
    ASSERT_EQ(lu.grille->colonnes, cas.modele.colonnes);
    const int cases = cas.modele.lignes * cas.modele.colonnes;
    const int justes = CasesJustes(lu.grille->rangees, page.rangees);
    // Whole numbers avoid rounding: 12 x 12 gives 144 cells, so 143 must be right (14300 >= 14256)
    // and 142 fail; 15 x 15 allows two wrong cells out of 225.
    if (cas.prise == Prise::Photo)
        EXPECT_GE(justes * 100, cases * 99) << essai::CasesFausses(lu.grille->rangees, page.rangees);
    else
        EXPECT_EQ(justes, cases) << essai::CasesFausses(lu.grille->rangees, page.rangees);
    // Only a Nette picture is held to the coordinates of the drawing.
    if (cas.prise == Prise::Nette) {
        // Where the form draws the grid over the picture.
        const double pas = page.grille.width() / cas.modele.colonnes;
        // Clockwise from the top left, the order in which coins must hold the corners.
        const QPointF attendus[4] = {page.grille.topLeft(), page.grille.topRight(), page.grille.bottomRight(),
                                     page.grille.bottomLeft()};
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(QLineF(lu.grille->coins[size_t(k)], attendus[k]).length(), 0.25 * pas) << "coin " << k;
        // VersImage takes column first, then row, in cell units: (1.5, 2.5) is the centre of the
        // second column and third row. One pas serves both directions, so the cells are taken as
        // square.
        EXPECT_LT(QLineF(VersImage(*lu.grille).map(QPointF(1.5, 2.5)), page.grille.topLeft() + QPointF(1.5 * pas, 2.5 * pas))
                      .length(),
                  0.25 * pas);
    }
    EXPECT_LE(essai::NombreMotsFaux(lu.grille->mots, page.mots), cas.prise == Prise::Photo ? 2 : 1)
        << essai::MotsFaux(lu.grille->mots, page.mots);
}


INSTANTIATE_TEST_SUITE_P(
    Lecture, LecturePage,
    ::testing::Values(
        CasPage{"DejaVuCasesADroite", Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 12, 12, 1), Prise::Nette},
        CasPage{"LiberationCadreDessous", Modele("Liberation Serif", false, Traits::Cadre, PlaceListe::Dessous, 15, 15, 2), Prise::Nette},
        CasPage{"NimbusSansRienADroite", Modele("Nimbus Sans", true, Traits::Aucun, PlaceListe::ADroite, 10, 14, 3), Prise::Nette},
        CasPage{"GothicCasesDessous", Modele("URW Gothic", false, Traits::Cases, PlaceListe::Dessous, 20, 20, 4), Prise::Nette},
        CasPage{"DejaVuCasesScan", Modele("DejaVu Sans", true, Traits::Cases, PlaceListe::ADroite, 15, 15, 5), Prise::Scan},
        CasPage{"LiberationRienScan", Modele("Liberation Sans", false, Traits::Aucun, PlaceListe::Dessous, 18, 14, 6), Prise::Scan},
        CasPage{"NimbusCadreScan", Modele("Nimbus Roman", false, Traits::Cadre, PlaceListe::ADroite, 8, 8, 7), Prise::Scan},
        // Bold capitals whose accents touch the letter once scanned.
        CasPage{"GothicGrasCadreScan", Modele("URW Gothic", true, Traits::Cadre, PlaceListe::Dessous, 11, 16, 121), Prise::Scan},
        CasPage{"GothicGrasRienScan", Modele("URW Gothic", true, Traits::Aucun, PlaceListe::Dessous, 14, 11, 124), Prise::Scan},
        // Small accents that a threshold leaves a pixel or two of, in a
        // face without a model.
        CasPage{"CondenseeGrasCadreScan", Modele("DejaVu Sans Condensed", true, Traits::Cadre, PlaceListe::ADroite, 19, 20, 103), Prise::Scan},
        // Serif faces whose hairlines a strict threshold breaks: a T's bar,
        // a B's bowls, an O's thin top that would stand like an accent.
        CasPage{"NimbusRomanGrasCadreScan", Modele("Nimbus Roman", true, Traits::Cadre, PlaceListe::ADroite, 19, 20, 103), Prise::Scan},
        // Short accents a bold typewriter face sets right on the letter.
        CasPage{"LiberationMonoGrasCadreScan", Modele("Liberation Mono", true, Traits::Cadre, PlaceListe::ADroite, 19, 20, 103), Prise::Scan},
        CasPage{"CenturyCadreDessousScan", Modele("C059", false, Traits::Cadre, PlaceListe::Dessous, 20, 14, 104), Prise::Scan},
        // An I the models take for a J, mended by the list's LAITUE.
        CasPage{"GothicCasesScanMendeeParLaListe", Modele("URW Gothic", false, Traits::Cases, PlaceListe::ADroite, 9, 15, 119), Prise::Scan},
        CasPage{"DejaVuCasesPhoto", Modele("DejaVu Sans", false, Traits::Cases, PlaceListe::ADroite, 12, 12, 8), Prise::Photo},
        CasPage{"LiberationCadrePhoto", Modele("Liberation Sans", true, Traits::Cadre, PlaceListe::Dessous, 15, 15, 9), Prise::Photo},
        CasPage{"NimbusRienPhoto", Modele("Nimbus Sans", false, Traits::Aucun, PlaceListe::ADroite, 10, 10, 10), Prise::Photo}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Out of focus, an accent is a pale smudge over a small letter: it may be
// read as another accent, but it must not be lost.
TEST(LecturePageFloue, UnAccentPaleNEstPasPerdu)
{
    const essai::ModelePage modele = Modele("DejaVu Sans", true, Traits::Cadre, PlaceListe::ADroite, 19, 20, 103);
    const essai::PageGrille page = essai::DessinerPage(modele);
    const ResultatLecture lu = LireImageGrille(essai::Prendre(page.image, Prise::PhotoFloue, modele.graine), "page.png");
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    ASSERT_EQ(lu.grille->rangees.size(), page.rangees.size());
    const std::string accentuees = Utf8VersCp1252("ÉÈÊËÀÂÎÏÔÛÙ"), bases = "EEEEAAIIOUU";
    int accents = 0;
    std::string perdus;
    for (size_t l = 0; l < page.rangees.size(); ++l)
        for (size_t c = 0; c < page.rangees[l].size(); ++c)
            if (const size_t k = accentuees.find(page.rangees[l][c]); k != std::string::npos) {
                ++accents;
                if (lu.grille->rangees[l][c] == bases[k])
                    perdus += "(" + std::to_string(l + 1) + "," + std::to_string(c + 1) + ") ";
            }
    EXPECT_GE(accents, 10);
    EXPECT_EQ(perdus, "");
}

// Fifty by fifty with the list below: cells of 28 pixels, capitals of about
// twelve, enlarged some 1.7 times to be read. Blended linearly the strokes
// and the accents over them blur; the page then lost one cell in forty.
TEST(LecturePetitsCaracteres, UneGrandeGrilleScanneeGardeSesLettres)
{
    const essai::ModelePage modele = Modele("URW Gothic", false, Traits::Cases, PlaceListe::Dessous, 50, 50, 120);
    const essai::PageGrille page = essai::DessinerPage(modele);
    const ResultatLecture lu = LireImageGrille(essai::Prendre(page.image, Prise::Scan, modele.graine), "page.png");
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    ASSERT_EQ(lu.grille->lignes, modele.lignes);
    ASSERT_EQ(lu.grille->colonnes, modele.colonnes);
    EXPECT_GE(CasesJustes(lu.grille->rangees, page.rangees) * 1000, modele.lignes * modele.colonnes * 985)
        << essai::CasesFausses(lu.grille->rangees, page.rangees);
}

} // namespace
} // namespace lexivane
