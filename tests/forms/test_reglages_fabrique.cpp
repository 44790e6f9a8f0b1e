// The maker form's choices kept in the settings file: those the form was
// closed with come back when it opens again, also to a fresh reader of the
// file; the rest of the file stays; a stored value that is no number or out
// of range gives the default or the nearest allowed; a file that cannot be
// written leaves the form closing as usual.
#include "forms/Fabrique.h"
#include "forms/ReglagesFabrique.h"
#include "platform/controles/CaseACocher.h"
#include "platform/controles/Memo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lexivane {
namespace {

class ReglagesFabriqueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }

    void Ecrire(const std::string& texte) const { std::ofstream(fichier, std::ios::binary) << texte; }
    std::string Lire() const
    {
        std::ifstream f(fichier, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // What the form shows, as the choices it would store.
    static ChoixFabrique Montre(const TFFabrique& forme)
    {
        ChoixFabrique choix;
        choix.Niveau = forme.Niveaux[0]->isChecked() ? 1 : forme.Niveaux[1]->isChecked() ? 2 : 3;
        choix.Automatique = forme.Automatique->isChecked();
        choix.Lignes = forme.Lignes->value();
        choix.Colonnes = forme.Colonnes->value();
        choix.Choisir = forme.Choisir->isChecked();
        return choix;
    }

    QTemporaryDir dossier;
    const std::filesystem::path fichier = std::filesystem::path(dossier.path().toStdString()) / "Lexivane 96.INI";
};

TEST_F(ReglagesFabriqueTest, LesChoixReviennentALaReouverture)
{
    const std::string autres = "[Grille]\r\nTaille=1\r\nFichier=/grilles/ZOO.QVK\r\n";
    Ecrire(autres);
    const ReglagesFabrique reglages(fichier);
    {
        TFFabrique forme({"CHAT"}, reglages);
        forme.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
        EXPECT_EQ(Montre(forme), ChoixFabrique{});
        EXPECT_FALSE(forme.Lignes->isEnabled());
        forme.Niveaux[1]->setChecked(true);
        QTest::mouseClick(forme.Automatique, Qt::LeftButton, {}, QPoint(6, forme.Automatique->height() / 2));
        forme.Lignes->setValue(15);
        forme.Colonnes->setValue(20);
        forme.Choisir->setChecked(true);
        forme.Graine->setText(QStringLiteral("7"));
        QTest::mouseClick(forme.Annuler, Qt::LeftButton);
        EXPECT_FALSE(forme.isVisible());
    }
    const ChoixFabrique attendu{2, false, 15, 20, true};
    EXPECT_EQ(Lire(), autres
                          + "[Fabrique]\r\nNiveau=2\r\nTailleAutomatique=0\r\nLignes=15\r\nColonnes=20\r\n"
                            "ChoisirParmiLesMots=1\r\n");
    EXPECT_EQ(ReglagesFabrique(fichier).Lire(), attendu);

    // Opened again: the choices, the sides free; neither the seed nor the
    // words of the last use.
    TFFabrique forme({"LOUP"}, reglages);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    EXPECT_EQ(Montre(forme), attendu);
    EXPECT_TRUE(forme.Lignes->isEnabled());
    EXPECT_TRUE(forme.Colonnes->isEnabled());
    EXPECT_TRUE(forme.Graine->text().isEmpty());
    EXPECT_EQ(forme.Mots->Texte(), "LOUP");
    // Escape closes it too, and what it was closed with is kept.
    forme.Niveaux[0]->setChecked(true);
    QTest::keyClick(forme.Nom, Qt::Key_Escape);
    EXPECT_EQ(ReglagesFabrique(fichier).Lire().Niveau, 1);
}

TEST_F(ReglagesFabriqueTest, UneValeurIllisibleOuHorsBornesDonneLeDefautOuLaBorne)
{
    struct Cas {
        const char* cles;
        ChoixFabrique attendu;
    };
    const Cas cas[] = {
        {"Niveau=abc\r\nTailleAutomatique=oui\r\nLignes=\r\nColonnes=12x\r\nChoisirParmiLesMots=2\r\n",
         ChoixFabrique{}},
        {"Niveau=9\r\nTailleAutomatique=0\r\nLignes=999\r\nColonnes=-4\r\nChoisirParmiLesMots=1\r\n",
         ChoixFabrique{3, false, 50, 2, true}},
        {"niveau=0\r\nLIGNES=0x10\r\ncolonnes = 99999999999\r\n", ChoixFabrique{1, true, 16, 12, false}},
    };
    for (const Cas& c : cas) {
        Ecrire(std::string("[Fabrique]\r\n") + c.cles);
        EXPECT_EQ(ReglagesFabrique(fichier).Lire(), c.attendu) << c.cles;
        TFFabrique forme({"CHAT"}, ReglagesFabrique(fichier));
        EXPECT_EQ(Montre(forme), c.attendu) << c.cles;
    }
    // No file at all: the defaults.
    std::filesystem::remove(fichier);
    EXPECT_EQ(ReglagesFabrique(fichier).Lire(), ChoixFabrique{});
}

TEST_F(ReglagesFabriqueTest, UnFichierQuOnNePeutEcrireNeGenePas)
{
    // The settings folder's name is taken by a file: nothing can be written.
    const std::filesystem::path bloque = std::filesystem::path(dossier.path().toStdString()) / "config";
    std::ofstream(bloque, std::ios::binary) << "x";
    const ReglagesFabrique reglages(bloque / "lexivane96" / "Lexivane 96.INI");
    EXPECT_FALSE(reglages.Ecrire(ChoixFabrique{1, false, 5, 5, true}));
    TFFabrique forme({"CHAT"}, reglages);
    forme.show();
    forme.Niveaux[0]->setChecked(true);
    QTest::mouseClick(forme.Annuler, Qt::LeftButton);
    EXPECT_EQ(forme.result(), QDialog::Rejected);
    EXPECT_EQ(reglages.Lire(), ChoixFabrique{});

    // A folder missing on the way is made, as the user's configuration
    // folder is at the first settings written.
    const ReglagesFabrique neuf(std::filesystem::path(dossier.path().toStdString()) / "neuf" / "lexivane96"
                                / "x.INI");
    EXPECT_TRUE(neuf.Ecrire(ChoixFabrique{1, false, 5, 5, true}));
    EXPECT_EQ(neuf.Lire(), (ChoixFabrique{1, false, 5, 5, true}));
}

} // namespace
} // namespace lexivane
