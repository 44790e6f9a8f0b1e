// "Importer une image de grille...": a picture chosen, read, corrected in
// the import form and put in the editors as a new grid, shown unsolved and
// ready to be searched; a picture without a grid changes nothing.
#include "Banc.h"

#include "forms/GrilleImportee.h"
#include "forms/Importation.h"

#include "support/PageImprimee.h"

namespace lexivane::test {
namespace {

QString DessinerPage(const QString& dossier)
{
    const QString chemin = dossier + QStringLiteral("/Animaux du zoo.png");
    EXPECT_TRUE(essai::DessinerPage(chemin));
    return chemin;
}

class Importation : public BancConteneur {
protected:
    void Choisir(TConteneur& c, const QString& fichier)
    {
        c.MontrerOuvrir = [fichier](QFileDialog& dialogue) {
            dialogue.selectFile(fichier);
            return true;
        };
    }
};

TEST_F(Importation, LaGrilleLueEtCorrigeeVaDansLesEditeurs)
{
    TConteneur& c = Ouvrir();
    Choisir(c, DessinerPage(dossier.path()));
    std::vector<std::string> acceptees;
    int lignes = 0;
    c.MontrerImportation = [&](TFImportation& forme) {
        lignes = forme.Lettres->Lignes();
        forme.show();
        // The user corrects the last cell of the first row.
        QTest::mouseClick(forme.Lettres, Qt::LeftButton, {}, forme.Lettres->BoiteCase(0, 5).center());
        QTest::keyClick(forme.Lettres, Qt::Key_Q);
        acceptees = forme.Rangees();
        return true;
    };
    c.M_ImporterImage->trigger();

    ASSERT_EQ(lignes, 6);
    EXPECT_TRUE(repondeur.Boites.empty());
    ASSERT_EQ(acceptees.size(), 6u);
    EXPECT_EQ(acceptees[0].back(), 'Q');
    EXPECT_EQ(c.Cases->Lignes(), acceptees);
    EXPECT_EQ(c.TousMots->Lignes(), essai::MotsPage);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Animaux du zoo"));
    EXPECT_TRUE(Texte(c.Enigme).isEmpty());
    // Shown unsolved at once, and ready to be searched.
    ASSERT_FALSE(c.Dessin.isNull());
    c.ToutClick();
    EXPECT_EQ(LeModele().NbMots, 6);
    EXPECT_GT(LeModele().Marques[1][1], 0);
}

TEST_F(Importation, AnnulerOuUneImageSansGrilleNeChangeRien)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "ABC");
    Taper(c.TousMots, "AB");

    Choisir(c, DessinerPage(dossier.path()));
    c.MontrerImportation = [](TFImportation&) { return false; };
    c.M_ImporterImage->trigger();
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("ABC"));

    QImage blanche(400, 300, QImage::Format_RGB32);
    blanche.fill(Qt::white);
    const QString vide = dossier.filePath(QStringLiteral("blanche.png"));
    ASSERT_TRUE(blanche.save(vide));
    Choisir(c, vide);
    bool formeMontree = false;
    c.MontrerImportation = [&](TFImportation&) { return formeMontree = true; };
    c.M_ImporterImage->trigger();
    EXPECT_FALSE(formeMontree);
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte,
              QStringLiteral("Aucune grille de lettres n'a été trouvée dans l'image « blanche.png »."));
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("ABC"));
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("AB"));
    // The grid dialog keeps its own filter.
    EXPECT_EQ(c.Ouvrir->nameFilters(), QStringList{QStringLiteral("Grilles (*.QVT)")});
}

} // namespace
} // namespace lexivane::test
