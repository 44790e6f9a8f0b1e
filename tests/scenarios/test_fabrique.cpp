// Making a grid with real keys: the Fichiers menu, the maker's form filled
// and sent, the grid made saved into the library through the save dialog,
// then found again in the list of grids and searched.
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
};

TEST_F(Fabrique, FabriquerSauverPuisRetrouverDansLaListe)
{
    ASSERT_NO_FATAL_FAILURE(DemarrerJusquAuPrincipal());
    ASSERT_TRUE(AttendreClavier(TitrePrincipal));

    const QRect sousLeMenu(8, 44, 300, 140);
    const QImage fermee = Capture().copy(sousLeMenu);
    Touches(QStringLiteral("alt+f"));
    ASSERT_TRUE(Attendre([&] { return Capture().copy(sousLeMenu) != fermee; })) << "le menu ne s'ouvre pas";
    Touches(QStringLiteral("f"));
    ASSERT_TRUE(AttendreClavier(TitreFabrique)) << "la fiche du fabricant ne vient pas";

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

} // namespace

} // namespace lexivane::scenario
