// Layout of the caption buttons and of the free title area.
#include "Formes.h"

#include "frame/Boutons.h"

#include <typeinfo>

namespace lexivane::test {

namespace {

// Expected box in window coordinates, frame included: {4, 4, 14, 13} covers columns 4 to 17 and
// rows 4 to 16.
struct Boite {
    int gauche, haut, largeur, hauteur;
};

void VerifierBoite(const TBouton* bouton, const Boite& attendue)
{
    // A fatal assertion leaves this helper alone: it guards the reads below, but the calling test
    // carries on.
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->Zone.Left, attendue.gauche);
    EXPECT_EQ(bouton->Zone.Top, attendue.haut);
    EXPECT_EQ(bouton->Zone.Width, attendue.largeur);
    EXPECT_EQ(bouton->Zone.Height, attendue.hauteur);
}

} // namespace

using Disposition = EcranEssai;

TEST_F(Disposition, FenetrePrincipaleSurEcran800x600)
{
    FormePrincipaleEssai forme;
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    const int W = forme.width();
    ASSERT_EQ(W, 640);

    // DernierBouton is the index of the last button, so 3 means a row of four. This is asserted
    // first because the lines below dereference Bouton(0) to Bouton(3).
    ASSERT_EQ(cadre->DernierBouton(), 3);
    // typeid on the dereferenced pointer gives the exact class of the object, so a derived button
    // would not pass.
    EXPECT_EQ(typeid(*cadre->Bouton(0)), typeid(TBoutonFermer));
    EXPECT_EQ(typeid(*cadre->Bouton(1)), typeid(TBoutonMax));
    EXPECT_EQ(typeid(*cadre->Bouton(2)), typeid(TBoutonMin));
    EXPECT_EQ(typeid(*cadre->Bouton(3)), typeid(TBoutonReduire));
    VerifierBoite(cadre->Bouton(0), {4, 4, 14, 13});
    VerifierBoite(cadre->Bouton(1), {W - 23, 4, 14, 13});
    VerifierBoite(cadre->Bouton(2), {W - 45, 4, 14, 13});
    VerifierBoite(cadre->Bouton(3), {W - 69, 4, 14, 13});
    EXPECT_EQ(cadre->ZoneTitre(), (RectangleCadre{4, 4, W - 83, 23}));

    // The layout follows the width.
    forme.show();
    // DisposerBoutons is not called here: the resize alone moves the maximise button from 617 to
    // 477 and the end of the title area from 557 to 417.
    forme.resize(500, 300);
    VerifierBoite(cadre->Bouton(1), {500 - 23, 4, 14, 13});
    EXPECT_EQ(cadre->ZoneTitre(), (RectangleCadre{4, 4, 500 - 83, 23}));
}

TEST_F(Disposition, LaLargeurSuitLesProportionsDeLEcran)
{
    // Set before the frame is made, since the button width is derived from the screen's
    // proportions. At 800 × 600 the same formula gives 19 × 600 / 800 = 14.25, hence the 14 in the
    // other tests.
    DefinirMetriqueSysteme(SM_CXSCREEN, 1920);
    DefinirMetriqueSysteme(SM_CYSCREEN, 1080);
    FormePrincipaleEssai forme;
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    // 19 × 1080 / 1920 = 10.6875.
    EXPECT_EQ(cadre->Bouton(0)->Zone.Width, 11);
    EXPECT_EQ(cadre->Bouton(2)->Zone.Width, 11);
}

TEST_F(Disposition, RangeesParticulieres)
{
    struct Cas {
        const char* nom;
        TBorderIcons boutons;
        bool reduire;
        bool toujours;
        // -1 stands for an empty row; a row that waits to be rebuilt reports -2 instead.
        int dernier;
        RectangleCadre zone;
    };
    const int W = 640;
    const Cas cas[] = {
        {"aucun bouton", 0, false, false, -1, {4, 4, W - 5, 23}},
        {"menu système seul", biSystemMenu, false, false, 0, {4, 4, W - 6, 23}},
        // (0 × 1.5 + 0.5) × 14 = 7, + 5.
        {"réduction seule", 0, true, false, 0, {4, 4, W - 8, 23}},
        {"premier plan seul", 0, false, true, 0, {4, 4, W - 8, 23}},
        // (1 × 1.5) × 14 = 21, + 5.
        {"minimise et maximise", TBorderIcons(biMinimize | biMaximize), false, false, 1,
         {4, 4, W - 8 - 26, 23}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new form per case, so no button row is carried over from the previous settings.
        QWidget forme;
        forme.resize(W, 300);
        TTransForm* cadre = PoserCadre(&forme, {.Boutons = c.boutons,
                                                .BoutonReduire = c.reduire,
                                                .BoutonToujoursVisible = c.toujours});
        EXPECT_EQ(cadre->DernierBouton(), c.dernier);
        EXPECT_EQ(cadre->ZoneTitre(), c.zone);
    }
}

TEST_F(Disposition, SansMenuSystemeLeBoutonMinimiseADeuxiemePlaceOccupeR)
{
    QWidget forme;
    forme.resize(640, 300);
    TTransForm* cadre =
        PoserCadre(&forme, {.Boutons = TBorderIcons(biMinimize | biMaximize)});
    ASSERT_EQ(cadre->DernierBouton(), 1);
    // Without the close box the two buttons take indices 0 and 1, and both get the rightmost
    // place, 640 - 23 = 617. In the full row that place belongs to index 1, and index 2 is shifted
    // left to W - 45.
    VerifierBoite(cadre->Bouton(0), {640 - 23, 4, 14, 13});
    VerifierBoite(cadre->Bouton(1), {640 - 23, 4, 14, 13});
}

TEST_F(Disposition, ChangerBoutonsRepeintMaisNeReconstruitQuAuProchainPlacement)
{
    FormePrincipaleEssai forme;
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    // Kept for its address, which is compared at the end.
    const TBouton* avant = cadre->Bouton(1);
    // The reduce button is a separate setting and stays on, so the next row is the close box at 0
    // and the reduce button at 1.
    cadre->SetBoutons(biSystemMenu);
    EXPECT_EQ(cadre->DernierBouton(), -2);
    // Painting with the row not rebuilt skips nothing it should not.
    Fenetre::De(&forme)->Envoyer(WM_NCPAINT, 0, 0);
    cadre->DisposerBoutons();
    EXPECT_EQ(cadre->DernierBouton(), 1);
    EXPECT_EQ(typeid(*cadre->Bouton(1)), typeid(TBoutonReduire));
    EXPECT_NE(cadre->Bouton(1), avant);
}

TEST_F(Disposition, UnBoutonDUneAutreClasseNEstPasRepris)
{
    QWidget forme;
    forme.resize(640, 300);
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = biMaximize, .BoutonReduire = true});
    // Index 1 is filled both before and after the change, so the count alone would not reveal a
    // button kept from the old row; its class has to be checked.
    ASSERT_EQ(typeid(*cadre->Bouton(1)), typeid(TBoutonReduire));
    cadre->SetBoutonReduire(false);
    cadre->SetBoutonToujoursVisible(true);
    ASSERT_EQ(cadre->DernierBouton(), 1);
    EXPECT_EQ(typeid(*cadre->Bouton(1)), typeid(TBoutonTjsVis));
}

} // namespace lexivane::test
