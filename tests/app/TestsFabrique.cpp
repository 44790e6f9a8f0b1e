// "Fabriquer une grille...": the maker's form opened on the list in the
// editors; the grid made goes into the editors as a new, unsaved grid with
// its name, list and mystery word, shown unsolved and sound when searched;
// a refusal or a cancel leaves the editors as they were. A list loaded in the
// form comes through the program's file dialog; the form's choices go to
// the program's settings file.
#include "Banc.h"

#include "app/Reglages.h"
#include "forms/Fabrique.h"
#include "platform/controles/CaseACocher.h"
#include "platform/controles/Memo.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <fstream>

namespace lexivane::test {
namespace {

class Fabrique : public BancConteneur {
protected:
    // The form filled as a user would, sent, and waited for.
    void Remplir(TConteneur& c, const QString& nom, const QString& enigme, std::function<void(TFFabrique&)> reglages = {})
    {
        c.MontrerFabrique = [this, nom, enigme, reglages](TFFabrique& forme) {
            forme.show();
            listeVue = forme.Mots->Texte();
            Taper(forme.Nom, nom);
            Taper(forme.Enigme, enigme);
            if (reglages)
                reglages(forme);
            Cliquer(forme.Fabriquer);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !forme.EnCours(); }, 120000));
            QCoreApplication::processEvents();
            message = DepuisCp1252(forme.Message->Texte());
            return forme.result() == QDialog::Accepted;
        };
    }

    std::string listeVue;
    QString message;
};

TEST_F(Fabrique, LaGrilleFaiteVaDansLesEditeursEtSeResout)
{
    TConteneur& c = Ouvrir();
    Taper(c.TousMots, "CHAT\nCHIEN\nLAPIN\nOURS\nLION\nTIGRE\nZEBRE\nLOUP\nRENARD\nCHEVAL");
    Remplir(c, QStringLiteral("Le zoo"), QStringLiteral("FAUVE"));
    c.M_FabriquerGrille->trigger();

    EXPECT_EQ(listeVue, "CHAT\r\nCHIEN\r\nLAPIN\r\nOURS\r\nLION\r\nTIGRE\r\nZEBRE\r\nLOUP\r\nRENARD\r\nCHEVAL");
    EXPECT_TRUE(repondeur.Boites.empty());
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Le zoo"));
    EXPECT_EQ(Texte(c.Enigme), QStringLiteral("FAUVE"));
    const std::vector<std::string> cases = c.Cases->Lignes();
    ASSERT_FALSE(cases.empty());
    std::vector<std::string> mots = c.TousMots->Lignes();
    std::sort(mots.begin(), mots.end());
    EXPECT_EQ(mots, (std::vector<std::string>{"CHAT", "CHEVAL", "CHIEN", "LAPIN", "LION", "LOUP", "OURS", "RENARD",
                                              "TIGRE", "ZEBRE"}));
    // Shown unsolved at once, then searched whole: every word once, and the
    // letters left spell the mystery word.
    ASSERT_FALSE(c.Dessin.isNull());
    EXPECT_TRUE(LeModele().Emplacements.empty());
    Cliquer(c.Tout);
    EXPECT_TRUE(LeModele().MotsNonTrouves.empty());
    EXPECT_EQ(LeModele().Emplacements.size(), 10u);
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : FAUVE."));
}

TEST_F(Fabrique, UnRefusOuUnAbandonLaisseLesEditeurs)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "ABCD\nEFGH");
    Taper(c.TousMots, "RENARD\nCHEVAL");
    Remplir(c, QStringLiteral("Trop petite"), QStringLiteral("ZOO"), [](TFFabrique& forme) {
        forme.Automatique->setChecked(false);
        forme.Lignes->setValue(4);
        forme.Colonnes->setValue(4);
    });
    c.M_FabriquerGrille->trigger();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Mots trop longs pour une grille de 4 colonnes et 4 lignes : RENARD, CHEVAL")))
        << message.toStdString();
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("ABCD\r\nEFGH"));
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("RENARD\r\nCHEVAL"));

    c.MontrerFabrique = [](TFFabrique&) { return false; };
    c.M_FabriquerGrille->trigger();
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("ABCD\r\nEFGH"));
    EXPECT_TRUE(repondeur.Boites.empty());
}

TEST_F(Fabrique, LaListeVientDuDialogueEtLesChoixDesReglages)
{
    TConteneur& c = Ouvrir();
    Taper(c.TousMots, "RENARD");
    const std::filesystem::path liste = Dossier() / "ferme.txt";
    std::ofstream(liste, std::ios::binary) << "VACHE\r\nCOCHON\r\n";
    QStringList filtresVus;
    QString dossierVu;
    c.MontrerOuvrir = [&](QFileDialog& dialogue) {
        filtresVus = dialogue.nameFilters();
        dossierVu = dialogue.directory().absolutePath();
        dialogue.selectFile(QString::fromStdString(liste.string()));
        return true;
    };
    int niveauVu = 0;
    c.MontrerFabrique = [&](TFFabrique& forme) {
        forme.show();
        for (int i = 0; i < 3; ++i)
            if (forme.Niveaux[i]->isChecked())
                niveauVu = i + 1;
        Cliquer(forme.Charger);
        listeVue = forme.Mots->Texte();
        forme.Niveaux[0]->setChecked(true);
        forme.reject();
        return false;
    };
    c.M_FabriquerGrille->trigger();
    EXPECT_EQ(filtresVus, QStringList{QStringLiteral("Listes de mots (*.txt *.TXT)")});
    EXPECT_EQ(dossierVu, QDir::homePath());
    EXPECT_EQ(listeVue, "VACHE\r\nCOCHON");
    EXPECT_EQ(niveauVu, 3);
    // The dialog is the grids' again; the editors keep their list.
    EXPECT_FALSE(c.Ouvrir->nameFilters().contains(filtresVus.constFirst()));
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("RENARD"));
    EXPECT_EQ(ReglagesFabrique(FichierReglages()).Lire().Niveau, 1);

    // Next time: the level the form was closed with, the list's folder.
    c.M_FabriquerGrille->trigger();
    EXPECT_EQ(niveauVu, 1);
    EXPECT_EQ(dossierVu, QString::fromStdString(Dossier().string()));
}

} // namespace
} // namespace lexivane::test
