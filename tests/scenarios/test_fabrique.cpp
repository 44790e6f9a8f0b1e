// Making a grid with real keys: the Fichiers menu, the maker's form filled
// and sent, the grid made saved into the library through the save dialog,
// then found again in the list of grids and searched. A word list loaded in
// the form through the real file dialog, and the form's choices found again
// after a restart.
#include "Scenario.h"

#include <QDirIterator>
#include <QFile>

namespace lexivane::scenario {

namespace {

const QString TitreFabrique = QStringLiteral("Fabriquer une grille");

class Fabrique : public Scenario {
protected:
    void SetUp() override
    {
        Scenario::SetUp();
        ReglerGrilleAuDemarrage(GrilleFournie);
    }

    // The description file saved under this name, wherever the library is.
    QString Enregistree(const QString& nom) const
    {
        QDirIterator fichiers(Dossier(), {nom}, QDir::Files, QDirIterator::Subdirectories);
        return fichiers.hasNext() ? fichiers.next() : QString();
    }

    void Taper(const QString& texte)
    {
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), texte});
    }

    void OuvrirFabrique()
    {
        ASSERT_TRUE(AttendreClavier(TitrePrincipal));
        ASSERT_NO_FATAL_FAILURE(ChoisirDansFichiers(QStringLiteral("f")));
        ASSERT_TRUE(AttendreClavier(TitreFabrique)) << "la fiche du fabricant ne vient pas";
    }

    // The form's size and level controls, between the mystery word and the
    // list: the frame's border and title bar above the client area.
    QImage Choix()
    {
        const QRect fiche = Geometrie(Fenetre(TitreFabrique));
        return CaptureStable().copy(QRect(fiche.topLeft() + QPoint(4, 23 + 62), QSize(456, 114)));
    }

    QByteArray Reglages() const
    {
        QFile fichier(DossierProgramme() + QStringLiteral("/Lexivane 96.INI"));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
};

TEST_F(Fabrique, FabriquerSauverPuisRetrouverDansLaListe)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_NO_FATAL_FAILURE(OuvrirFabrique());

    // The form opens on the name, the list of the grid shown (the farm's
    // animals) already in its memo.
    Taper(QStringLiteral("Zoo de la classe"));
    Touches(QStringLiteral("alt+m"));
    Taper(QStringLiteral("ferme"));
    Touches(QStringLiteral("alt+g"));
    Taper(QStringLiteral("7"));
    const QString fiche = Fenetre(TitreFabrique);
    Garder(CaptureStable().copy(Geometrie(fiche)), QStringLiteral("fabrique"));
    Touches(QStringLiteral("Return"));

    // The maker has a minute at most; a loaded machine adds to it.
    ASSERT_TRUE(Attendre([&] { return Fenetre(TitreFabrique).isEmpty(); }, 120000)) << "la grille n'est pas faite";
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Garder(CaptureStable(), QStringLiteral("fabrique-grille"));

    Touches(QStringLiteral("ctrl+s"));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Ouvrir")).isEmpty()) << "pas de dialogue d'enregistrement";
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Ouvrir")));
    Taper(QStringLiteral("MONZOO"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("Ouvrir")));
    ASSERT_TRUE(Attendre([&] { return !Enregistree(QStringLiteral("MONZOO.QVK")).isEmpty(); }))
        << "la grille n'est pas dans la librairie";
    QFile description(Enregistree(QStringLiteral("MONZOO.QVK")));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    const QByteArray contenu = description.readAll();
    EXPECT_TRUE(contenu.contains("NomLong=Zoo de la classe\r\n")) << contenu.toStdString();
    EXPECT_TRUE(contenu.contains("Enigme=FERME\r\n")) << contenu.toStdString();

    // A new grid empties the editors; the list of grids, last by its name,
    // brings the one made back.
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    const QImage remplie = CaptureStable();
    Touches(QStringLiteral("ctrl+n"));
    QImage videe;
    ASSERT_TRUE(Attendre([&] { return (videe = CaptureStable()) != remplie; })) << "les éditeurs restent pleins";
    // The list of grids opens over the band below it (the window stands
    // at the screen's corner); its last item is the grid made.
    const QPoint flecheListeGrilles(344, 69);
    const QRect sousLaListe(QPoint(150, 104), QSize(100, 12));
    const QImage avantListe = Capture().copy(sousLaListe);
    Cliquer(flecheListeGrilles);
    ASSERT_TRUE(Attendre([&] { return Capture().copy(sousLaListe) != avantListe; })) << "la liste ne s'ouvre pas";
    const QImage ouverte = Capture();
    Touches(QStringLiteral("End"));
    ASSERT_TRUE(Attendre([&] { return Capture() != ouverte; })) << "la liste ne va pas à sa fin";
    Garder(Capture(), QStringLiteral("fabrique-liste"));
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(Attendre([&] { return CaptureStable() != videe; })) << "aucune grille chargée";
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("alt+t"));
    QImage apres;
    Attendre([&] { return PixelsDeBande(apres = Capture()) > PixelsDeBande(videe) + 200; }, 30000);
    Garder(apres, QStringLiteral("fabrique-recherchee"));
    EXPECT_GT(PixelsDeBande(apres), PixelsDeBande(videe) + 200) << "la grille retrouvée ne se résout pas";
    EXPECT_TRUE(EnVie());
}

TEST_F(Fabrique, ChargerUneListePuisRetrouverSesChoixAuDemarrageSuivant)
{
    QFile liste(Dossier() + QStringLiteral("/ferme.txt"));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("VACHE\r\nCOCHON\r\nB\xC9LIER\r\n");
    liste.close();
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_NO_FATAL_FAILURE(OuvrirFabrique());
    const QRect fiche = Geometrie(Fenetre(TitreFabrique));
    const QImage avant = CaptureStable().copy(fiche);

    // The name typed, the list of matching names opens below the name box;
    // Return takes the file, and the dialog leaves nothing over the form.
    Touches(QStringLiteral("alt+h"));
    ASSERT_FALSE(AttendreFenetre(QStringLiteral("Ouvrir")).isEmpty()) << "pas de dialogue pour la liste";
    ASSERT_TRUE(AttendreClavier(QStringLiteral("Ouvrir")));
    Taper(Dossier() + QStringLiteral("/ferme.txt"));
    Pause(500);
    Touches(QStringLiteral("Return"));
    ASSERT_TRUE(AttendreDisparition(QStringLiteral("Ouvrir")));
    ASSERT_TRUE(AttendreClavier(TitreFabrique));
    Pause(500);
    const QImage chargee = CaptureStable();
    Garder(chargee, QStringLiteral("fabrique-liste-chargee"));
    EXPECT_NE(chargee.copy(fiche), avant) << "la liste n'a pas changé";

    // Level 1, the size given: closed with Escape, the choices are kept. A
    // list of names the dialog left open would take these keys.
    Touches(QStringLiteral("alt+1"));
    Touches(QStringLiteral("alt+a"));
    Touches(QStringLiteral("alt+c"));
    // The focus back on the name, as the form opens: no focus frame in sight.
    Touches(QStringLiteral("alt+n"));
    Pause();
    const QImage choix = Choix();
    Touches(QStringLiteral("Escape"));
    ASSERT_TRUE(AttendreDisparition(TitreFabrique));
    EXPECT_TRUE(Reglages().contains("[Fabrique]\r\nNiveau=1\r\nTailleAutomatique=0\r\nLignes=12\r\nColonnes=12\r\n"
                                    "ChoisirParmiLesMots=1\r\n"))
        << Reglages().toStdString();

    ASSERT_TRUE(AttendreClavier(TitrePrincipal));
    Touches(QStringLiteral("ctrl+q"));
    ASSERT_NO_FATAL_FAILURE(RepondreOuiPourQuitter());
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_NO_FATAL_FAILURE(OuvrirFabrique());
    const QImage revenus = Choix();
    Garder(CaptureStable(), QStringLiteral("fabrique-choix-revenus"));
    EXPECT_EQ(revenus, choix) << "les choix de la fiche ne reviennent pas";
    Touches(QStringLiteral("Escape"));
    EXPECT_TRUE(AttendreDisparition(TitreFabrique));
    EXPECT_TRUE(EnVie());
}

} // namespace

} // namespace lexivane::scenario
