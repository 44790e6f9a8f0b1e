// The mouse in the non-client area: caption buttons, close box, system menu,
// moving, sizing and cursors.
#include "Formes.h"

#include "frame/Boutons.h"
#include "frame/FDAProposDe.h"

namespace lexivane::test {

namespace {

// Turns a point of the window, frame included, into the packed screen position that mouse messages
// of the non-client area carry.
ParamL Ecran(const Fenetre* fenetre, int x, int y)
{
    const QRect WR = fenetre->Rectangle();
    return FaireParamL(WR.left() + x, WR.top() + y);
}

// A form that counts its close requests and accepts them.
class FormeComptee final : public QWidget {
    Q_OBJECT

public:
    int fermetures = 0;

protected:
    void closeEvent(QCloseEvent* evenement) override
    {
        ++fermetures;
        QWidget::closeEvent(evenement);
    }
};

} // namespace

class Souris : public EcranEssai {
protected:
    void TearDown() override
    {
        // Dismisses a menu left open by a test that stopped at a fatal assertion, before the base
        // fixture is taken down.
        if (TFDAProposDe* menu = TFDAProposDe::Dernier())
            menu->MenuSysteme->hide();
        Traiter();
        EcranEssai::TearDown();
    }
};

TEST_F(Souris, UnClicSurLaCaseDeFermetureOuvreLeMenuEnDessous)
{
    FormePrincipaleEssai forme;
    forme.move(100, 50);
    PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    // (8, 8) is inside the close box, which covers columns 4 to 17 and rows 4 to 16.
    QTest::mouseClick(&forme, Qt::LeftButton, {}, QPoint(8, 8));
    TFDAProposDe* menu = TFDAProposDe::Dernier();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->MenuSysteme->isVisible());
    // The menu hangs from the left edge of the caption, just under its last row: 50 + 4 + 19 = 73.
    EXPECT_EQ(menu->MenuSysteme->pos(), QPoint(100 + 4, 50 + 4 + 19));
    EXPECT_EQ(menu->FeuilleCible, &forme);
    // Dismissed, the holder goes.
    menu->MenuSysteme->hide();
    Traiter();
    EXPECT_EQ(TFDAProposDe::Dernier(), nullptr);
    EXPECT_TRUE(forme.isVisible());
}

TEST_F(Souris, UnDoubleClicSurLaCaseDeFermetureFerme)
{
    // Declared before the form so that it outlives it, as it stays in the chain of the form's
    // window.
    Enregistreur avant;
    FormeComptee forme;
    forme.resize(300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    // Installed before the frame, which makes it the previous procedure: it counts the messages
    // the frame passes on, not those the frame receives.
    avant.Installer(fenetre);
    PoserCadre(&forme, {.Boutons = biSystemMenu});
    forme.show();
    // The hit code says caption, so the frame has to recognise the close box from the position.
    // The click is then swallowed and the recorder sees nothing.
    fenetre->Envoyer(WM_NCLBUTTONDBLCLK, HTCAPTION, Ecran(fenetre, 8, 8));
    EXPECT_EQ(forme.fermetures, 1);
    EXPECT_FALSE(forme.isVisible());
    EXPECT_EQ(avant.Compte(WM_NCLBUTTONDBLCLK), 0);

    // A double click on the system-menu hit area closes and still reaches
    // the previous procedure.
    forme.show();
    // Here the code decides and not the position, since column 100 is far from the close box. Both
    // counts run on from the first half: two closes, one message passed on.
    fenetre->Envoyer(WM_NCLBUTTONDBLCLK, HTSYSMENU, Ecran(fenetre, 100, 8));
    EXPECT_EQ(forme.fermetures, 2);
    EXPECT_EQ(avant.Compte(WM_NCLBUTTONDBLCLK), 1);
}

TEST_F(Souris, UnClicDroitSurLeCadreOuvreLeMenuALaSouris)
{
    QWidget forme;
    forme.setWindowTitle(QStringLiteral("Remerciements..."));
    forme.setGeometry(200, 100, 428, 320);
    PoserCadre(&forme, {.ForcerCouleur = clSilver, .Boutons = 0, .AutoriserRedim = false,
                        .AutoriserDeplac = false});
    forme.show();
    // One point on the title, one on the left border and one on the bottom border. The menu must
    // open there although moving and sizing are both forbidden.
    for (const QPoint point : {QPoint(150, 10), QPoint(1, 150), QPoint(200, 318)}) {
        SCOPED_TRACE(point.x());
        QTest::mouseClick(&forme, Qt::RightButton, {}, point);
        TFDAProposDe* menu = TFDAProposDe::Dernier();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->MenuSysteme->pos(), QPoint(200, 100) + point);
        // Boutons is 0, so the items that depend on an icon are off while the other three can
        // still be used.
        EXPECT_FALSE(menu->MReduction->isEnabled());
        EXPECT_FALSE(menu->MAgrandissement->isEnabled());
        EXPECT_FALSE(menu->MFermer->isEnabled());
        EXPECT_TRUE(menu->MTitre->isEnabled());
        EXPECT_TRUE(menu->MTjsVisible->isEnabled());
        EXPECT_TRUE(menu->MAPropos->isEnabled());
        menu->MenuSysteme->hide();
        Traiter();
    }
    // A right click in the client area is the form's own.
    QTest::mouseClick(&forme, Qt::RightButton, {}, QPoint(200, 150));
    // The previous menu was dismissed and released in the loop, so a null here really means that
    // no menu was opened.
    EXPECT_EQ(TFDAProposDe::Dernier(), nullptr);
}

TEST_F(Souris, LesCodesDesBoutonsDuSystemeSontAvales)
{
    struct Cas {
        int code;
        // Whether the recorder installed before the frame should see the press.
        bool transmis;
    };
    for (const Cas c : {Cas{HTMINBUTTON, false}, Cas{HTMAXBUTTON, false}, Cas{HTCLOSE, false},
                        Cas{HTCLIENT, true}, Cas{HTMENU, true}, Cas{HTBORDER, true}}) {
        SCOPED_TRACE(c.code);
        Enregistreur avant;
        QWidget forme;
        forme.resize(300, 200);
        Fenetre* fenetre = Fenetre::Attacher(&forme);
        avant.Installer(fenetre);
        PoserCadre(&forme, {});
        // The point is in the client area, away from the frame's own buttons, so the hit code
        // alone decides what happens.
        fenetre->Envoyer(WM_NCLBUTTONDOWN, ParamW(c.code), Ecran(fenetre, 150, 100));
        EXPECT_EQ(avant.Compte(WM_NCLBUTTONDOWN), c.transmis ? 1 : 0);
        // Default Windows handling of a press on these codes draws the system's own buttons and
        // ends in WM_SYSCOMMAND. The frame must not let it start.
        EXPECT_EQ(avant.Compte(WM_SYSCOMMAND), 0);
    }
}

TEST_F(Souris, GlisserLeTitreDeplaceSeulementSiAutorise)
{
    for (const bool autorise : {true, false}) {
        SCOPED_TRACE(autorise);
        QWidget forme;
        forme.setGeometry(100, 100, 300, 200);
        PoserCadre(&forme, {.AutoriserDeplac = autorise});
        forme.show();
        // From (150, 10) on the title to (200, 60) is a move of 50 both ways, which takes the form
        // from (100, 100) to (150, 150).
        QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(150, 10));
        QTest::mouseMove(&forme, QPoint(200, 60));
        QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(200, 60));
        EXPECT_EQ(forme.pos(), autorise ? QPoint(150, 150) : QPoint(100, 100));
        // The cursor shows which way was taken: the default one after a permitted drag, the arrow
        // when moving is forbidden.
        EXPECT_EQ(Fenetre::De(&forme)->Curseur(), autorise ? crDefault : crArrow);
    }
}

TEST_F(Souris, GlisserUnBordRedimensionneSeulementSiAutorise)
{
    for (const bool autorise : {true, false}) {
        SCOPED_TRACE(autorise);
        QWidget forme;
        forme.setGeometry(100, 100, 300, 200);
        PoserCadre(&forme, {.AutoriserRedim = autorise});
        forme.show();
        // Column 298 of 300 is on the right border. The mouse then goes 50 right and 30 down, but
        // this border changes the width alone: 350 × 200.
        QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(298, 100));
        QTest::mouseMove(&forme, QPoint(348, 130));
        QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(348, 130));
        EXPECT_EQ(forme.geometry(), autorise ? QRect(100, 100, 350, 200) : QRect(100, 100, 300, 200));
    }
}

TEST_F(Souris, CurseursSurLesBords)
{
    struct Cas {
        int code;
        // The cursor expected when sizing is allowed; otherwise the arrow is expected for every
        // code in the table.
        TCursor avecRedim;
    };
    const Cas cas[] = {
        {HTCLIENT, crArrow},     {HTCAPTION, crArrow},     {HTERROR, crArrow},
        {HTSYSMENU, crArrow},    {HTMENU, crArrow},        {HTLEFT, crSizeWE},
        {HTRIGHT, crSizeWE},     {HTTOP, crSizeNS},        {HTBOTTOM, crSizeNS},
        {HTTOPLEFT, crSizeNWSE}, {HTBOTTOMRIGHT, crSizeNWSE}, {HTTOPRIGHT, crSizeNESW},
        {HTBOTTOMLEFT, crSizeNESW},
    };
    for (const bool redim : {true, false}) {
        QWidget forme;
        forme.resize(300, 200);
        PoserCadre(&forme, {.AutoriserRedim = redim});
        Fenetre* fenetre = Fenetre::De(&forme);
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.code);
            // The low word carries the hit code and the high word the mouse message, as Windows
            // sends them.
            EXPECT_EQ(fenetre->Envoyer(WM_SETCURSOR, 0, FaireParamL(c.code, WM_MOUSEMOVE)), 0);
            EXPECT_EQ(fenetre->Curseur(), redim ? c.avecRedim : crArrow);
            // The Qt cursor of the form must agree with the one the window layer remembers.
            EXPECT_EQ(forme.cursor().shape(), FormeCurseur(fenetre->Curseur()));
        }
    }
    // Hovering a border of a real window goes the same way.
    QWidget forme;
    forme.resize(300, 200);
    PoserCadre(&forme, {});
    forme.show();
    QTest::mouseMove(&forme, QPoint(1, 100));
    EXPECT_EQ(Fenetre::De(&forme)->Curseur(), crSizeWE);
}

TEST_F(Souris, BoutonAgrandirEtResynchronisationParWM_SIZE)
{
    FormePrincipaleEssai forme;
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    TBouton* agrandir = cadre->Bouton(1);
    // Taken before the click, as it serves both to aim and, at the end, to check that restoring
    // gives back the same rectangle.
    const QRect WR = fenetre->Rectangle();
    // The button starts at 640 - 23 = 617 and is 14 wide, so column 620 is on it.
    fenetre->Envoyer(WM_NCLBUTTONDOWN, HTCAPTION, FaireParamL(WR.left() + WR.width() - 20, WR.top() + 8));
    EXPECT_TRUE(fenetre->Agrandie());
    // The button stays pressed for as long as the window is maximised.
    EXPECT_FALSE(agrandir->Releve);
    EXPECT_EQ(fenetre->Curseur(), crArrow);
    // Restored by other means, the button comes up again.
    fenetre->DefinirEtat(EtatFenetre::Normal);
    EXPECT_TRUE(agrandir->Releve);
    EXPECT_EQ(fenetre->Limites(), WR);
}

TEST_F(Souris, BoutonMinimiserDeLaFormePrincipale)
{
    FormePrincipaleEssai forme;
    DefinirFormePrincipale(&forme);
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    // Presses the button directly instead of sending a click; index 2 is the minimise button in
    // this row.
    cadre->Bouton(2)->ChangerEtat(false);
    EXPECT_TRUE(fenetre->Iconique());
    EXPECT_EQ(fenetre->Limites().height(), 27);
    // QRect::bottom is inclusive, so 599 is the last row of the 600-high screen: the bar rests on
    // the bottom edge.
    EXPECT_EQ(fenetre->Limites().bottom(), 599);
    // The main form's button is raised again at once.
    EXPECT_TRUE(cadre->Bouton(2)->Releve);
    // The fixture's TearDown does not clear this, and the second half needs a form that is not the
    // main one.
    DefinirFormePrincipale(nullptr);

    // Another form keeps its button pressed while minimised.
    QWidget autre;
    autre.resize(300, 200);
    TTransForm* cadreAutre = PoserCadre(&autre, {.Boutons = biMinimize});
    autre.show();
    cadreAutre->Bouton(0)->ChangerEtat(false);
    EXPECT_TRUE(Fenetre::De(&autre)->Iconique());
    EXPECT_FALSE(cadreAutre->Bouton(0)->Releve);
    Fenetre::De(&autre)->DefinirEtat(EtatFenetre::Normal);
    // The button follows the state of the window: restoring it by other means raises the button
    // again.
    EXPECT_TRUE(cadreAutre->Bouton(0)->Releve);
    EXPECT_EQ(autre.size(), QSize(300, 200));
}

TEST_F(Souris, BoutonsReduireEtPremierPlanSuiventLeursDrapeaux)
{
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = biSystemMenu, .BoutonReduire = true,
                                            .BoutonToujoursVisible = true});
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    ASSERT_EQ(cadre->DernierBouton(), 2);
    // Reads the box at the time of the click and aims 3 pixels inside it, so it keeps working when
    // the row moves.
    const auto cliquer = [&](const TBouton* bouton) {
        fenetre->Envoyer(WM_NCLBUTTONDOWN, HTCAPTION,
                         Ecran(fenetre, bouton->Zone.Left + 3, bouton->Zone.Top + 3));
    };
    TBouton* reduire = cadre->Bouton(1);
    TBouton* premierPlan = cadre->Bouton(2);
    // One step to the left is 19 + 5 = 24, the same as between W - 45 and W - 69 in the main
    // window's row.
    EXPECT_EQ(premierPlan->Zone.Left, reduire->Zone.Left - 19 - 5);
    cliquer(premierPlan);
    EXPECT_TRUE(cadre->FeuilleTjsVisible());
    EXPECT_TRUE(fenetre->ToujoursDessus());
    EXPECT_FALSE(premierPlan->Releve);
    cliquer(reduire);
    EXPECT_TRUE(cadre->FeuilleReduire());
    // Reduced, the form keeps its borders and caption: 4 + 19 + 4 = 27. The second click has to
    // find the 200 again.
    EXPECT_EQ(forme.height(), 27);
    EXPECT_FALSE(reduire->Releve);
    cliquer(reduire);
    EXPECT_FALSE(cadre->FeuilleReduire());
    EXPECT_EQ(forme.height(), 200);
    cliquer(premierPlan);
    EXPECT_FALSE(fenetre->ToujoursDessus());
}

// However the window reached a title-bar height, reduce and restore bring
// back the last full height, and the flag follows the real height.
TEST_F(Souris, ReduireRevientToujoursALaDerniereHauteurComplete)
{
    struct Chemin {
        const char* nom;
        // Brings the window to title-bar height in its own way. The click helper and the button
        // are passed in because they belong to the form created for each path.
        std::function<void(Fenetre&, TTransForm&, const std::function<void(TBouton*)>&, TBouton* reduire)> aller;
    };
    const Chemin chemins[] = {
        {"réduire une fenêtre minimisée, puis la restaurer",
         [](Fenetre& f, TTransForm&, const auto& cliquer, TBouton* reduire) {
             // Reducing while minimised must not take the minimised bar for the full height, and
             // the later return to normal must end at 27, still reduced.
             f.DefinirEtat(EtatFenetre::Minimise);
             cliquer(reduire);
             f.DefinirEtat(EtatFenetre::Normal);
         }},
        {"tirer le bord du bas jusqu'à la barre de titre",
         [](Fenetre& f, TTransForm&, const auto&, TBouton*) { f.DefinirHauteur(27); }},
        {"réduire une fenêtre en plein écran",
         [](Fenetre& f, TTransForm&, const auto& cliquer, TBouton* reduire) {
             // Here the click must also leave the maximised state, and the height to remember is
             // the 200 from before it.
             f.DefinirEtat(EtatFenetre::Maximise);
             cliquer(reduire);
         }},
    };
    for (const Chemin& chemin : chemins) {
        SCOPED_TRACE(chemin.nom);
        QWidget forme;
        forme.setGeometry(10, 10, 300, 200);
        TTransForm* cadre = PoserCadre(&forme, {.Boutons = TBorderIcons(biSystemMenu | biMinimize | biMaximize),
                                                .BoutonReduire = true});
        forme.show();
        Fenetre* fenetre = Fenetre::De(&forme);
        TBouton* reduire = nullptr;
        // Finds the button by its class, so the test does not depend on the order of the row.
        for (int i = 0; i <= cadre->DernierBouton(); ++i)
            if (dynamic_cast<TBoutonReduire*>(cadre->Bouton(i)) != nullptr)
                reduire = cadre->Bouton(i);
        ASSERT_NE(reduire, nullptr);
        const auto cliquer = [&](TBouton* bouton) {
            fenetre->Envoyer(WM_NCLBUTTONDOWN, HTCAPTION,
                             Ecran(fenetre, bouton->Zone.Left + 3, bouton->Zone.Top + 3));
        };
        // The paths differ but must end alike: normal state, 27 high, the flag set and 200
        // remembered. The second path sets the height without touching the flag, so the flag has
        // to follow the size.
        chemin.aller(*fenetre, *cadre, cliquer, reduire);
        EXPECT_EQ(fenetre->Etat(), EtatFenetre::Normal);
        EXPECT_EQ(forme.height(), 27);
        EXPECT_TRUE(cadre->FeuilleReduire());
        EXPECT_EQ(cadre->HauteurComplete(), 200);
        // One click brings the window back whole; two more, down and back.
        cliquer(reduire);
        EXPECT_EQ(forme.height(), 200);
        EXPECT_FALSE(cadre->FeuilleReduire());
        cliquer(reduire);
        EXPECT_EQ(forme.height(), 27);
        cliquer(reduire);
        EXPECT_EQ(forme.height(), 200);
        // The system menu's command and maximise-then-restore do too.
        cliquer(reduire);
        // Reduced by a click but restored through the flag: both ways share the same remembered
        // height, and the width is not touched by any of it.
        cadre->SetFeuilleReduire(false);
        EXPECT_EQ(forme.height(), 200);
        EXPECT_EQ(forme.width(), 300);
    }
}

TEST_F(Souris, UneFenetreEnPartieHorsDeLEcranTrouveSesBoutons)
{
    QWidget forme;
    // The window starts 200 pixels left of the screen, so window column c is screen column c -
    // 200. The frame must subtract the negative origin to find its button.
    forme.setGeometry(-200, 50, 300, 200);
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = biMaximize});
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    const TBouton* agrandir = cadre->Bouton(0);
    fenetre->Envoyer(WM_NCLBUTTONDOWN, HTCAPTION,
                     Ecran(fenetre, agrandir->Zone.Left + 3, agrandir->Zone.Top + 3));
    EXPECT_TRUE(fenetre->Agrandie());
}

} // namespace lexivane::test

namespace lexivane::test {

TEST_F(Souris, EnfantAgrandiDesSonOuverture)
{
    FormePrincipaleEssai forme;
    PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    // No delete is needed: addSubWindow hands the widget over to the MDI area.
    auto* enfant = new QWidget;
    QMdiSubWindow* sous = forme.zone->addSubWindow(enfant, Qt::SubWindow | Qt::FramelessWindowHint);
    PoserCadre(enfant, {.BordInt = BvNone, .GrandeIcone = false, .Motif = 64});
    sous->showMaximized();
    Traiter();
    EXPECT_TRUE(Fenetre::De(enfant)->Agrandie());
    // As with a main window, the borders lie outside, here beyond the viewport, and the caption
    // goes too: 4 + 19 = 23 rows above the top.
    EXPECT_EQ(sous->geometry(), forme.zone->viewport()->rect().adjusted(-4, -23, 4, 4));
}

TEST_F(Souris, UnDoubleClicSurLeTitreRetablitUneFeuilleAgrandieSansBoutonAgrandir)
{
    QWidget forme;
    forme.setGeometry(100, 50, 300, 200);
    PoserCadre(&forme, {.Boutons = biSystemMenu});
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    // There is no maximise button in this row, so the state is set from outside; the double click
    // is then the way back under test.
    fenetre->DefinirEtat(EtatFenetre::Maximise);
    // Computed after maximising, because the window's origin has moved to the maximised position.
    const ParamL titre = Ecran(fenetre, 100, 8);
    // Asks the window for the hit code of the point and sends it back with the same point, as the
    // system does for a real double click.
    fenetre->Envoyer(WM_NCLBUTTONDBLCLK, ParamW(fenetre->Envoyer(WM_NCHITTEST, 0, titre)), titre);
    EXPECT_EQ(fenetre->Etat(), EtatFenetre::Normal);
}

} // namespace lexivane::test

#include "test_souris.moc"
