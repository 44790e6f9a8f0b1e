// "&Imprimer la grille" and "&Configurer l'imprimante" as a user meets them,
// on a private spooler whose default queue turns each job into a PDF file.
#include "Banc.h"
#include "support/EncrePdf.h"
#include "support/SpouleurPrive.h"

#include "library/FichiersGrille.h"

#include "platform/services/Imprimante.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace lexivane::test {

namespace {

class Impression : public BancConteneur {
protected:
    void SetUp() override
    {
        BancConteneur::SetUp();
        ASSERT_TRUE(spouleur.Pret()) << spouleur.Erreur().toStdString();
        ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), true));
        std::filesystem::create_directory(Dossier() / "GRILLES");
        EcrireGrille(Dossier() / "GRILLES" / "animaux",
                     Grille{{"CHAT", "ABCD", "TEST"}, {"CHAT", "TAC", "TSET"}, "Animaux", "BCD"});
        EcrireGrille(Dossier() / "GRILLES" / "fruits",
                     Grille{{"POIRE", "KIWIS", "PRUNE"}, {"POIRE", "KIWIS", "PRUNE", "FIGUE"}, "Fruits", "FIG"});
    }

    // Drops the list down and clicks an item, as a user chooses a grid.
    static void Choisir(TConteneur& c, const QString& nom)
    {
        c.Grilles->showPopup();
        QAbstractItemView* vue = c.Grilles->view();
        const QRect zone = vue->visualRect(vue->model()->index(c.Grilles->findText(nom), 0));
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, zone.center());
        c.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
    }

    // Prints through the menu and returns the ink of the job's page.
    essai::Encre Imprimer(TConteneur& c)
    {
        c.M_ImprimerGrille->trigger();
        const QString sortie = spouleur.AttendreSortie(QStringLiteral("bureau"));
        EXPECT_FALSE(sortie.isEmpty());
        const essai::Encre encre = essai::EncrePdf(sortie);
        QFile::remove(sortie);
        return encre;
    }

    essai::SpouleurPrive spouleur;
};

} // namespace

TEST_F(Impression, LeMenuImprimeSurLaFileParDefautSansRienDemander)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, QStringLiteral("chat\nabcd\ntest"));
    Taper(c.TousMots, QStringLiteral("chat\ntac\ntset"));
    Cliquer(c.Tout);
    const essai::Encre encre = Imprimer(c);
    EXPECT_TRUE(repondeur.Boites.empty());
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("bureau")), 1);
    // At 1/300 inch a pixel, a quarter inch in from the paper's edge: the
    // title starts one 60-pixel cell in (25 + 20 at 100 dpi) and the grid's
    // bottom edge, 4 x 60 + 400 pixels down, is 25 + 213 down; a sheet laid
    // out in the printer's finer pixels would shrink towards the corner.
    EXPECT_NEAR(encre.Zone.left(), 25 + 20, 3);
    EXPECT_GT(encre.Zone.bottom(), 25 + 213);
    EXPECT_EQ(LesMetriques().TailleCase, 20);
}

TEST_F(Impression, UneFileArreteeDonneUnMessageEtRemetLaFenetre)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, QStringLiteral("chat\nabcd\ntest"));
    Taper(c.TousMots, QStringLiteral("chat\ntac\ntset"));
    Cliquer(c.Tout);
    ASSERT_TRUE(spouleur.ArreterFile(QStringLiteral("bureau")));
    c.M_ImprimerGrille->trigger();
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte, QStringLiteral("L'imprimante « bureau » est arrêtée."));
    EXPECT_EQ(repondeur.Boites[0].Icone, IconeMessage::Stop);
    EXPECT_TRUE(c.PAvance->isHidden());
    EXPECT_FALSE(c.fond->isHidden());
    EXPECT_EQ(LesMetriques().TailleCase, 20);
    EXPECT_EQ(LesMetriques().MargeHaut, 16);
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("bureau")), 0);
}

TEST_F(Impression, UneGrilleChoisieApresUneRechercheSImprimeCommeAuDemarrage)
{
    TConteneur& c = Ouvrir();
    Choisir(c, QStringLiteral("Animaux"));
    Cliquer(c.Tout);
    Choisir(c, QStringLiteral("Fruits"));
    const essai::Encre apresRecherche = Imprimer(c);

    // The same grid reloaded at start-up: nothing struck, nothing left over.
    conteneur.reset();
    LesMetriques() = Metriques{};
    LeModele() = Modele{};
    TConteneur& neuf = Ouvrir();
    ASSERT_EQ(Texte(neuf.TousMots), QStringLiteral("POIRE\r\nKIWIS\r\nPRUNE\r\nFIGUE"));
    const essai::Encre auDemarrage = Imprimer(neuf);
    EXPECT_EQ(apresRecherche.Zone, auDemarrage.Zone);
    EXPECT_EQ(apresRecherche.Pixels, auDemarrage.Pixels);
}

TEST_F(Impression, SansFenetreSolutionLaFeuilleEstLaGrilleDesEditeurs)
{
    TConteneur& c = Ouvrir();
    Choisir(c, QStringLiteral("Animaux"));
    Cliquer(c.Tout);
    c.M_NouvelleGrille->trigger();
    ASSERT_TRUE(c.Dessin.isNull());
    Taper(c.Cases, QStringLiteral("poire\nkiwis\nprune"));
    Taper(c.TousMots, QStringLiteral("poire\nkiwis\nprune\nfigue"));
    Taper(c.Enigme, QStringLiteral("FIG"));
    const essai::Encre tapee = Imprimer(c);

    // The same grid loaded from the library and printed unsolved.
    Choisir(c, QStringLiteral("Fruits"));
    const essai::Encre chargee = Imprimer(c);
    EXPECT_EQ(tapee.Zone, chargee.Zone);
    EXPECT_EQ(tapee.Pixels, chargee.Pixels);
}

TEST_F(Impression, LaConfigurationSePresenteCommeTelleAuCentreDeLEcran)
{
    TConteneur& c = Ouvrir();
    QString titre;
    QStringList boutons;
    QRect cadre;
    QTimer::singleShot(0, [&] {
        QWidget* dialogue = QApplication::activeModalWidget();
        ASSERT_NE(dialogue, nullptr);
        titre = dialogue->windowTitle();
        for (const QPushButton* bouton : dialogue->findChildren<QPushButton*>())
            if (bouton->isVisible())
                boutons << bouton->text();
        cadre = dialogue->frameGeometry();
        static_cast<QDialog*>(dialogue)->reject();
    });
    c.MConfigurer->trigger();
    EXPECT_EQ(titre.toStdString(), "Configuration de l'impression");
    EXPECT_TRUE(boutons.contains(QStringLiteral("OK"))) << boutons.join(' ').toStdString();
    for (const QString& texte : boutons)
        EXPECT_FALSE(texte.contains(QStringLiteral("mprimer")) || texte.contains(QStringLiteral("Print")))
            << texte.toStdString();
    const QRect ecran = c.screen()->geometry();
    EXPECT_NEAR(cadre.center().x(), ecran.center().x(), 2);
    EXPECT_NEAR(cadre.center().y(), ecran.center().y(), 2);
}

// Ctrl+I, a file chosen in the dialog, then Ctrl+P twice: each sheet says
// where it went, and the second asks before it replaces the first.
TEST_F(Impression, ImprimerDansUnFichierLeDitEtDemandeAvantDeRemplacer)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, QStringLiteral("chat\nabcd\ntest"));
    Taper(c.TousMots, QStringLiteral("chat\ntac\ntset"));
    Cliquer(c.Tout);
    const QString fichier = QString::fromStdString((Dossier() / "feuille.pdf").string());
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        auto* files = dialogue->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(files, nullptr);
        files->setCurrentIndex(files->count() - 1);  // "Print to File (PDF)"
        dialogue->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(fichier);
        dialogue->accept();
    });
    c.MConfigurer->trigger();
    Imprimante& imprimante = ImprimanteCourante();
    ASSERT_TRUE(imprimante.VersPdf());

    c.M_ImprimerGrille->trigger();
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte,
              QStringLiteral("La feuille de solution a été enregistrée dans le fichier « %1 ».").arg(fichier));
    EXPECT_GT(QFileInfo(fichier).size(), 1000);

    QFile(fichier).resize(10);
    c.M_ImprimerGrille->trigger();
    ASSERT_EQ(repondeur.Boites.size(), 2u);
    EXPECT_EQ(repondeur.Boites[1].Boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(repondeur.Boites[1].Texte.contains(fichier));
    EXPECT_EQ(QFileInfo(fichier).size(), 10);
    repondeur.Reponses = {ReponseMessage::Oui};
    c.M_ImprimerGrille->trigger();
    EXPECT_GT(QFileInfo(fichier).size(), 1000);
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("bureau")), 0);

    // The printer of the session goes back to the queue for the other tests.
    imprimante.Printer().setOutputFileName({});
    imprimante.Printer().setOutputFormat(QPrinter::NativeFormat);
    imprimante.Printer().setPrinterName(QStringLiteral("bureau"));
}

// The setup dialog is Qt's own: it opens at the size its contents ask for,
// and "Options >>" grows it rather than squeezing what it holds.
TEST_F(Impression, LaConfigurationSOuvreASaTailleEtGranditAvecSesOptions)
{
    TConteneur& c = Ouvrir();
    QSize ouverte;
    QSize voulue;
    QSize deployee;
    QSize contenuVoulu;
    QSize contenu;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        ouverte = dialogue->size();
        voulue = dialogue->sizeHint();
        QPushButton* options = nullptr;
        for (QPushButton* bouton : dialogue->findChildren<QPushButton*>())
            if (bouton->text().contains(QStringLiteral("Options")))
                options = bouton;
        ASSERT_NE(options, nullptr);
        Cliquer(options);
        QApplication::processEvents();
        deployee = dialogue->size();
        QWidget* reglages = dialogue->findChild<QWidget*>(QStringLiteral("QPrintSettingsOutput"));
        ASSERT_NE(reglages, nullptr);
        contenuVoulu = reglages->minimumSizeHint();
        contenu = reglages->size();
        dialogue->reject();
    });
    c.MConfigurer->trigger();
    EXPECT_GE(ouverte.width(), voulue.width());
    EXPECT_GE(ouverte.height(), voulue.height());
    EXPECT_GT(deployee.height(), ouverte.height());
    EXPECT_GE(contenu.height(), contenuVoulu.height());
    EXPECT_GE(contenu.width(), contenuVoulu.width());
}

} // namespace lexivane::test
