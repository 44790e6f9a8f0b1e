// Pixel tests of the canvas: the original platform's rules for line ends,
// fills, arcs and opaque text, drawn into a QImage.
#include "platform/dessin/Canevas.h"
#include "platform/dessin/Polices.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lexivane {
namespace {

const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Noir = qRgb(0, 0, 0);
const QRgb Rouge = qRgb(255, 0, 0);

// Runs dessin on a fresh white image through a screen canvas at 96 pixels per inch, then hands
// back the pixels. Format_RGB32 has no transparency, so pixel() gives opaque values that compare
// directly with Blanc, Noir and Rouge.
QImage Dessiner(int largeur, int hauteur, const std::function<void(Canevas&)>& dessin)
{
    InstallerPolices();
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory. The tests count on white wherever the canvas has
    // not painted.
    image.fill(Blanc);
    QPainter peintre(&image);
    Canevas canevas(peintre, SupportPolice::Ecran, 96, false);
    dessin(canevas);
    // The painter is closed before the image is returned, so no painter is still active on it when
    // the caller reads the pixels.
    peintre.end();
    return image;
}

// Counts exact matches only: each comparison adds 0 or 1. A blended pixel at the edge of a shape
// is not counted, so an exact total also rules out smoothing.
int Compter(const QImage& image, QRgb couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == couleur;
    return n;
}

struct CasLigne {
    int x1, y1, x2, y2;
};

class LigneFine : public ::testing::TestWithParam<CasLigne> {};

// The start pixel is painted and the end pixel is left alone, whichever way the line runs.
TEST_P(LigneFine, PeintLeDebutMaisPasLaFin)
{
    const CasLigne c = GetParam();
    const QImage image = Dessiner(40, 40, [&](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.DeplacerVers(c.x1, c.y1);
        canevas.TracerVers(c.x2, c.y2);
    });
    EXPECT_EQ(image.pixel(c.x1, c.y1), Noir);
    EXPECT_EQ(image.pixel(c.x2, c.y2), Blanc);
    // A thin line has one pixel per step along its longer axis, without the end. From (3, 4) to
    // (35, 17) the steps are 32 and 13, so 32 pixels are expected.
    EXPECT_EQ(Compter(image, Noir), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
}

// Horizontal, vertical and diagonal lines, a shallow slope in both directions, and a steep one.
// The reversed pairs matter because the unpainted pixel changes ends with the direction.
INSTANTIATE_TEST_SUITE_P(Directions, LigneFine,
                         ::testing::Values(CasLigne{5, 10, 30, 10}, CasLigne{30, 10, 5, 10},
                                           CasLigne{10, 5, 10, 30}, CasLigne{10, 30, 10, 5},
                                           CasLigne{5, 5, 25, 25}, CasLigne{25, 25, 5, 5},
                                           CasLigne{5, 25, 25, 5}, CasLigne{3, 4, 35, 17},
                                           CasLigne{35, 17, 3, 4}, CasLigne{8, 2, 14, 37}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores. The
                             // coordinates here are all non-negative, so std::to_string never
                             // yields a minus sign; a case with a negative coordinate would need
                             // another naming scheme.
                             const CasLigne& c = info.param;
                             return "De" + std::to_string(c.x1) + "_" + std::to_string(c.y1) + "Vers" +
                                    std::to_string(c.x2) + "_" + std::to_string(c.y2);
                         });

// Thin lines are written straight into an unclipped image; a clip sends
// them through the painter instead. Both must give the same pixels, also
// shifted and for lines and arcs that cross or miss the edges.
TEST(Canevas, LesLignesEcritesDansLImageSontCellesDuPeintre)
{
    const auto dessin = [](Canevas& canevas) {
        // The shift makes some shapes leave the 40 by 40 image. The first line lands on (-27, -8)
        // to (53, 46) and crosses it, while the one from (60, 60) starts at (53, 65) and stays
        // wholly outside.
        canevas.Peintre().translate(-7, 5);
        const CasLigne lignes[] = {{-20, -13, 60, 41}, {50, 2, -9, 33}, {3, 4, 35, 17},  {35, 17, 3, 4},
                                   {8, 2, 14, 37},     {-5, 30, 45, -3}, {0, 0, 1, 40}, {60, 60, 90, 95},
                                   {46, -6, 20, 20},   {13, 9, 14, 8}};
        const QColor couleurs[] = {Qt::black, Qt::red, QColor(0, 128, 0), QColor(0, 0, 255)};
        int n = 0;
        for (const CasLigne& c : lignes) {
            // The colour changes with each line and comes round again after four, so red is used
            // for the second, sixth and tenth shapes.
            canevas.CouleurCrayon(couleurs[n++ % 4]);
            canevas.DeplacerVers(c.x1, c.y1);
            canevas.TracerVers(c.x2, c.y2);
            // Each line also gets the left half of a small ellipse around its start: the rays go
            // from straight above to straight below, counter-clockwise.
            canevas.Arc(c.x1 - 6, c.y1 - 6, c.x1 + 6, c.y1 + 6, c.x1, c.y1 - 6, c.x1, c.y1 + 6);
        }
    };
    const QImage directe = Dessiner(40, 40, dessin);
    const QImage peinte = Dessiner(40, 40, [&](Canevas& canevas) {
        // The clip is set before dessin shifts the painter, so it covers exactly the image and
        // hides no pixel. Set after the shift, it would cut off part of the drawing and the two
        // images would differ.
        canevas.Peintre().setClipRect(0, 0, 40, 40);
        dessin(canevas);
    });
    EXPECT_EQ(directe, peinte);
    // Two blank images would also be equal. This makes sure that something was drawn.
    EXPECT_GT(Compter(directe, Rouge), 0);
}

// Arcs on an unclipped image are written from the pixels of the same shape
// painted once elsewhere: at every place, every pen and every ray they give
// what the painter gives there.
TEST(Canevas, LesArcsRecopiesSontCeuxDuPeintreEnToutLieu)
{
    const auto dessin = [](Canevas& canevas) {
        canevas.Peintre().translate(3, -2);
        // Each pen width draws the same 60 arcs, 60 rows lower than the previous width, so the
        // last ones run past the bottom edge.
        for (int epaisseur : {1, 2, 3})
            for (int n = 0; n < 60; ++n) {
                // The multipliers and remainders scatter the arcs over the image without random
                // numbers, so both runs draw the same set. For n = 0 the corner is (-12, -12),
                // across the top left edge; for n = 1 it is (25, 41).
                const int x = (n * 37) % 190 - 12;
                const int y = (n * 53) % 170 - 12 + 60 * (epaisseur - 1);
                // Sides run from 8 to 18, both even and odd. With an odd side the middle is
                // rounded down: 9 gives 4, so the rays are slightly off centre.
                const int cote = 8 + n % 11;
                const int milieu = cote / 2;
                canevas.EpaisseurCrayon(epaisseur);
                // Even values of n are red, which means that the first and third shapes below are
                // always red and the two others green.
                canevas.CouleurCrayon(n % 2 == 0 ? QColor(Qt::red) : QColor(0, 128, 0));
                switch (n % 4) {
                case 0:
                    // Left part of the ellipse, from the top ray to the bottom ray. The height
                    // exceeds the width by 0 to 2 pixels, so circles and taller ellipses both
                    // occur.
                    canevas.Arc(x, y, x + cote, y + cote + n % 3, x + milieu, y, x + milieu, y + cote);
                    break;
                case 1:
                    // Upper half, from the right ray to the left ray.
                    canevas.Arc(x, y, x + cote, y + cote, x + cote, y + milieu, x, y + milieu);
                    break;
                case 2:
                    // A smaller box whose rays go from the upper right to the lower left, passing
                    // through the top left.
                    canevas.Arc(x - 2, y - 2, x + milieu + 2, y + milieu + 2, x + milieu, y, x, y + milieu);
                    break;
                default:
                    // A box 5 pixels wider than high, with slanted rays from the lower left to the
                    // upper right, passing through the bottom right.
                    canevas.Arc(x, y, x + cote + 5, y + cote, x + 3, y + cote, x + cote, y);
                    break;
                }
            }
    };
    const QImage directe = Dessiner(200, 240, dessin);
    const QImage peinte = Dessiner(200, 240, [&](Canevas& canevas) {
        // The clip reaches from column -10 to column 209 and over all 240 rows, more than the
        // image, so it changes no visible pixel.
        canevas.Peintre().setClipRect(-10, 0, 220, 240);
        dessin(canevas);
    });
    EXPECT_EQ(directe, peinte);
    // Guards against two images that agree because hardly anything was drawn.
    EXPECT_GT(Compter(directe, Rouge), 500);
}

TEST(Canevas, LaFinDUneLigneDevientLaPositionCourante)
{
    const QImage image = Dessiner(40, 40, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.DeplacerVers(5, 5);
        canevas.TracerVers(20, 5);
        canevas.TracerVers(20, 20);
    });
    // The corner is painted once, by the second line.
    EXPECT_EQ(image.pixel(20, 5), Noir);
    EXPECT_EQ(image.pixel(20, 20), Blanc);
    // Each segment paints 15 pixels: columns 5 to 19, then rows 5 to 19. Losing the corner would
    // give 29, and painting the last end would give 31.
    EXPECT_EQ(Compter(image, Noir), 30);
}

// The second line changes only the colour. It must still be three pixels wide, so setting a colour
// may not reset the width.
TEST(Canevas, UnCrayonEpaisGardeSonEpaisseur)
{
    const QImage image = Dessiner(40, 40, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.EpaisseurCrayon(3);
        canevas.DeplacerVers(5, 10);
        canevas.TracerVers(30, 10);
        canevas.CouleurCrayon(Qt::red);
        canevas.DeplacerVers(5, 30);
        canevas.TracerVers(30, 30);
        EXPECT_EQ(canevas.EpaisseurCrayon(), 3);
    });
    // A width of 3 is centred on the line, one row on each side. Column 15 lies well inside both
    // lines, so the shape of their ends plays no part; rows 8 and 12 are left unchecked.
    for (int y : {9, 10, 11}) {
        EXPECT_EQ(image.pixel(15, y), Noir) << y;
        EXPECT_EQ(image.pixel(15, y + 20), Rouge) << y;
    }
    EXPECT_EQ(image.pixel(15, 7), Blanc);
    EXPECT_EQ(image.pixel(15, 13), Blanc);
}

TEST(Canevas, RemplirCouvreDeGaucheADroiteMoinsUn)
{
    // Corners given bottom-right first.
    const QImage image = Dessiner(20, 20, [](Canevas& canevas) {
        canevas.CouleurPinceau(Qt::red);
        // The corners are put in order first: 4 to 12 and 3 to 9, with the right and bottom edges
        // left out. That fills columns 4 to 11 and rows 3 to 8, or 48 pixels.
        canevas.RemplirRectangle(12, 9, 4, 3);
    });
    EXPECT_EQ(Compter(image, Rouge), 8 * 6);
    EXPECT_EQ(image.pixel(4, 3), Rouge);
    EXPECT_EQ(image.pixel(11, 8), Rouge);
    EXPECT_EQ(image.pixel(12, 8), Blanc);
    EXPECT_EQ(image.pixel(11, 9), Blanc);
    EXPECT_EQ(image.pixel(3, 3), Blanc);
}

struct Moities {
    int gauche = 0, droite = 0, haut = 0, bas = 0;
};

// Counts the pixels of one colour on each side of a centre. The comparisons are strict, so a pixel
// on the centre column is neither left nor right, and one on the centre row neither high nor low.
// The ends of a half ellipse can therefore lie on the axis without spoiling a zero count.
Moities CompterMoities(const QImage& image, QRgb couleur, int cx, int cy)
{
    Moities m;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != couleur)
                continue;
            m.gauche += x < cx;
            m.droite += x > cx;
            m.haut += y < cy;
            m.bas += y > cy;
        }
    return m;
}

TEST(Canevas, ArcDeLaMoitieGaucheOuDroite)
{
    // Box 10..30 both ways: centre 20; from the top ray to the bottom ray
    // counter-clockwise passes on the left.
    const QImage gauche = Dessiner(41, 41, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.Arc(10, 10, 31, 31, 20, 10, 20, 31);
    });
    const Moities g = CompterMoities(gauche, Noir, 20, 20);
    EXPECT_GT(g.gauche, 20);
    EXPECT_EQ(g.droite, 0);
    EXPECT_EQ(gauche.pixel(10, 20), Noir);
    EXPECT_EQ(gauche.pixel(9, 20), Blanc);

    const QImage droite = Dessiner(41, 41, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        // Same box with the two rays exchanged: the arc still turns counter-clockwise and so takes
        // the other half.
        canevas.Arc(10, 10, 31, 31, 20, 31, 20, 10);
    });
    const Moities d = CompterMoities(droite, Noir, 20, 20);
    EXPECT_GT(d.droite, 20);
    EXPECT_EQ(d.gauche, 0);
    // The box covers 10..30: the rightmost pixel of the ellipse is column 30.
    EXPECT_EQ(droite.pixel(30, 20), Noir);
    EXPECT_EQ(droite.pixel(31, 20), Blanc);
}

TEST(Canevas, ArcDeLaMoitieHauteOuBasse)
{
    const QImage haut = Dessiner(41, 41, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        // From the right ray to the left ray, counter-clockwise passes over the top. The second
        // drawing exchanges the rays and gets the bottom.
        canevas.Arc(10, 10, 31, 31, 31, 20, 10, 20);
    });
    const Moities h = CompterMoities(haut, Noir, 20, 20);
    EXPECT_GT(h.haut, 20);
    EXPECT_EQ(h.bas, 0);

    const QImage bas = Dessiner(41, 41, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.Arc(10, 10, 31, 31, 10, 20, 31, 20);
    });
    const Moities b = CompterMoities(bas, Noir, 20, 20);
    EXPECT_GT(b.bas, 20);
    EXPECT_EQ(b.haut, 0);
}

// Two equal rays could mean an empty arc or a whole one. The rule is the whole ellipse, so both
// halves must hold pixels.
TEST(Canevas, ArcAuxRaysEgauxTraceToutLEllipse)
{
    const QImage image = Dessiner(41, 41, [](Canevas& canevas) {
        canevas.CouleurCrayon(Qt::black);
        canevas.Arc(10, 10, 31, 31, 30, 20, 30, 20);
    });
    const Moities m = CompterMoities(image, Noir, 20, 20);
    EXPECT_GT(m.gauche, 20);
    EXPECT_GT(m.droite, 20);
}

TEST(Canevas, TexteSurUneBoiteOpaqueDuPinceau)
{
    int largeur = 0;
    int hauteur = 0;
    const QImage image = Dessiner(80, 40, [&](Canevas& canevas) {
        canevas.CouleurPinceau(Qt::red);
        canevas.NomPolice("Arial");
        canevas.HauteurPolice(16);
        canevas.StylePolice(true, false);
        canevas.CouleurPolice(Qt::black);
        canevas.EcrireTexte(10, 5, "HI");
        // Measured inside the drawing, because the canvas exists only there and the size depends
        // on the font it has selected.
        largeur = canevas.LargeurTexte("HI");
        hauteur = canevas.HauteurTexte("HI");
    });
    // Stops the test at once if the width is too small; with a width of zero the loops below would
    // check nothing.
    ASSERT_GT(largeur, 4);
    EXPECT_NEAR(hauteur, 16, 1);
    // The whole box is painted: red where no ink is, black ink inside.
    int encre = 0;
    for (int y = 5; y < 5 + hauteur; ++y)
        for (int x = 10; x < 10 + largeur; ++x) {
            const QRgb p = image.pixel(x, y);
            EXPECT_NE(p, Blanc) << x << "," << y;
            encre += p == Noir;
        }
    EXPECT_GT(encre, 10);
    // The top left corner belongs to the box and holds no ink. The three checks after it look just
    // outside the left, right and bottom edges, which must still be white.
    EXPECT_EQ(image.pixel(10, 5), Rouge);
    EXPECT_EQ(image.pixel(9, 5), Blanc);
    EXPECT_EQ(image.pixel(10 + largeur, 5), Blanc);
    EXPECT_EQ(image.pixel(10, 5 + hauteur), Blanc);
}

TEST(Canevas, SansLissageLEcranNaQueDesCouleursPleines)
{
    const QImage image = Dessiner(60, 60, [](Canevas& canevas) {
        // A white brush makes the opaque box behind the text white, so that it does not add a
        // third colour.
        canevas.CouleurPinceau(Qt::white);
        canevas.CouleurCrayon(Qt::black);
        canevas.Arc(5, 5, 55, 55, 55, 30, 55, 30);
        canevas.DeplacerVers(2, 3);
        canevas.TracerVers(57, 41);
        canevas.NomPolice("Arial");
        canevas.TaillePolice(10);
        canevas.StylePolice(true, true);
        canevas.EcrireTexte(15, 20, "Wg");
    });
    // Any grey from smoothing would fall in neither count and make the sum less than 3600. The
    // font colour is not set here, so the sum also depends on its initial value being plain black
    // or white.
    EXPECT_EQ(Compter(image, Noir) + Compter(image, Blanc), 60 * 60);
}

// Pixels are points times resolution divided by 72: 6 points at 96 give 8, and 24 points at 300
// give 100. Nothing is painted, which is why the image is never filled.
TEST(Canevas, LesPointsSeConvertissentAvecLaResolution)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter peintre(&image);
    Canevas ecran(peintre, SupportPolice::Ecran, 96, false);
    ecran.NomPolice("Arial");
    ecran.TaillePolice(10);  // 13.3 pixels, rounded
    EXPECT_EQ(ecran.Police().pixelSize(), 13);
    ecran.TaillePolice(6);
    EXPECT_EQ(ecran.Police().pixelSize(), 8);
    Canevas papier(peintre, SupportPolice::Papier, 300, true);
    papier.NomPolice("Arial");
    papier.TaillePolice(24);
    EXPECT_EQ(papier.Police().pixelSize(), 100);
}

TEST(Canevas, CopierImagePlaceLeCoinHautGauche)
{
    QImage motif(3, 2, QImage::Format_RGB32);
    motif.fill(Rouge);
    const QImage image = Dessiner(10, 10, [&](Canevas& canevas) { canevas.CopierImage(4, 5, motif); });
    // The 3 by 2 picture covers columns 4 to 6 and rows 5 to 6, so (6, 6) is its last pixel.
    EXPECT_EQ(Compter(image, Rouge), 6);
    EXPECT_EQ(image.pixel(4, 5), Rouge);
    EXPECT_EQ(image.pixel(6, 6), Rouge);
}

} // namespace
} // namespace lexivane
