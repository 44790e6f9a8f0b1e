// The settings file as the main window reads it at creation and showing and
// writes it at destruction.
#include "Banc.h"

#include "app/Reglages.h"
#include "frame/TransForm.h"
#include "platform/core/Profil.h"
#include "support/PetitDisque.h"

#include <QFile>

namespace lexivane::test {

namespace {

// Fixture for the settings tests. Ecrire plants a file before Ouvrir creates the window, Fermer
// makes the window save, and Lire or the profile readers then look at the result, so a planted
// file counts only if it is written before Ouvrir.
class Reglages : public BancConteneur {
protected:
    std::filesystem::path Fichier() const { return Dossier() / "Lexivane 96.INI"; }

    // Opened without text mode, so the \r\n in the tests reaches the disk as given. The whole file
    // is replaced. A failed assertion here only leaves this helper; the test itself goes on.
    void Ecrire(const std::string& texte) const
    {
        QFile f(QString::fromStdString(Fichier().string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte.data(), qint64(texte.size()));
    }

    // A missing or unreadable file gives the same empty string as an empty one.
    std::string Lire() const
    {
        QFile f(QString::fromStdString(Fichier().string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Quits as the user does: the window is destroyed and writes its keys.
    void Fermer()
    {
        // The answer must be ready before close(), which asks the quit question. A reference kept
        // from Ouvrir is no longer valid once the window is reset.
        repondeur.Reponses = {ReponseMessage::Oui};
        conteneur->close();
        conteneur.reset();
    }
};

} // namespace

TEST_F(Reglages, LePremierLancementEcritSesClesDansLOrdreSansGrille)
{
    TConteneur& c = Ouvrir();
    c.move(12, 34);
    c.resize(700, 500);
    Fermer();
    // Comparing the whole text pins the order of sections and keys, the \r\n line ends and the
    // absence of a Fichier key under [Grille] when no grid is open.
    EXPECT_EQ(Lire(), "[FeuillePrincPosition]\r\nGauche=12\r\nHaut=34\r\nLargeur=700\r\nHauteur=500\r\n"
                      "[Grille]\r\nTaille=0\r\n[Options]\r\nAvertirDecouverte=0\r\n");
}

TEST_F(Reglages, OptionsEtPlaceReviennentAuDemarrageSuivant)
{
    {
        TConteneur& c = Ouvrir();
        c.move(40, 50);
        c.resize(720, 510);
        Cliquer(c.Avertir);
        Cliquer(c.Gros);
        Fermer();
    }
    // The metrics are shared by the whole process and the click on Gros has changed them. Put back
    // to their defaults, they can only reach 25 below if the second window reads Taille from the
    // file.
    LesMetriques() = Metriques{};
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.pos(), QPoint(40, 50));
    EXPECT_EQ(c.size(), QSize(720, 510));
    EXPECT_EQ(c.Avertir->checkState(), Qt::Checked);
    EXPECT_EQ(c.Gros->checkState(), Qt::Checked);
    EXPECT_EQ(LesMetriques().TailleCase, 25);
    // Doublons is not kept: checked at every start.
    EXPECT_EQ(c.Doublons->checkState(), Qt::Checked);
}

TEST_F(Reglages, ValeursHexadecimalesEtEcritesALaMain)
{
    Ecrire("[FeuillePrincPosition]\r\nLargeur=0x2C0\r\nHauteur=abc\r\nGauche=0x10\r\n"
           "[Grille]\r\nTaille=2\r\n[Options]\r\nAvertirDecouverte=7\r\n");
    // 0x2C0 is 2 * 256 + 12 * 16 = 704 and 0x10 is 16, so both notations of the profile file are
    // read as numbers.
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.width(), 704);
    EXPECT_EQ(c.height(), 460);  // not a number: the default
    EXPECT_EQ(c.x(), 16);
    // A greyed "Grandes lettres." selects the large metrics before any drawing.
    EXPECT_EQ(c.Gros->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(LesMetriques().TailleCase, 25);
    // 7 is no state of this box: it reads as unchecked, and the save below puts 0 in its place.
    EXPECT_EQ(c.Avertir->checkState(), Qt::Unchecked);
    Fermer();
    // The stored 2 means greyed and 1 means checked, the reverse of Qt::CheckState, so a plain
    // cast between the two would swap them. The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(LireEntierProfil(Fichier(), "Grille", "Taille", -1), 2);
    EXPECT_EQ(LireEntierProfil(Fichier(), "Options", "AvertirDecouverte", -1), 0);
    // Read as a string because an integer read would give 704 for 0x2C0 too; this shows that the
    // key was rewritten in decimal.
    EXPECT_EQ(LireChaineProfil(Fichier(), "FeuillePrincPosition", "Largeur", {}), "704");
}

TEST_F(Reglages, UnClicSurUneCaseGriseeLaCoche)
{
    Ecrire("[Grille]\r\nTaille=2\r\n");
    TConteneur& c = Ouvrir();
    // From greyed the first click checks the box and the second unchecks it, without passing
    // through greyed again; the cell size then falls to 20.
    Cliquer(c.Gros);
    EXPECT_EQ(c.Gros->checkState(), Qt::Checked);
    Cliquer(c.Gros);
    EXPECT_EQ(c.Gros->checkState(), Qt::Unchecked);
    EXPECT_EQ(LesMetriques().TailleCase, 20);
}

TEST_F(Reglages, UneFenetreAgrandieGardeSaDernierePlaceNormale)
{
    Ecrire("[FeuillePrincPosition]\r\nGauche=5\r\nHaut=6\r\nLargeur=640\r\nHauteur=480\r\n");
    TConteneur& c = Ouvrir();
    c.showMaximized();
    // Changing the letter size while maximized must not disturb the normal place that is saved at
    // closing.
    Cliquer(c.Gros);
    Fermer();
    const std::string texte = Lire();
    // rfind with position 0 can match only at the very start, so this is a prefix test: the
    // position section comes first and still holds the values from before the window was
    // maximized.
    EXPECT_EQ(texte.rfind("[FeuillePrincPosition]\r\nGauche=5\r\nHaut=6\r\nLargeur=640\r\nHauteur=480\r\n", 0), 0u)
        << texte;
    EXPECT_EQ(LireEntierProfil(Fichier(), "Grille", "Taille", -1), 1);
}

TEST_F(Reglages, UneFenetreReduiteASaBarreGardeSaHauteurComplete)
{
    Ecrire("[FeuillePrincPosition]\r\nGauche=5\r\nHaut=6\r\nLargeur=640\r\nHauteur=480\r\n");
    {
        TConteneur& c = Ouvrir();
        TrouverCadre(&c)->SetFeuilleReduire(true);
        // 27 is the height of the title bar alone; it must not be what Fermer saves.
        ASSERT_EQ(c.height(), 27);
        Fermer();
    }
    EXPECT_EQ(LireEntierProfil(Fichier(), "FeuillePrincPosition", "Hauteur", -1), 480);
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.size(), QSize(640, 480));
}

TEST_F(Reglages, UneHauteurDeBarreSeuleEnregistreeRevientEntiere)
{
    // As an earlier version wrote it for a window down to its title bar.
    Ecrire("[FeuillePrincPosition]\r\nGauche=5\r\nHaut=6\r\nLargeur=640\r\nHauteur=27\r\n");
    TConteneur& c = Ouvrir();
    // A stored height of 27 is replaced by the default 460, while the stored width of 640 is kept.
    EXPECT_EQ(c.size(), QSize(640, 460));
    TTransForm* cadre = TrouverCadre(&c);
    EXPECT_FALSE(cadre->FeuilleReduire());
    // Reducing and restoring shows that the frame also remembers 460 as its full height, not the
    // 27 from the file.
    cadre->SetFeuilleReduire(true);
    cadre->SetFeuilleReduire(false);
    EXPECT_EQ(c.height(), 460);
}

TEST_F(Reglages, UnDossierEnLectureSeuleEnvoieLesReglagesAuDossierDeLUtilisateur)
{
    // Not even the super-user may create a file there.
    DefinirDossierProgramme("/proc/self");
    {
        TConteneur& c = Ouvrir();
        Cliquer(c.Gros);
        Cliquer(c.Avertir);
        Fermer();
    }
    const std::filesystem::path personnel = Dossier() / "config" / "lexivane96" / "Lexivane 96.INI";
    EXPECT_EQ(LireEntierProfil(personnel, "Grille", "Taille", -1), 1);
    EXPECT_FALSE(std::filesystem::exists("/proc/self/Lexivane 96.INI"));
    EXPECT_EQ(repondeur.Boites.size(), 1u);  // the quit question only

    // The program folder is still /proc/self, so the checked boxes prove that reading, like
    // writing, turns to the user's folder.
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.Gros->checkState(), Qt::Checked);
    EXPECT_EQ(c.Avertir->checkState(), Qt::Checked);
}

TEST_F(Reglages, SansAucunDossierInscriptibleResteMuet)
{
    DefinirDossierProgramme("/proc/self");
    // With the user's configuration folder under /proc/self as well, there is no place left where
    // the file could be created.
    qputenv("XDG_CONFIG_HOME", "/proc/self/config");
    Ouvrir();
    Fermer();
    // No message box may name the settings file: the failure to save is passed over in silence.
    EXPECT_TRUE(repondeur.Textes().filter(QStringLiteral("Lexivane 96.INI")).isEmpty());
    EXPECT_EQ(repondeur.Boites.size(), 1u);  // the quit question only
    EXPECT_FALSE(std::filesystem::exists("/proc/self/Lexivane 96.INI"));
}

TEST_F(Reglages, UnDossierInscriptibleGardeLesReglagesAupresDuProgramme)
{
    Ouvrir();
    Fermer();
    EXPECT_TRUE(std::filesystem::exists(Fichier()));
    // The user's folder is a fallback only, so it must not even be created when the program's own
    // folder can be written.
    EXPECT_FALSE(std::filesystem::exists(Dossier() / "config"));
}

TEST_F(Reglages, LEcritureSArreteALaPremiereCleQuiEchoue)
{
    // A folder in the way of the file: no key can be written.
    std::filesystem::create_directory(Fichier());
    ReglagesFin reglages;
    reglages.Position = PositionFenetre{};
    EXPECT_FALSE(EcrireReglages(reglages));
    // Once the folder is out of the way the same settings are written, so the failure above came
    // from the obstacle and not from the values.
    std::filesystem::remove(Fichier());
    EXPECT_TRUE(EcrireReglages(reglages));
    EXPECT_EQ(LirePositionFenetre(), PositionFenetre{});
}

// Quitting on a full disk: no key is written and the old file stays whole,
// byte for byte; a file size limit (ulimit -f) the same.
TEST_F(Reglages, SurUnDisquePleinLAncienFichierResteEntier)
{
    // The 6000 semicolons take the file past one page of 4096 bytes. With one free page a new copy
    // can be started but not finished; with none it fails at once.
    const std::string ancien = "[FeuillePrincPosition]\r\nGauche=5\r\nHaut=6\r\nLargeur=640\r\nHauteur=480\r\n"
                               "[Grille]\r\nTaille=1\r\nFichier=/grilles/a.QVK\r\n[Autre]\r\n"
                               + std::string(6000, ';') + "\r\n";
    ReglagesFin reglages;
    reglages.Position = PositionFenetre{1, 2, 700, 500};
    for (const std::size_t pagesLibres : {0u, 1u}) {
        const bool monte = DansUnPetitDisque(Dossier(), 64 * TaillePage, [&] {
            // The old file must be in place before the disk is filled, or there would be no room
            // for it.
            Ecrire(ancien);
            Remplir(Dossier(), pagesLibres);
            EXPECT_FALSE(EcrireReglages(reglages));
            EXPECT_EQ(Lire(), ancien);
            // Only the old file and the filler remain, so a failed save leaves no partial copy
            // behind.
            EXPECT_EQ(NomsDans(Dossier()), (std::vector<std::string>{"Lexivane 96.INI", "remplissage"}));
        });
        // False means that the small disk could not be mounted and the checks inside never ran, so
        // the test is skipped instead of passing.
        if (!monte)
            GTEST_SKIP() << "aucun tmpfs ne peut être monté ici (ni root, ni espace de noms utilisateur)";
    }
}

} // namespace lexivane::test
