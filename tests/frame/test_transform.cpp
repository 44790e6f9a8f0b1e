// The component: initial values, setters, hooking, end of loading, the
// window-geometry file and the non-client metrics.
#include "Formes.h"

#include "frame/Boutons.h"
#include "platform/core/DossierProgramme.h"
#include "platform/core/Profil.h"

#include <QTemporaryDir>

#include <filesystem>
#include <functional>

namespace lexivane::test {

namespace {

// Counts the frame repaints asked by the component (WM_NCPAINT 0, 0) and the
// background erases, in front of the component's own procedure.
struct Compteur {
    // Installed after PoserCadre in the tests that count, so the messages sent while the component
    // is being placed stay out of the totals.
    Enregistreur enregistreur;
    // Counts over the whole recorded list, which nothing here clears, so the result grows for as
    // long as the recorder is installed. A WM_NCPAINT carrying a non-zero parameter is passed
    // over.
    int Repeints() const
    {
        int n = 0;
        for (const auto& m : enregistreur.messages)
            if (m.numero == WM_NCPAINT && m.w == 0 && m.l == 0)
                ++n;
        return n;
    }
};

} // namespace

class Composant : public EcranEssai {
protected:
    // Each test writes the geometry file in a folder of its own, so that
    // tests run in parallel never share it.
    QTemporaryDir dossier;

    void SetUp() override
    {
        EcranEssai::SetUp();
        DefinirDossierProgramme(dossier.path().toStdString());
    }
    // Undoes the settings while the temporary folder still exists, since members are destroyed
    // only after TearDown. The main form is set back to null because a test may already have
    // deleted it, which would leave a dangling pointer.
    void TearDown() override
    {
        DefinirFormePrincipale(nullptr);
        DefinirDossierProgramme({});
        EcranEssai::TearDown();
    }
};

TEST_F(Composant, ValeursInitiales)
{
    QWidget forme;
    forme.resize(320, 240);
    // Built directly instead of through PoserCadre, so the values read below are those the
    // constructor leaves, with no setting applied on top.
    auto* cadre = new TTransForm(&forme);
    EXPECT_EQ(cadre->objectName(), QStringLiteral("TransForm1"));
    EXPECT_TRUE(cadre->Accroche());
    EXPECT_TRUE(cadre->GrandesPolices());
    EXPECT_EQ(cadre->BordExt(), BvRaised);
    EXPECT_EQ(cadre->BordInt(), BvRaised);
    EXPECT_FALSE(cadre->CoinsRedimension());
    EXPECT_EQ(cadre->ForcerCouleur(), clBtnFace);
    EXPECT_EQ(cadre->LigneBarreTitre(), BvLowered);
    EXPECT_EQ(cadre->Titre3D(), BvRaised);
    EXPECT_EQ(cadre->TitreAlign(), taLeftJustify);
    EXPECT_EQ(cadre->TitreFonte().Name, "Chicago");
    EXPECT_EQ(cadre->TitreFonte().Size(), 9);
    // Size and Height describe the same font: 9 points at 96 pixels per inch give 9 × 96 / 72 = 12
    // pixels, and the minus sign marks a character height rather than a cell height.
    EXPECT_EQ(cadre->TitreFonte().Height, -12);
    EXPECT_EQ(cadre->Boutons(), 0);
    EXPECT_FALSE(cadre->BoutonReduire());
    EXPECT_FALSE(cadre->BoutonToujoursVisible());
    EXPECT_TRUE(cadre->GrandeIcone());
    EXPECT_EQ(cadre->Motif(), 0);
    EXPECT_TRUE(cadre->BitmapFenetre().isNull());
    EXPECT_TRUE(cadre->BitmapCTexture().isNull());
    EXPECT_TRUE(cadre->AutoriserRedim());
    EXPECT_TRUE(cadre->AutoriserDeplac());
    EXPECT_FALSE(cadre->EnregistrerInfosW());
    EXPECT_FALSE(cadre->FeuilleTjsVisible());
    EXPECT_FALSE(cadre->FeuilleReduire());
    EXPECT_EQ(cadre->DernierBouton(), -2);
    // The height the form had when the component was created, here the 240 passed to resize above.
    // Resizing after construction would not test the same thing.
    EXPECT_EQ(cadre->HauteurSauvee(), 240);
    EXPECT_EQ(cadre->LargeurBord(), 4);
    EXPECT_EQ(cadre->HauteurBord(), 4);
    EXPECT_EQ(cadre->HauteurTitre(), 19);
    EXPECT_EQ(cadre->HauteurMenu(), 19);
    EXPECT_EQ(cadre->CouleurFond(), QColor(192, 192, 192));
    EXPECT_EQ(cadre->CouleurClaire(), QColor(255, 255, 255));
    EXPECT_EQ(cadre->CouleurOmbre(), QColor(128, 128, 128));
}

TEST_F(Composant, LesReglagesRepeignentSeulementQuandIlsChangent)
{
    // One setter call and the number of frame repaints it must cause. Each row runs on a fresh
    // form, so a row's count depends on the initial values and not on the rows before it.
    struct Cas {
        const char* nom;
        std::function<void(TTransForm&)> regler;
        int repeints;
    };
    // The image and the font are captured by reference in the table's lambdas, so both must
    // outlive the loop that calls them.
    QImage image(8, 8, QImage::Format_RGB32);
    const TFont police = PoliceChicago(14, clBlack);
    // The "égal" rows pass the value the component already has (BvRaised, 0) and "TitreFonte
    // sienne" passes its own font back, so they expect 0. BitmapCTexture and AutoriserRedim also
    // expect 0 although the value does change: these two setters ask for no frame repaint.
    const Cas cas[] = {
        {"BordExt", [](TTransForm& c) { c.SetBordExt(BvLowered); }, 1},
        {"BordExt égal", [](TTransForm& c) { c.SetBordExt(BvRaised); }, 0},
        {"BordInt", [](TTransForm& c) { c.SetBordInt(BvNone); }, 1},
        {"CoinsRedimension", [](TTransForm& c) { c.SetCoinsRedimension(true); }, 1},
        {"ForcerCouleur", [](TTransForm& c) { c.SetForcerCouleur(clSilver); }, 1},
        {"LigneBarreTitre", [](TTransForm& c) { c.SetLigneBarreTitre(BvRaised); }, 1},
        {"Titre3D", [](TTransForm& c) { c.SetTitre3D(BvNone); }, 1},
        {"TitreAlign", [](TTransForm& c) { c.SetTitreAlign(taCenter); }, 1},
        {"TitreFonte", [&](TTransForm& c) { c.SetTitreFonte(police); }, 1},
        {"TitreFonte sienne", [](TTransForm& c) { c.SetTitreFonte(c.TitreFonte()); }, 0},
        {"Boutons", [](TTransForm& c) { c.SetBoutons(biSystemMenu); }, 1},
        {"BoutonReduire", [](TTransForm& c) { c.SetBoutonReduire(true); }, 1},
        {"BoutonToujoursVisible", [](TTransForm& c) { c.SetBoutonToujoursVisible(true); }, 1},
        {"GrandeIcone", [](TTransForm& c) { c.SetGrandeIcone(false); }, 1},
        {"Motif", [](TTransForm& c) { c.SetMotif(64); }, 1},
        {"Motif égal", [](TTransForm& c) { c.SetMotif(0); }, 0},
        {"BitmapCTexture", [&](TTransForm& c) { c.SetBitmapCTexture(&image); }, 0},
        {"AutoriserRedim", [](TTransForm& c) { c.SetAutoriserRedim(false); }, 0},
        {"FeuilleTjsVisible", [](TTransForm& c) { c.SetFeuilleTjsVisible(true); }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Declared before the form so that it is destroyed after it: the form's destruction still
        // sends messages through the installed recorder.
        Compteur compteur;
        QWidget forme;
        forme.resize(300, 200);
        TTransForm* cadre = PoserCadre(&forme, {});
        compteur.enregistreur.Installer(Fenetre::De(&forme));
        c.regler(*cadre);
        EXPECT_EQ(compteur.Repeints(), c.repeints);
    }
}

TEST_F(Composant, GrandeIconeEtBitmapFenetreEffacentLeFond)
{
    Compteur compteur;
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {});
    compteur.enregistreur.Installer(Fenetre::De(&forme));
    cadre->SetGrandeIcone(false);
    // Counts the background erase, which comes in addition to the frame repaint checked for the
    // same setter in the table above.
    EXPECT_EQ(compteur.enregistreur.Compte(WM_ERASEBKGND), 1);
    QImage image(10, 10, QImage::Format_RGB32);
    cadre->SetBitmapFenetre(&image);
    cadre->SetBitmapFenetre(&image);
    // The count is cumulative: 1 from SetGrandeIcone plus 2 from the bitmap calls. Giving the same
    // image twice erases twice, so this setter, unlike SetBordExt, does not skip an equal value.
    EXPECT_EQ(compteur.enregistreur.Compte(WM_ERASEBKGND), 3);
    EXPECT_EQ(cadre->BitmapFenetre().size(), QSize(10, 10));
    cadre->SetBitmapFenetre(nullptr);
    EXPECT_TRUE(cadre->BitmapFenetre().isNull());
}

TEST_F(Composant, CouleursDuCadre)
{
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {.ForcerCouleur = clSilver});
    EXPECT_EQ(cadre->CouleurFond(), QColor(192, 192, 192));
    EXPECT_EQ(cadre->CouleurClaire(), QColor(255, 255, 255));
    // With silver forced the shadow is black, whereas the default clBtnFace gives (128, 128, 128)
    // for the same grey background.
    EXPECT_EQ(cadre->CouleurOmbre(), QColor(0, 0, 0));

    QWidget autre;
    autre.resize(300, 200);
    TTransForm* systeme = PoserCadre(&autre, {});
    // Changed after both components are in place: the one left on clBtnFace must follow the system
    // at once, while the one forced to silver must keep its colour.
    DefinirCouleurSysteme(COLOR_BTNFACE, QColor(200, 180, 160));
    EXPECT_EQ(systeme->CouleurFond(), QColor(200, 180, 160));
    EXPECT_EQ(cadre->CouleurFond(), QColor(192, 192, 192));
    // A system colour given as the forced colour is read from the system.
    cadre->SetForcerCouleur(clAppWorkSpace);
    EXPECT_EQ(cadre->CouleurFond(), QColor(128, 128, 128));
}

TEST_F(Composant, TrouveParSonNomSansEgardALaCasse)
{
    QWidget forme;
    TTransForm* cadre = PoserCadre(&forme, {});
    EXPECT_EQ(TrouverCadre(&forme), cadre);
    cadre->setObjectName(QStringLiteral("TRANSFORM1"));
    EXPECT_EQ(TrouverCadre(&forme), cadre);
    cadre->setObjectName(QStringLiteral("TransForm2"));
    // The component is still on the form, but the lookup goes by the name TransForm1, so renaming
    // it is enough to make it unfindable.
    EXPECT_EQ(TrouverCadre(&forme), nullptr);
}

TEST_F(Composant, DetruitSurUneFormeVivanteIlRendLaMain)
{
    Enregistreur avant;
    QWidget forme;
    forme.resize(300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    // Installed before the component is placed, so this recorder sits behind the component's
    // procedure and stands for whatever handled the window earlier.
    avant.Installer(fenetre);
    TTransForm* cadre = PoserCadre(&forme, {});
    // Drops what was recorded during placement, so the single WM_NCPAINT expected below can only
    // come from the deletion.
    avant.messages.clear();
    delete cadre;
    // The previous procedure is back and was asked to draw its frame.
    EXPECT_EQ(avant.Compte(WM_NCPAINT), 1);
    EXPECT_EQ(avant.Compte(WM_DESTROY), 0);
    // Low word the hit-test code, high word the mouse message, as WM_SETCURSOR packs them. With
    // the component gone, the message must arrive at the earlier recorder.
    fenetre->Envoyer(WM_SETCURSOR, 0, FaireParamL(HTLEFT, WM_MOUSEMOVE));
    EXPECT_EQ(avant.Compte(WM_SETCURSOR), 1);
}

TEST_F(Composant, WM_DESTROYEnregistreEtDecroche)
{
    Enregistreur avant;
    // Allocated on the heap so that the test chooses when the form dies and can read the file
    // afterwards.
    auto* forme = new QWidget;
    forme->setWindowTitle(QStringLiteral("Fenêtre d'essai"));
    forme->setGeometry(120, 80, 300, 200);
    Fenetre* fenetre = Fenetre::Attacher(forme);
    avant.Installer(fenetre);
    // Centring gives (800 - 300) / 2 = 250 and (600 - 200) / 2 = 200, replacing the position set
    // above.
    PoserCadre(forme, {.EnregistrerInfosW = true});
    // No file yet: the form came up centred on the 800 by 600 screen.
    EXPECT_EQ(forme->pos(), QPoint(250, 200));
    // Moves away from the centred position, so the values found in the file must be those held at
    // destruction, not at placement.
    forme->move(120, 80);
    delete forme;
    EXPECT_EQ(avant.Compte(WM_DESTROY), 1);
    const auto fichier = TTransForm::FichierInfos();
    // The section is the window title in code page 1252, where \xEA is the "ê"; a UTF-8 literal
    // would name another section.
    const std::string section = "Fen\xEAtre d'essai";
    EXPECT_EQ(LireChaineProfil(fichier, section, "PosX", ""), "120");
    EXPECT_EQ(LireChaineProfil(fichier, section, "PosY", ""), "80");
    EXPECT_EQ(LireChaineProfil(fichier, section, "DimL", ""), "300");
    EXPECT_EQ(LireChaineProfil(fichier, section, "DimH", ""), "200");
    EXPECT_EQ(LireChaineProfil(fichier, section, "Etat", ""), "0");
    // The Application section belongs to the main form alone, and no main form is defined in this
    // test.
    EXPECT_EQ(LireChaineProfil(fichier, "Application", "Nom", ""), "");
}

TEST_F(Composant, LaFormePrincipaleEcritLaSectionApplication)
{
    auto* forme = new FormePrincipaleEssai;
    DefinirFormePrincipale(forme);
    PoserCadre(forme, {.AutoriserRedim = false, .EnregistrerInfosW = true});
    Fenetre::De(forme)->DefinirEtat(EtatFenetre::Maximise);
    // Deletion is deferred until Traiter runs the pending events, so the file must not be read
    // before that call.
    forme->deleteLater();
    Traiter();
    const auto fichier = TTransForm::FichierInfos();
    // The value is the title with a further dot appended. The title already ends in one, hence the
    // two dots, and the executable path gets one as well.
    EXPECT_EQ(LireChaineProfil(fichier, "Application", "Nom", ""), "Lexivane 96 v.1.03..");
    EXPECT_EQ(LireChaineProfil(fichier, "Application", "Executable", ""),
              CheminExecutable().string() + ".");
    EXPECT_EQ(LireChaineProfil(fichier, "Application", "Brevanic Software", ""),
              TTransForm::IdentificationBrevanic);
    EXPECT_FALSE(LireChaineProfil(fichier, "Application", "Derni\xE8re Utilisation", "").empty());
    EXPECT_EQ(LireChaineProfil(fichier, "Lexivane 96 v.1.03.", "Etat", ""), "2");
    // Without resizing, no size is written.
    EXPECT_EQ(LireChaineProfil(fichier, "Lexivane 96 v.1.03.", "DimL", "absent"), "absent");
    EXPECT_EQ(LireChaineProfil(fichier, "Lexivane 96 v.1.03.", "DimH", "absent"), "absent");
}

TEST_F(Composant, LectureDesInfosDeFenetre)
{
    const auto fichier = TTransForm::FichierInfos();
    // A PosX of "0" or one that is not a number means centring, with the size from the file: (800
    // - 500) / 2 = 150 and (600 - 350) / 2 = 125. Without resizing, the form keeps its own 300 by
    // 200. Maximised, the 4-pixel border overhangs each side, so 800 + 8 = 808 and 600 + 8 = 608
    // from (-4, -4).
    struct Cas {
        const char* nom;
        const char* posX;
        const char* posY;
        bool redim;
        const char* etat;
        QRect attendu;
        EtatFenetre etatAttendu;
    };
    // The screen is 800 by 600.
    const Cas cas[] = {
        {"position et taille", "30", "40", true, "0", QRect(30, 40, 500, 350), EtatFenetre::Normal},
        {"x = 0 : centrée", "0", "40", true, "", QRect(150, 125, 500, 350), EtatFenetre::Normal},
        {"clé non numérique", "x12", "40", true, "", QRect(150, 125, 500, 350), EtatFenetre::Normal},
        {"sans redimension", "30", "40", false, "0", QRect(30, 40, 300, 200), EtatFenetre::Normal},
        {"agrandie", "30", "40", true, "2", QRect(-4, -4, 808, 608), EtatFenetre::Maximise},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Etat is written only when the row gives one, so a file left by the previous row could
        // otherwise pass its state on to this one.
        std::filesystem::remove(fichier);
        EcrireChaineProfil(fichier, "Essai", "PosX", c.posX);
        EcrireChaineProfil(fichier, "Essai", "PosY", c.posY);
        EcrireChaineProfil(fichier, "Essai", "DimL", "500");
        EcrireChaineProfil(fichier, "Essai", "DimH", "350");
        if (*c.etat != '\0')
            EcrireChaineProfil(fichier, "Essai", "Etat", c.etat);
        QWidget forme;
        forme.setWindowTitle(QStringLiteral("Essai"));
        // Differs from every expected rectangle, so a form left untouched would fail.
        forme.setGeometry(10, 10, 300, 200);
        PoserCadre(&forme, {.AutoriserRedim = c.redim, .EnregistrerInfosW = true});
        EXPECT_EQ(Fenetre::De(&forme)->Limites(), c.attendu);
        EXPECT_EQ(Fenetre::De(&forme)->Etat(), c.etatAttendu);
    }
    // "Etat" = 0 leaves a form maximised before.
    std::filesystem::remove(fichier);
    EcrireChaineProfil(fichier, "Essai", "Etat", "0");
    QWidget forme;
    forme.setWindowTitle(QStringLiteral("Essai"));
    // Maximised before the component reads the file: the stored 0 must not bring the window back
    // to normal.
    Fenetre::Attacher(&forme)->DefinirEtat(EtatFenetre::Maximise);
    PoserCadre(&forme, {.EnregistrerInfosW = true});
    EXPECT_TRUE(Fenetre::De(&forme)->Agrandie());
}

TEST_F(Composant, FinDeChargementSelonLesPixelsParPouce)
{
    struct Cas {
        int ppp;
        int titre;
        QSize attendue;
        int taille;
    };
    // A caption taller than 19 adds its excess to the height, 300 + 26 - 19 = 307, but a shorter
    // one of 16 takes nothing away. At 120 pixels per inch the width becomes 1.25 × 400 = 500 and
    // the font 9 × 1.25 = 11.25, kept as 11.
    const Cas cas[] = {
        {96, 19, QSize(400, 300), 9},
        {96, 16, QSize(400, 300), 9},
        {96, 26, QSize(400, 307), 9},
        // 1.25 × 300 + 19 - 22.5 - 1.25 = 370.25.
        {120, 19, QSize(500, 370), 11},
    };
    for (const Cas& c : cas) {
        // Gives each row a distinct number in a failure message, such as 9626 for 96 pixels per
        // inch and a caption of 26.
        SCOPED_TRACE(c.ppp * 100 + c.titre);
        // Both values are set before PoserCadre, which ends the loading and so makes the size
        // adjustment being checked.
        DefinirPixelsParPouce(c.ppp);
        DefinirMetriqueSysteme(SM_CYCAPTION, c.titre);
        QWidget forme;
        forme.resize(400, 300);
        // The component's own title font: "Chicago", size 9.
        TTransForm* cadre = PoserCadre(&forme, {});
        EXPECT_EQ(forme.size(), c.attendue);
        EXPECT_EQ(cadre->TitreFonte().Size(), c.taille);
    }
    // The loop leaves 120 pixels per inch in force from its last row.
    DefinirPixelsParPouce(96);
    DefinirMetriqueSysteme(SM_CYCAPTION, 19);
    QWidget forme;
    forme.resize(400, 300);
    PoserCadre(&forme, {.GrandesPolices = false});
    EXPECT_EQ(forme.size(), QSize(400, 300));
}

TEST_F(Composant, ReduireSansBoutonNeChangeQueLeDrapeau)
{
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {});
    cadre->SetFeuilleReduire(true);
    EXPECT_TRUE(cadre->FeuilleReduire());
    EXPECT_EQ(forme.height(), 200);
    cadre->SetFeuilleTjsVisible(true);
    // Neither flag acts on the window without its button: the height stays at 200 and the form is
    // not put on top.
    EXPECT_FALSE(Fenetre::De(&forme)->ToujoursDessus());
}

TEST_F(Composant, NouvellesMetriquesDuCadre)
{
    FormePrincipaleEssai forme;
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    // Changed after placement: the title, button and client zones below must follow without the
    // component being created again.
    DefinirMetriqueSysteme(SM_CYCAPTION, 24);
    EXPECT_EQ(cadre->HauteurTitre(), 24);
    EXPECT_EQ(cadre->ZoneTitre().Bottom, 4 + 24);
    // The button is as wide as the caption is high, so it starts 24 pixels plus the 4-pixel border
    // in from the right edge.
    EXPECT_EQ(cadre->Bouton(1)->Zone.Left, forme.width() - 24 - 4);
    // Border, caption and menu bar stacked: 4 + 24 + 19 = 47.
    EXPECT_EQ(Fenetre::De(&forme)->RectangleClient().top(), 4 + 24 + 19);
    // The scroll-bar sizes are taken at creation only.
    RetablirMetriquesSysteme();
    // Sets the 800 by 600 test screen again after the metrics have been restored.
    DefinirMetriqueSysteme(SM_CXSCREEN, 800);
    DefinirMetriqueSysteme(SM_CYSCREEN, 600);
    EXPECT_EQ(cadre->HauteurTitre(), 19);
}

} // namespace lexivane::test
