// The main window's band and its solution window with real keys and
// clicks: Tab cycles through the band even with a solution window open, the
// grid editor shows a grid chosen in the list, and the solution window's
// background pattern shows outside the picture.
#include "Scenario.h"

namespace lexivane::scenario {

namespace {

// On the main window at the top-left corner of the screen.
const QRect EditeurGrille(119, 81, 214, 15);
const QPoint FlecheListeGrilles(344, 69);
// Right of the bundled grid's picture, inside the maximised solution window.
const QRect HorsImage(480, 150, 145, 300);

int PixelsSombres(const QImage& image, const QRect& zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
}

class Editeurs : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        ReglerGrilleAuDemarrage(GrilleFournie);
    }
};

TEST_F(Editeurs, TabFaitLeTourAvecLaFenetreDeSolution)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    Pause();
    Cliquer(EditeurGrille.center() + QPoint(80, 0));
    Pause();
    QImage avant = Capture().copy(EditeurGrille);
    bool revenu = false;
    for (int tab = 1; tab <= 30 && !revenu; ++tab) {
        Touches(QStringLiteral("Tab"));
        Touches(QStringLiteral("q"));
        Pause(100);
        const QImage apres = Capture().copy(EditeurGrille);
        revenu = apres != avant;
    }
    EXPECT_TRUE(revenu) << "Tab ne revient pas à l'éditeur de la grille";
}

TEST_F(Editeurs, LaGrilleChoisieSeVoitDansLEditeur)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    Pause();
    Cliquer(EditeurGrille.center());
    Touches(QStringLiteral("A B C Return D E F Return"));
    Pause();
    Cliquer(FlecheListeGrilles);
    Pause(500);
    // An item of the open list, below the list box.
    Cliquer(QPoint(200, 110));
    Pause(800);
    const QImage vue = Capture();
    Garder(vue, QStringLiteral("grille-choisie"));
    EXPECT_GT(PixelsSombres(vue, EditeurGrille), 30) << "l'éditeur de la grille reste vide";
}

TEST_F(Editeurs, LeMotifDuFondHorsDeLImage)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    Pause(500);
    const QImage vue = Capture();
    Garder(vue, QStringLiteral("fond-solution"));
    int ombre = 0;
    int lumiere = 0;
    for (int y = HorsImage.top(); y <= HorsImage.bottom(); ++y)
        for (int x = HorsImage.left(); x <= HorsImage.right(); ++x) {
            ombre += CouleurProche(vue.pixel(x, y), qRgb(128, 128, 128), 2) ? 1 : 0;
            lumiere += CouleurProche(vue.pixel(x, y), qRgb(255, 255, 255), 2) ? 1 : 0;
        }
    EXPECT_GT(ombre, 100) << "pas de motif dans la fenêtre de solution";
    EXPECT_GT(lumiere, 100);
}

} // namespace
} // namespace lexivane::scenario
