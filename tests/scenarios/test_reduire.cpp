// The main window down to its title bar: its shortcuts still work, and
// reducing, quitting and starting again always bring back its full height.
#include "Scenario.h"

#include <QFile>

namespace lexivane::scenario {

namespace {

// The default 635-pixel window at the top-left corner: its reduce button,
// its close box and the corner of the system menu below it.
const QPoint BoutonReduire(573, 10);
const QPoint CaseFermeture(11, 10);
const QPoint CoinMenu(4, 23);
// "&Feuille réduite à sa barre de titre" and "&Fermer la feuille" in the
// system menu.
const QPoint ReduireALaBarre(50, 31);
const QPoint FermerLaFeuille(50, 106);
constexpr int HauteurBarre = 27;

class Reduire : public Scenario {
protected:
    int Hauteur() { return Geometrie(Fenetre(TitrePrincipal)).height(); }
    void Menu(QPoint entree)
    {
        Cliquer(CaseFermeture);
        QString menu;
        ASSERT_TRUE(Attendre([&] { return !(menu = FenetreEn(CoinMenu)).isEmpty(); })) << "pas de menu système";
        Cliquer(Geometrie(menu).topLeft() + entree);
        ASSERT_TRUE(Attendre([&] { return FenetreEn(CoinMenu).isEmpty(); }));
    }
    bool AttendreHauteur(int hauteur)
    {
        return Attendre([&] { return Hauteur() == hauteur; });
    }
};

TEST_F(Reduire, ReduireQuitterEtRedemarrerGardeLaHauteurComplete)
{
    ReglerGrilleAuDemarrage(GrilleFournie);
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    const int complete = Hauteur();
    ASSERT_GT(complete, HauteurBarre);
    Cliquer(BoutonReduire);
    ASSERT_TRUE(AttendreHauteur(HauteurBarre)) << "la fenêtre ne se réduit pas";
    Garder(Capture(), QStringLiteral("reduite-a-sa-barre"));

    // The menu's shortcuts work while the menu bar is hidden.
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Lexivane 96")).isEmpty()) << "Ctrl+Q sans effet, réduite";
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Lexivane 96")));
    Touches(QStringLiteral("Escape"));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("Lexivane 96")));
    EXPECT_EQ(Hauteur(), HauteurBarre);

    // Quitting through the system menu keeps the full height.
    ASSERT_NO_FATAL_FAILURE(Menu(FermerLaFeuille));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());
    QFile reglages(DossierProgramme() + QStringLiteral("/Lexivane 96.INI"));
    ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reglages.readAll().contains("\r\nHauteur=" + QByteArray::number(complete) + "\r\n"));

    // The next start shows the whole window; the reduce button and the
    // system menu's command take it down and back. (Two quick clicks on the
    // button would be a double click on the title bar, which maximises.)
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    EXPECT_TRUE(AttendreHauteur(complete));
    Cliquer(BoutonReduire);
    ASSERT_TRUE(AttendreHauteur(HauteurBarre));
    ASSERT_NO_FATAL_FAILURE(Menu(ReduireALaBarre));
    EXPECT_TRUE(AttendreHauteur(complete)) << "la fenêtre reste à sa barre de titre";
    ASSERT_NO_FATAL_FAILURE(Menu(ReduireALaBarre));
    ASSERT_TRUE(AttendreHauteur(HauteurBarre));
    Cliquer(BoutonReduire);
    EXPECT_TRUE(AttendreHauteur(complete)) << "la fenêtre reste à sa barre de titre";
}

} // namespace
} // namespace lexivane::scenario
