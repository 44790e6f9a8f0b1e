// Importing a printed grid with real keys and clicks: the menu, the file
// dialog, the import form where one cell is corrected, OK, then a search
// whose bands appear over the grid read.
#include "Scenario.h"

#include "support/PageImprimee.h"

namespace lexivane::scenario {

namespace {

const QString TitreImportation = QStringLiteral("Importer une image de grille");

class Importation : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        ReglerGrilleAuDemarrage(GrilleFournie);
    }
};

TEST_F(Importation, CorrigerUneCasePuisRechercher)
{
    const QString page = DossierProgramme() + QStringLiteral("/page.png");
    ASSERT_TRUE(essai::DessinerPage(page));
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));

    ASSERT_NO_FATAL_FAILURE(ChoisirDansFichiers(QStringLiteral("g")));
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Ouvrir"))) << "la boîte d'ouverture ne vient pas";
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), page});
    // The name field's completion list may come up as the name is typed and
    // take the first Return, as it would a user's: Return again until the
    // dialog goes.
    bool partie = false;
    for (int essai = 0; essai < 5 && !partie; ++essai) {
        Touches(QStringLiteral("Return"));
        partie = Attendre([&] { return Fenetre(QStringLiteral("Ouvrir")).isEmpty(); }, 4000);
    }
    ASSERT_TRUE(partie) << "la boîte d'ouverture ne se ferme pas";

    // Reading the picture takes a second or two, more on a loaded machine.
    ASSERT_TRUE(Attendre([&] { return FenetreAuClavier() == TitreImportation; }, 60000))
        << "la fiche d'importation ne vient pas";
    const QRect fiche = Geometrie(Fenetre(TitreImportation));
    // The user clicks the cell of row 2, column 2 (the I of LION) in the
    // letters read, and types the letter it holds on the page. The form's
    // client area is 760 by 512 inside its frame; the letters sit in a box of
    // 368 pixels at (384, 44), 28-pixel cells centred in it.
    const int bord = (fiche.width() - 760) / 2;
    const QPoint client = fiche.topLeft() + QPoint(bord, fiche.height() - 512 - bord);
    const int marge = (368 - 6 * 28) / 2;
    Cliquer(client + QPoint(384 + marge + 28 + 14, 44 + marge + 28 + 14));
    Pause();
    Touches(QStringLiteral("i"));
    Pause();
    Garder(Capture().copy(fiche), QStringLiteral("importation"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(AttendreDisparition(TitreImportation));
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));

    const QImage avant = Capture();
    Touches(QStringLiteral("alt+t"));
    QImage apres;
    Attendre([&] { return PixelsDeBande(apres = Capture()) > PixelsDeBande(avant) + 200; });
    Garder(apres, QStringLiteral("importation-recherchee"));
    EXPECT_GT(PixelsDeBande(apres), PixelsDeBande(avant) + 200) << "aucune bande après la recherche";
    EXPECT_TRUE(Fenetre(TitreImportation).isEmpty());
    EXPECT_TRUE(EnVie());
}

} // namespace

} // namespace lexivane::scenario
