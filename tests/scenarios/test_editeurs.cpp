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
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Cliquer(EditeurGrille.center());
    Touches(QStringLiteral("A B C Return D E F Return"));
    // An item of the open list, below the list box: clicked once the list
    // shows over what was there.
    const QRect element(QPoint(150, 104), QSize(100, 12));
    const QImage sousLaListe = Capture().copy(element);
    Cliquer(FlecheListeGrilles);
    ASSERT_TRUE(Attendre([&] { return Capture().copy(element) != sousLaListe; })) << "la liste ne s'ouvre pas";
    Cliquer(element.center());
    QImage vue;
    Attendre([&] { return PixelsSombres(vue = Capture(), EditeurGrille) > 30; });
    Garder(vue, QStringLiteral("grille-choisie"));
    EXPECT_GT(PixelsSombres(vue, EditeurGrille), 30) << "l'éditeur de la grille reste vide";
}

TEST_F(Editeurs, LeMotifDuFondHorsDeLImage)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    QImage vue;
    int ombre = 0;
    int lumiere = 0;
    // Waits for the window to be painted.
    Attendre([&] {
        vue = Capture();
        ombre = 0;
        lumiere = 0;
        for (int y = HorsImage.top(); y <= HorsImage.bottom(); ++y)
            for (int x = HorsImage.left(); x <= HorsImage.right(); ++x) {
                ombre += CouleurProche(vue.pixel(x, y), qRgb(128, 128, 128), 2) ? 1 : 0;
                lumiere += CouleurProche(vue.pixel(x, y), qRgb(255, 255, 255), 2) ? 1 : 0;
            }
        return ombre > 100 && lumiere > 100;
    });
    Garder(vue, QStringLiteral("fond-solution"));
    EXPECT_GT(ombre, 100) << "pas de motif dans la fenêtre de solution";
    EXPECT_GT(lumiere, 100);
}

} // namespace
} // namespace lexivane::scenario
