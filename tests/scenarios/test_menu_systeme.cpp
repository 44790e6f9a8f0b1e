// The frame's system menu and close box with a real pointer: the about
// command of the menu (the box it opens ran a modal loop under the menu's
// own mouse handler, which freed the menu), the double click on the close
// box, the right click on the menu bar.
#include "Scenario.h"

#include <QFile>

namespace lexivane::scenario {

namespace {

// Main window at the top-left corner: its close box, under the icon, and
// the corner of the system menu just below it.
const QPoint CaseFermeture(11, 10);
const QPoint CoinMenu(4, 23);
const QString TitreBrevanic = QStringLiteral("Brevanic Software");

class MenuSysteme : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        ReglerGrilleAuDemarrage(GrilleFournie);
    }

    QRect OuvrirMenu(QPoint clic, QPoint coin, int bouton = 1)
    {
        Cliquer(clic, bouton);
        QString menu;
        Attendre([&] { return !(menu = FenetreEn(coin)).isEmpty(); });
        return Geometrie(menu);
    }
};

TEST_F(MenuSysteme, AProposDeTroisFoisPuisQuitterEcritLesReglages)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    for (int tour = 0; tour < 3; ++tour) {
        SCOPED_TRACE(tour);
        const QRect menu = OuvrirMenu(CaseFermeture, CoinMenu);
        ASSERT_FALSE(menu.isEmpty()) << "le menu système ne s'ouvre pas";
        if (tour == 0)
            Garder(Capture(), QStringLiteral("menu-systeme"));
        // "A Propos de..." is the last item.
        Cliquer(menu.topLeft() + QPoint(50, menu.height() - 13));
        const QString boite = AttendreFenetre(TitreBrevanic);
        ASSERT_FALSE(boite.isEmpty()) << "pas de boîte Brevanic Software";
        if (tour == 1) {
            const QRect bornes = Geometrie(boite);
            Cliquer(bornes.topLeft() + QPoint(bornes.width() / 2, bornes.height() - 28));
        } else {
            ASSERT_TRUE(AttendreClavier(TitreBrevanic)) << "la boîte n'a pas le clavier";
            Touches(QStringLiteral("Return"));
        }
        ASSERT_TRUE(AttendreDisparition(TitreBrevanic));
        Cliquer(QPoint(300, 300));
        Pause(500);
        ASSERT_TRUE(EnVie()) << "le programme s'est arrêté";
    }
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());
    QFile reglages(DossierProgramme() + QStringLiteral("/Lexivane 96.INI"));
    ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reglages.readAll().contains("[FeuillePrincPosition]"));
}

// Past the file size limit the settings cannot be written at quit: the
// program still ends as usual, the old settings stay and no draft is left.
TEST_F(MenuSysteme, QuitterSousUneLimiteDeTailleGardeLesReglages)
{
    QFile reglages(DossierProgramme() + QStringLiteral("/Lexivane 96.INI"));
    ASSERT_TRUE(reglages.open(QIODevice::Append));
    reglages.write("[Notes]\r\n" + QByteArray(4000, 'n') + "\r\n");
    reglages.close();
    ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
    const QByteArray avant = reglages.readAll();
    reglages.close();
    TailleMaxFichiers = 2048;
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());
    ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
    EXPECT_EQ(reglages.readAll(), avant);
    EXPECT_FALSE(QFile::exists(DossierProgramme() + QStringLiteral("/.Lexivane 96.INI.brouillon")));
}

TEST_F(MenuSysteme, DoubleClicSurLaCaseDeFermeture)
{
    ASSERT_NO_FATAL_FAILURE(Demarrer());
    // A user double-clicks a window once it is there and active.
    ASSERT_TRUE(AttendreClavier(QStringLiteral("A propos de...")));
    const QRect apropos = Geometrie(Fenetre(QStringLiteral("A propos de...")));
    Cliquer(apropos.topLeft() + CaseFermeture, 1, 2);
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("A propos de..."))) << "la boîte A propos reste ouverte";
    ASSERT_FALSE(AttendreFenetre(TitrePrincipal).isEmpty());
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Cliquer(CaseFermeture, 1, 2);
    // The main window asks its quit question, as its close does.
    const QString question = AttendreFenetre(QStringLiteral("Lexivane 96"));
    ASSERT_FALSE(question.isEmpty()) << "pas de question pour quitter";
    EXPECT_GT(Geometrie(question).width(), 300);
    EXPECT_TRUE(EnVie());
}

TEST_F(MenuSysteme, ClicDroitSurLaBarreDeMenuVide)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    const QPoint vide(400, 31);
    const QRect menu = OuvrirMenu(vide, vide, 3);
    EXPECT_FALSE(menu.isEmpty()) << "pas de menu système sur la barre de menu";
}

} // namespace
} // namespace lexivane::scenario
