// Stacking and keyboard focus with no window manager: a top-most main
// window stays above the help window opened with F1, a click in the main
// window's client area brings it above the help window, and the keyboard
// comes back to the main window when a message box or the help window
// closes.
#include "Scenario.h"

namespace lexivane::scenario {

namespace {

class Fenetres : public Scenario {};

// The part of the main window that a centred help window covers.
const QRect SousAide(260, 160, 340, 280);

bool Pareilles(const QImage& a, const QImage& b, const QRect& zone)
{
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST_F(Fenetres, LaFeuilleToujoursVisibleResteSurLAide)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    // "Toujours voir la feuille au premier plan" from the system menu.
    Cliquer(QPoint(11, 10));
    QString menu;
    ASSERT_TRUE(Attendre([&] { return !(menu = FenetreEn(QPoint(4, 23))).isEmpty(); }));
    Cliquer(Geometrie(menu).topLeft() + QPoint(50, 78));
    ASSERT_TRUE(Attendre([&] { return FenetreEn(QPoint(4, 23)).isEmpty(); }));
    Pause();
    const QImage avant = Capture();

    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("F1"));
    const QString aide = AttendreFenetre(QStringLiteral("Aide de Lexivane 96"));
    ASSERT_FALSE(aide.isEmpty()) << "pas de fenêtre d'aide";
    ASSERT_TRUE(Geometrie(aide).intersects(SousAide));
    // The stacking is settled once the new window is restacked.
    QImage ouverte;
    Attendre([&] { return Pareilles(avant, ouverte = Capture(), SousAide); });
    Garder(ouverte, QStringLiteral("aide-sous-la-principale"));
    EXPECT_TRUE(Pareilles(avant, ouverte, SousAide)) << "l'aide passe devant la feuille toujours visible";

    // A click on the help window activates it; it stays below.
    const QRect bornes = Geometrie(aide);
    Cliquer(QPoint(bornes.right() - 40, bornes.bottom() - 40));
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Aide de Lexivane 96"))) << "le clic n'active pas l'aide";
    QImage activee;
    Attendre([&] { return Pareilles(avant, activee = Capture(), SousAide); });
    EXPECT_TRUE(Pareilles(avant, activee, SousAide)) << "l'aide activée passe devant";
}

TEST_F(Fenetres, UnClicDansLaFenetreLaRameneDevantLAide)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    const QImage avant = CaptureStable();
    Touches(QStringLiteral("F1"));
    const QString aide = AttendreFenetre(QStringLiteral("Aide de Lexivane 96"));
    ASSERT_FALSE(aide.isEmpty()) << "pas de fenêtre d'aide";
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Aide de Lexivane 96")));
    ASSERT_TRUE(Attendre([&] { return !Pareilles(avant, Capture(), SousAide); })) << "l'aide ne couvre pas la fenêtre";

    // Left of the help window, on the solution window's picture.
    Cliquer(QPoint(60, 300));
    ASSERT_TRUE(AttendreClavier(TitrePrincipal)) << "le clic n'active pas la fenêtre principale";
    QImage devant;
    Attendre([&] { return Pareilles(avant, devant = Capture(), SousAide); });
    Garder(devant, QStringLiteral("principale-devant-l-aide"));
    EXPECT_TRUE(Pareilles(avant, devant, SousAide)) << "la fenêtre principale reste sous l'aide";
}

TEST_F(Fenetres, LeClavierRevientQuandLAideSeFerme)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    const QString titreAide = QStringLiteral("Aide de Lexivane 96");
    // Closed with its close box, then from the keyboard.
    for (const bool caseFermeture : {true, false}) {
        SCOPED_TRACE(caseFermeture ? "case de fermeture" : "Echap");
        ASSERT_TRUE(AttendreClavier(TitrePrincipal));
        Touches(QStringLiteral("F1"));
        const QString aide = AttendreFenetre(titreAide);
        ASSERT_FALSE(aide.isEmpty()) << "pas de fenêtre d'aide";
        ASSERT_TRUE(AttendreClavier(titreAide));
        if (caseFermeture) {
            const QRect bornes = Geometrie(aide);
            Cliquer(QPoint(bornes.right() - 12, bornes.top() + 12));
        } else {
            Touches(QStringLiteral("Escape"));
        }
        ASSERT_TRUE(AttendreDisparition(titreAide)) << "l'aide reste ouverte";
        EXPECT_TRUE(AttendreClavier(TitrePrincipal)) << "le clavier ne revient pas à la fenêtre principale";
    }
    Touches(QStringLiteral("ctrl+q"));
    EXPECT_FALSE(AttendreFenetre(QStringLiteral("Lexivane 96")).isEmpty()) << "Ctrl+Q perdu après l'aide";
}

TEST_F(Fenetres, LeClavierRevientApresUneBoite)
{
    ReglerGrilleAuDemarrage(QStringLiteral("ABSENTE.QVK"));
    // The box comes as the main window first shows.
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    ASSERT_NO_FATAL_FAILURE(FermerAPropos());
    const QString boite = AttendreFenetre(QStringLiteral("Lexivane 96"));
    ASSERT_FALSE(boite.isEmpty()) << "pas de boîte « Cette grille n'existe pas. »";
    EXPECT_TRUE(AttendreClavier(QStringLiteral("Lexivane 96"))) << "la boîte n'a pas le clavier";
    // The pointer away from every window: keys go where the focus is.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("740")});
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("Lexivane 96")));
    EXPECT_TRUE(AttendreClavier(TitrePrincipal)) << "le clavier ne revient pas à la fenêtre principale";
    Touches(QStringLiteral("ctrl+q"));
    const QString question = AttendreFenetre(QStringLiteral("Lexivane 96"));
    ASSERT_FALSE(question.isEmpty()) << "Ctrl+Q perdu après la boîte";
    EXPECT_GT(Geometrie(question).width(), 300);
}

} // namespace
} // namespace lexivane::scenario
