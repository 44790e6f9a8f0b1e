// The window layer: hit testing, procedures, the move and size loops,
// states, texts, device contexts and regions, on real offscreen windows.
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/Regions.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace lexivane {

namespace {

// Pins the screen to 800 by 600, so that maximised and minimised positions can be written as plain
// numbers, and puts the metrics back after each test.
class CoucheFenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinirMetriqueSysteme(SM_CXSCREEN, 800);
        DefinirMetriqueSysteme(SM_CYSCREEN, 600);
    }
    void TearDown() override { RetablirMetriquesSysteme(); }
};

// Every message a window receives, before the procedure it replaces.
struct Journal {
    std::vector<std::pair<unsigned, ParamW>> messages;
    ProcedureFenetre suivante;
    // Puts the journal in front of the current procedure. The closure keeps this, so the journal
    // must stay where it is and outlive the window; the tests declare it before the form for that
    // reason.
    void Installer(Fenetre* fenetre)
    {
        suivante = fenetre->DefinirProcedure([this](unsigned m, ParamW w, ParamL l) {
            messages.emplace_back(m, w);
            return suivante(m, w, l);
        });
    }
    // Gives the first parameter of each message of one kind, in order of arrival, or an empty list
    // if none came.
    std::vector<ParamW> Parametres(unsigned message) const
    {
        std::vector<ParamW> w;
        for (const auto& [m, p] : messages)
            if (m == message)
                w.push_back(p);
        return w;
    }
};

// Asks the window what lies at a point counted from its own top left corner. The hit test message
// carries screen coordinates, hence the offset; x and y may be negative or past the edge to test
// the outside.
int Code(Fenetre* fenetre, int x, int y)
{
    const QRect WR = fenetre->Rectangle();
    return int(fenetre->Envoyer(WM_NCHITTEST, 0, FaireParamL(WR.left() + x, WR.top() + y)));
}

} // namespace

TEST_F(CoucheFenetre, TestDePositionDUneFenetreRedimensionnableATitre)
{
    QWidget forme;
    forme.setGeometry(100, 100, 300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    // The border takes 4 on each side and the caption 19: the width is 300 - 8 = 292 and the
    // height 200 - 23 - 4 = 173.
    EXPECT_EQ(fenetre->RectangleClient(), QRect(4, 23, 292, 173));
    struct Cas {
        int x, y, code;
    };
    // A corner reaches 23 pixels along both edges, border plus caption. So (22, 2) is still the
    // corner and (23, 2) the top edge; at the other end 277 is the corner and 276 the bottom edge.
    // Columns -1 and 300 are just outside.
    const Cas cas[] = {
        {150, 100, HTCLIENT},  {150, 10, HTCAPTION},   {10, 10, HTCAPTION},
        {1, 100, HTLEFT},      {298, 100, HTRIGHT},    {150, 1, HTTOP},
        {150, 198, HTBOTTOM},  {1, 1, HTTOPLEFT},      {22, 2, HTTOPLEFT},
        {23, 2, HTTOP},        {2, 22, HTTOPLEFT},     {2, 23, HTLEFT},
        {298, 2, HTTOPRIGHT},  {2, 198, HTBOTTOMLEFT}, {298, 198, HTBOTTOMRIGHT},
        {277, 198, HTBOTTOMRIGHT}, {276, 198, HTBOTTOM}, {-1, 100, HTNOWHERE},
        {300, 100, HTNOWHERE},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Code(fenetre, c.x, c.y), c.code) << c.x << "," << c.y;

    // The system's own boxes exist only with their styles.
    fenetre->DefinirStyle(fenetre->Style() | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    // The same point was plain caption before the styles were added.
    EXPECT_EQ(Code(fenetre, 10, 10), HTSYSMENU);
    EXPECT_EQ(Code(fenetre, 290, 10), HTCLOSE);
    EXPECT_EQ(Code(fenetre, 270, 10), HTMAXBUTTON);
    EXPECT_EQ(Code(fenetre, 250, 10), HTMINBUTTON);

    // Maximised: no border to size from; minimised: all caption.
    fenetre->DefinirStyle(WS_CAPTION | WS_THICKFRAME);
    fenetre->DefinirEtat(EtatFenetre::Maximise);
    EXPECT_EQ(Code(fenetre, 1, 100), HTBORDER);
    fenetre->DefinirEtat(EtatFenetre::Minimise);
    EXPECT_EQ(Code(fenetre, 1, 1), HTCAPTION);
}

TEST_F(CoucheFenetre, LaBarreDeMenuSuitLeTitreEtPrecedeLeClient)
{
    QMainWindow forme;
    forme.menuBar()->addAction(QStringLiteral("&Fichiers"));
    forme.setCentralWidget(new QLabel(QStringLiteral("client")));
    forme.resize(400, 300);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    forme.show();
    // Lets the pending show and layout events run, since the positions below exist only after
    // that.
    QApplication::processEvents();
    // The menu bar starts under the caption at 23 and is 19 high, so the client begins at 42 and
    // keeps 300 - 42 - 4 = 254 rows.
    EXPECT_EQ(forme.menuBar()->geometry(), QRect(4, 23, 392, 19));
    EXPECT_EQ(fenetre->RectangleClient(), QRect(4, 42, 392, 254));
    EXPECT_EQ(forme.centralWidget()->geometry(), QRect(4, 42, 392, 254));
    EXPECT_EQ(Code(fenetre, 50, 30), HTMENU);
}

// A child placed by hand at (64, 8) means client coordinates. Attaching the window moves it by the
// frame, 4 across and 23 down, to (68, 31). A caption of 25 makes the top 29, so the child must
// move again, to 37.
TEST_F(CoucheFenetre, LesEnfantsPlacesALaMainGardentLeursCoordonneesClient)
{
    QWidget forme;
    forme.resize(304, 386);
    auto* etiquette = new QLabel(QStringLiteral("OK"), &forme);
    etiquette->move(64, 8);
    Fenetre::Attacher(&forme);
    EXPECT_EQ(etiquette->pos(), QPoint(68, 31));
    DefinirMetriqueSysteme(SM_CYCAPTION, 25);
    EXPECT_EQ(etiquette->pos(), QPoint(68, 37));
}

TEST_F(CoucheFenetre, ProcedureRemplaceeEtPrecedenteAppelable)
{
    QWidget forme;
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    std::vector<int> appels;
    // The closure refers to premiere, which gets its value only when DefinirProcedure returns.
    // This works because the procedure is first called later.
    ProcedureFenetre premiere = fenetre->DefinirProcedure([&](unsigned m, ParamW w, ParamL l) {
        appels.push_back(1);
        return premiere(m, w, l);
    });
    ProcedureFenetre seconde = fenetre->DefinirProcedure([&](unsigned m, ParamW w, ParamL l) {
        appels.push_back(2);
        // WM_NCACTIVATE is answered here without calling the previous procedure, so the first one
        // never sees it. Other messages go down the chain.
        return m == WM_NCACTIVATE ? 7 : seconde(m, w, l);
    });
    EXPECT_EQ(fenetre->Envoyer(WM_NCACTIVATE, 0, 0), 7);
    EXPECT_EQ(fenetre->Envoyer(WM_ERASEBKGND, 0, 0), 0);
    // The first message reaches only procedure 2; the second reaches 2 and then 1.
    EXPECT_EQ(appels, (std::vector<int>{2, 2, 1}));
    // The value kept in seconde is the procedure that was replaced, so installing it again takes
    // the second one out of the chain.
    fenetre->DefinirProcedure(seconde);
    appels.clear();
    fenetre->Envoyer(WM_SIZE, 0, 0);
    EXPECT_EQ(appels, (std::vector<int>{1}));
    // The window outlives the procedures of this test.
    fenetre->DefinirProcedure(premiere);
}

TEST_F(CoucheFenetre, BouclesDeDeplacementEtDeTailleSansGestionnaire)
{
    Journal journal;
    QWidget forme;
    forme.setGeometry(100, 100, 300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    journal.Installer(fenetre);
    forme.show();
    // Showing the window sends messages of its own, which must not be mixed with those of the
    // loops.
    journal.messages.clear();

    // A press on the caption runs the move loop through WM_SYSCOMMAND.
    QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(150, 10));
    // The mouse moves by 20 in both directions, and the window goes from (100, 100) to (120, 120).
    QTest::mouseMove(&forme, QPoint(170, 30));
    QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(170, 30));
    EXPECT_EQ(forme.pos(), QPoint(120, 120));
    // The hit test code is added to the command, which tells the loop that the move began on the
    // caption.
    EXPECT_EQ(journal.Parametres(WM_SYSCOMMAND), (std::vector<ParamW>{SC_MOVE + HTCAPTION}));
    EXPECT_EQ(journal.Parametres(WM_EXITSIZEMOVE).size(), 1u);

    // The bottom-left corner, then a plain SC_SIZE from the edge under the
    // mouse; the size stops at the smallest window.
    QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(1, 198));
    QTest::mouseMove(&forme, QPoint(-19, 228));
    QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(-19, 228));
    // The corner is pulled 20 to the left and 30 down. The left edge goes from 120 to 100 and the
    // width grows to 320, so the right edge stays at 420; the height becomes 230.
    EXPECT_EQ(forme.geometry(), QRect(100, 120, 320, 230));
    QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(318, 100));
    // SC_SIZE comes without an edge code here. The mouse at column 318 of 320 is on the right
    // border, so that edge is the one to move. This first round is released without any movement
    // and must leave the size alone.
    fenetre->Envoyer(WM_SYSCOMMAND, SC_SIZE, 0);
    QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(318, 100));
    QTest::mouseMove(&forme, QPoint(318, 100));
    QTest::mousePress(&forme, Qt::LeftButton, {}, QPoint(318, 100));
    fenetre->Envoyer(WM_SYSCOMMAND, SC_SIZE, 0);
    QTest::mouseMove(&forme, QPoint(0, 100));
    QTest::mouseRelease(&forme, Qt::LeftButton, {}, QPoint(0, 100));
    // Pulling the right edge to column 0 would leave almost no width, so the minimum applies. The
    // position and the height do not change.
    EXPECT_EQ(forme.geometry(), QRect(100, 120, MetriqueSysteme(SM_CXMINTRACK), 230));
}

TEST_F(CoucheFenetre, EtatsEtMessagesDeTaille)
{
    Journal journal;
    QWidget forme;
    forme.setGeometry(100, 100, 300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    journal.Installer(fenetre);
    forme.show();
    journal.messages.clear();
    fenetre->DefinirEtat(EtatFenetre::Maximise);
    // A maximised window is larger than the screen by its border on every side, which puts the
    // border out of sight: 800 + 8 by 600 + 8, from (-4, -4).
    EXPECT_EQ(forme.geometry(), QRect(-4, -4, 808, 608));
    fenetre->DefinirEtat(EtatFenetre::Minimise);
    // The minimised window sits at the bottom left of the screen: 600 - 27 = 573.
    EXPECT_EQ(forme.geometry(), QRect(0, 573, 160, 27));
    fenetre->DefinirEtat(EtatFenetre::Normal);
    // The normal rectangle must survive both changes of state; returning from minimised does not
    // go back to maximised.
    EXPECT_EQ(forme.geometry(), QRect(100, 100, 300, 200));
    EXPECT_EQ(journal.Parametres(WM_SIZE),
              (std::vector<ParamW>{SIZE_MAXIMIZED, SIZE_MINIMIZED, SIZE_RESTORED}));
    // Qt's own calls are taken over.
    forme.showMaximized();
    EXPECT_TRUE(fenetre->Agrandie());
    EXPECT_EQ(forme.geometry(), QRect(-4, -4, 808, 608));
    forme.showNormal();
    EXPECT_EQ(fenetre->Etat(), EtatFenetre::Normal);
    EXPECT_EQ(forme.geometry(), QRect(100, 100, 300, 200));
}

TEST_F(CoucheFenetre, EnfantMDIAgrandiCacheSonTitre)
{
    QMdiArea zone;
    zone.resize(500, 400);
    auto* enfant = new QLabel(QStringLiteral("solution"));
    QMdiSubWindow* sous = zone.addSubWindow(enfant);
    Fenetre* fenetre = Fenetre::Attacher(enfant);
    // The form handed over is the label, but the window is the MDI frame around it. Messages and
    // geometry concern the frame.
    EXPECT_EQ(fenetre->Widget(), sous);
    EXPECT_EQ(fenetre->Forme(), enfant);
    zone.show();
    sous->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(fenetre->Agrandie());
    // The layer does the enlarging itself and Qt's own flag stays off, so the state has to be
    // asked of the Fenetre and not of the widget.
    EXPECT_FALSE(sous->windowState() & Qt::WindowMaximized);
    const QRect vue = zone.viewport()->rect();
    // The frame overhangs the viewport by its border and caption. The form, at (4, 23) inside the
    // frame, then lands exactly on the viewport's corner.
    EXPECT_EQ(sous->geometry(), vue.adjusted(-4, -23, 4, 4));
    EXPECT_EQ(enfant->geometry().topLeft(), QPoint(4, 23));
    // It follows the MDI client's size.
    zone.resize(600, 450);
    QApplication::processEvents();
    EXPECT_EQ(sous->geometry(), zone.viewport()->rect().adjusted(-4, -23, 4, 4));
}

TEST_F(CoucheFenetre, TexteDeLaFenetreParWM_SETTEXT)
{
    Journal journal;
    QWidget forme;
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    journal.Installer(fenetre);
    fenetre->DefinirTexte(QStringLiteral("Remerciements..."));
    EXPECT_EQ(forme.windowTitle(), QStringLiteral("Remerciements..."));
    forme.setWindowTitle(QStringLiteral("A propos de..."));
    // One message comes from DefinirTexte and the other from Qt's setWindowTitle, so both ways of
    // changing the title pass through the procedure.
    EXPECT_EQ(journal.Parametres(WM_SETTEXT).size(), 2u);
    EXPECT_EQ(fenetre->Texte(), QStringLiteral("A propos de..."));
}

TEST_F(CoucheFenetre, WM_DESTROYUneSeuleFois)
{
    Journal journal;
    auto* forme = new QWidget;
    journal.Installer(Fenetre::Attacher(forme));
    forme->deleteLater();
    // Deferred deletions normally wait for an event loop, which this test does not run, so they
    // are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(journal.Parametres(WM_DESTROY).size(), 1u);
    EXPECT_EQ(Fenetre::De(forme), nullptr);
}

TEST_F(CoucheFenetre, ContextesEtRegions)
{
    QWidget forme;
    forme.resize(300, 200);
    QPalette palette = forme.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    forme.setPalette(palette);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    {
        // The block ends the context before the image is read further down.
        auto client = fenetre->ContexteClient();
        // A client context counts from the client's corner, so its box starts at (0, 0) and has
        // the client's size.
        EXPECT_EQ(client->BoiteDecoupe(), QRect(0, 0, 292, 173));
        EXPECT_EQ(ContexteDessin::De(client->Poignee()), client.get());
        // The default erase uses the form's colour.
        EXPECT_EQ(fenetre->Envoyer(WM_ERASEBKGND, client->Poignee(), 0), 1);
        const QRegion coin(0, 0, 10, 10);
        client->SelectionnerRegion(&coin);
        EXPECT_EQ(client->BoiteDecoupe(), QRect(0, 0, 10, 10));
        EXPECT_FALSE(client->RectangleVisible(20, 20, 30, 30));
        // The rectangle is 50 by 50, but the selected region lets only the first 10 by 10 pixels
        // through.
        client->Rectangle(Qt::white, Qt::white, 0, 0, 50, 50);
    }
    // Image coordinates include the frame, hence the 4 and 23. Pixel 9 is the last one inside the
    // region, and pixel 10 still shows the erased background.
    EXPECT_EQ(fenetre->Image().pixelColor(4 + 9, 23 + 9), QColor(Qt::white));
    EXPECT_EQ(fenetre->Image().pixelColor(4 + 10, 23 + 10), QColor(10, 20, 30));
    EXPECT_EQ(ContexteDessin::De(12345), nullptr);

    const ParamW region = CreerRegion(QRegion(1, 2, 3, 4));
    ASSERT_NE(RegionDe(region), nullptr);
    EXPECT_EQ(RegionDe(region)->boundingRect(), QRect(1, 2, 3, 4));
    SupprimerRegion(region);
    // A handle stops being valid once its region is deleted. The values 0 and 1 were never given
    // out as regions and must give null as well.
    EXPECT_EQ(RegionDe(region), nullptr);
    EXPECT_EQ(RegionDe(0), nullptr);
    EXPECT_EQ(RegionDe(1), nullptr);
}

TEST_F(CoucheFenetre, CurseurParDefautSurLesBords)
{
    QWidget forme;
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    // The low half of the parameter is the hit test code and the high half the mouse message. The
    // bottom left corner needs the arrow along the rising diagonal, which Qt calls
    // SizeBDiagCursor.
    fenetre->Envoyer(WM_SETCURSOR, 0, FaireParamL(HTBOTTOMLEFT, WM_MOUSEMOVE));
    EXPECT_EQ(fenetre->Curseur(), crSizeNESW);
    EXPECT_EQ(forme.cursor().shape(), Qt::SizeBDiagCursor);
    fenetre->Envoyer(WM_SETCURSOR, 0, FaireParamL(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(fenetre->Curseur(), crDefault);
}

} // namespace lexivane

namespace lexivane {

TEST_F(CoucheFenetre, TailleDuClient)
{
    QWidget libre;
    Fenetre* fenetre = Fenetre::Attacher(&libre);
    fenetre->DefinirTailleClient(QSize(420, 293));
    // The frame is added to the wanted client: 420 + 8 = 428 and 293 + 27 = 320.
    EXPECT_EQ(libre.size(), QSize(428, 320));
    EXPECT_EQ(fenetre->RectangleClient().size(), QSize(420, 293));

    QWidget fixe;
    fixe.setFixedSize(296, 359);
    // On a fixed form the limits have to grow with the frame, to 304 by 386. If they stayed at 296
    // by 359, Qt would hold the window to the old size. It must remain fixed afterwards.
    Fenetre::Attacher(&fixe)->DefinirTailleClient(QSize(296, 359));
    EXPECT_EQ(fixe.size(), QSize(304, 386));
    EXPECT_EQ(fixe.minimumSize(), fixe.maximumSize());
}

} // namespace lexivane

namespace lexivane {

TEST_F(CoucheFenetre, LActivationDUnEnfantMDINeLeRestaurePas)
{
    QMdiArea zone;
    zone.resize(500, 400);
    zone.show();
    auto* enfant = new QLabel(QStringLiteral("solution"));
    QMdiSubWindow* sous = zone.addSubWindow(enfant);
    Fenetre* fenetre = Fenetre::Attacher(enfant);
    sous->showMaximized();
    // Since Qt's maximised flag is off, these activation changes look like a request for the
    // normal state. They must not restore the window, while the real request to minimise further
    // down must be obeyed.
    sous->setWindowState(sous->windowState() | Qt::WindowActive);
    sous->setWindowState(sous->windowState() & ~Qt::WindowActive);
    EXPECT_TRUE(fenetre->Agrandie());
    sous->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(fenetre->Iconique());
}

} // namespace lexivane

namespace lexivane {

// The outer context stays open while an inner one paints and closes, and must still paint
// afterwards.
TEST_F(CoucheFenetre, DesContextesImbriquesPeignentTous)
{
    QWidget forme;
    forme.resize(300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    {
        auto exterieur = fenetre->ContexteFenetre();
        exterieur->Rectangle(Qt::red, Qt::red, 0, 0, 10, 10);
        {
            auto interieur = fenetre->ContexteClient();
            // The same numbers as the red square, but counted from the client's corner, so the
            // blue one starts at (4, 23) of the window and the two do not overlap.
            interieur->Rectangle(Qt::blue, Qt::blue, 0, 0, 10, 10);
        }
        exterieur->Rectangle(Qt::green, Qt::green, 20, 0, 30, 10);
    }
    EXPECT_EQ(fenetre->Image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(fenetre->Image().pixelColor(4 + 5, 23 + 5), QColor(Qt::blue));
    EXPECT_EQ(fenetre->Image().pixelColor(25, 5), QColor(Qt::green));
}

} // namespace lexivane

namespace lexivane {

TEST_F(CoucheFenetre, LaCaseDeFermetureDuCadreSimpleFermeLaFenetre)
{
    QWidget forme;
    forme.resize(300, 200);
    Fenetre* fenetre = Fenetre::Attacher(&forme);
    fenetre->DefinirStyle(fenetre->Style() | WS_SYSMENU);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // Has the frame painted directly, so the image is complete before its pixels are read.
    fenetre->Envoyer(WM_NCPAINT, 0, 0);

    // The box at the right end of the caption: a raised face with a black cross.
    const QImage image = fenetre->Image();
    const int W = image.width();
    const int bX = fenetre->LargeurBord();
    const int bY = fenetre->HauteurBord();
    const int capH = fenetre->HauteurTitre();
    int noirs = 0;
    // Scans the inside of the box, a square as high as the caption and set against the right
    // border. With a width of 300, a border of 4 and a caption of 19, these are columns 279 to 293
    // and rows 6 to 19.
    for (int y = bY + 2; y < bY + capH - 3; ++y)
        for (int x = W - bX - capH + 2; x < W - bX - 2; ++x)
            noirs += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(noirs, 10);
    EXPECT_EQ(image.pixel(W - bX - capH + 3, bY + 3), CouleurSysteme(COLOR_BTNFACE).rgb());
    // What is drawn and what the hit test answers must agree: the middle of the painted box is the
    // close box.
    EXPECT_EQ(Code(fenetre, W - bX - capH / 2, bY + capH / 2), HTCLOSE);

    const QRect WR = fenetre->Rectangle();
    // Only the press is sent, without a release, and the window must be hidden by the time the
    // call returns.
    fenetre->Envoyer(WM_NCLBUTTONDOWN, HTCLOSE, FaireParamL(WR.right() - bX - capH / 2, WR.top() + bY + capH / 2));
    EXPECT_FALSE(forme.isVisible());
}

} // namespace lexivane
