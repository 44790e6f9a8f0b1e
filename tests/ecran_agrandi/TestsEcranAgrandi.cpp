// The real windows on a screen scaled by 2 (QT_SCALE_FACTOR=2), as a user of
// a HiDPI screen sees them: the frame and the solution picture are drawn at
// the screen's own pixels, their texts with single-pixel steps, everything
// else exactly where the screen at 1 puts it, doubled; Qt's own dialogs open
// at a size the screen holds.
#include "app/Banc.h"
#include "support/SpouleurPrive.h"

#include "frame/FDAProposDe.h"
#include "frame/TransForm.h"
#include "platform/fenetres/Fenetre.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace lexivane::test {

namespace {

// Whether the `facteur`-by-`facteur` block of `image` at (x, y) times the
// factor is of one colour: a pixel of the screen at 1, grown.
bool BlocUni(const QImage& image, int x, int y, int facteur = 2)
{
    const QRgb p = image.pixel(facteur * x, facteur * y);
    for (int dy = 0; dy < facteur; ++dy)
        for (int dx = 0; dx < facteur; ++dx)
            if (image.pixel(facteur * x + dx, facteur * y + dy) != p)
                return false;
    return true;
}

bool Noir(QRgb p)
{
    return (p & 0xFFFFFF) == 0;
}

// What the screen shows of a widget, in its pixels.
QImage Vue(QWidget* widget)
{
    QApplication::processEvents();
    return widget->grab().toImage();
}

class Fenetres : public BancConteneur {
protected:
    // What a scaled screen shows of one of Qt's dialogs, opened by `ouvrir`:
    // its size in units, the least its contents ask for, where it lies.
    struct Dialogue {
        QSize taille;
        QSize minimum;
        QRect cadre;
        qreal ratio = 0;
    };
    Dialogue Observer(const std::function<void()>& ouvrir)
    {
        Dialogue vu;
        QTimer::singleShot(0, [&] {
            auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogue, nullptr);
            QApplication::processEvents();
            vu = {dialogue->size(), dialogue->minimumSizeHint(), dialogue->frameGeometry(),
                  dialogue->devicePixelRatioF()};
            dialogue->reject();
        });
        ouvrir();
        return vu;
    }
};

} // namespace

TEST_F(Fenetres, LeCadreEstDoubleEtSonTitreEcritAuxPixelsDeLEcran)
{
    TConteneur& c = Ouvrir();
    Fenetre* fenetre = Fenetre::De(&c);
    ASSERT_NE(fenetre, nullptr);
    const QImage vue = Vue(&c);
    ASSERT_EQ(vue.size(), 2 * c.size());

    // Outside the client area, the menu bar and the caption's icon (a 32-pixel
    // picture stretched to the title bar) every pixel is doubled, but for
    // the caption's letters.
    const int bX = fenetre->LargeurBord();
    const int bY = fenetre->HauteurBord();
    const int capH = fenetre->HauteurTitre();
    const QRect client = fenetre->RectangleClient();
    const QRect icone(bX + 2, bY + 2, capH - bY + 1, capH - bY + 1);
    const QRect barre = c.menuBar()->geometry();
    QRect fins;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (!client.contains(x, y) && !barre.contains(x, y) && !icone.contains(x, y) && !BlocUni(vue, x, y))
                fins |= QRect(x, y, 1, 1);
    ASSERT_FALSE(fins.isEmpty()) << "le titre est agrandi par blocs";
    // The finer pixels are the caption's, on the title bar right of the icon.
    EXPECT_GE(fins.top(), bY);
    EXPECT_LE(fins.bottom(), bY + capH);
    EXPECT_GT(fins.left(), icone.right());
    EXPECT_LT(fins.right(), c.width() - 4 * capH);
    EXPECT_GT(fins.width(), 60);
    // As high as the caption's letters at 1: a bitmap face, which cannot
    // grow, would write them half as high.
    EXPECT_GE(fins.height(), capH / 2);
}

// The system menu's default item, struck twice a unit apart, is drawn at
// the menu's pixels: in its face and text colours only, unblurred, and
// finer than doubled.
TEST_F(Fenetres, LElementParDefautDuMenuSystemeEstEcritAuxPixelsDeLEcran)
{
    TConteneur& c = Ouvrir();
    TTransForm* cadre = TrouverCadre(&c);
    ASSERT_NE(cadre, nullptr);
    OuvrirMenuSysteme(*cadre, 50, 60);
    TFDAProposDe* support = TFDAProposDe::Dernier();
    ASSERT_NE(support, nullptr);
    QMenu* menu = support->MenuSysteme;
    const QImage vue = menu->grab().toImage();
    const QRect boite = menu->actionGeometry(support->MFermer);
    menu->hide();
    ASSERT_EQ(vue.size(), 2 * menu->size());

    const QRgb face = menu->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    int etrangers = 0;
    int noirs = 0;
    int fins = 0;
    for (int y = boite.top(); y <= boite.bottom(); ++y)
        for (int x = boite.left(); x <= boite.right(); ++x) {
            fins += BlocUni(vue, x, y) ? 0 : 1;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = vue.pixel(2 * x + dx, 2 * y + dy) & 0xFFFFFF;
                    etrangers += p == face || p == 0 ? 0 : 1;
                    noirs += p == 0 ? 1 : 0;
                }
        }
    EXPECT_EQ(etrangers, 0);
    EXPECT_GT(noirs, 4 * 40);
    EXPECT_GT(fins, 20);
}

TEST_F(Fenetres, LaSolutionEstDessineeAuxPixelsDeLEcranALaPlaceDeLImage)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    Taper(c.TousMots, "chat\ntac\ntset");
    Cliquer(c.Tout);
    ASSERT_FALSE(c.Dessin.isNull());
    // The picture as an export draws it, one pixel a unit.
    const QImage image = c.Dessin->ImageSolution();
    ASSERT_FALSE(image.isNull());
    QWidget* surface = c.Dessin->Defilement()->widget();
    ASSERT_EQ(surface->size(), image.size());
    const QImage vue = Vue(surface);
    ASSERT_EQ(vue.size(), 2 * image.size());

    // The grid's rules, where the picture puts them (a cell of TailleCase,
    // the grid from the second cell across and below MargeHaut): each black
    // pixel of the picture is a block of the view with no background in it,
    // black but where a word's band, drawn finer, crosses the rule.
    const Metriques& me = LesMetriques();
    const int tc = me.TailleCase;
    const auto fond = [](QRgb p) { return (p & 0xFFFFFF) == 0xFFFFFF || (p & 0xFFFFFF) == 0xC0C0C0; };
    int noirs = 0;
    int blocsNoirs = 0;
    int deplaces = 0;
    const auto regle = [&](int x, int y) {
        if (!Noir(image.pixel(x, y)))
            return;
        ++noirs;
        bool noir = true;
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const QRgb p = vue.pixel(2 * x + dx, 2 * y + dy);
                noir = noir && Noir(p);
                deplaces += fond(p) ? 1 : 0;
            }
        blocsNoirs += noir ? 1 : 0;
    };
    for (int k = 1; k <= 5; ++k)
        for (int y = tc + me.MargeHaut; y <= 4 * tc + me.MargeHaut; ++y)
            regle(k * tc, y);
    for (int k = 1; k <= 4; ++k)
        for (int x = tc; x <= 5 * tc; ++x)
            regle(x, k * tc + me.MargeHaut);
    EXPECT_GT(noirs, 7 * 3 * tc);
    EXPECT_EQ(deplaces, 0);
    EXPECT_GE(blocsNoirs, noirs * 9 / 10);

    // The letters have edges at single-pixel steps, in every cell.
    int cellulesFines = 0;
    for (int ligne = 1; ligne <= 3; ++ligne)
        for (int colonne = 1; colonne <= 4; ++colonne) {
            int fins = 0;
            const int x0 = colonne * tc;
            const int y0 = ligne * tc + me.MargeHaut;
            for (int y = y0 + 2; y < y0 + tc - 1; ++y)
                for (int x = x0 + 2; x < x0 + tc - 1; ++x)
                    fins += BlocUni(vue, x, y) ? 0 : 1;
            cellulesFines += fins > 4 ? 1 : 0;
        }
    EXPECT_EQ(cellulesFines, 12);
}

// Moved to a screen of another pixel ratio (a second screen, scaled by 3),
// the frame is drawn again at that screen's pixels: its caption is finer
// than blocks of three.
TEST_F(Fenetres, SurUnEcranDUnAutreRapportLeCadreEstRedessineASesPixels)
{
    TConteneur& c = Ouvrir();
    const QList<QScreen*> ecrans = QGuiApplication::screens();
    ASSERT_EQ(ecrans.size(), 2);
    ASSERT_EQ(ecrans[1]->devicePixelRatio(), 3.0);
    c.windowHandle()->setScreen(ecrans[1]);
    c.move(ecrans[1]->geometry().topLeft());
    QApplication::processEvents();
    Fenetre* fenetre = Fenetre::De(&c);
    EXPECT_EQ(fenetre->Image().devicePixelRatio(), 3.0);
    const QImage vue = Vue(&c);
    ASSERT_EQ(vue.size(), 3 * c.size());
    const int bY = fenetre->HauteurBord();
    int fins = 0;
    for (int y = bY; y < bY + fenetre->HauteurTitre(); ++y)
        for (int x = 0; x < c.width(); ++x)
            fins += BlocUni(vue, x, y, 3) ? 0 : 1;
    EXPECT_GT(fins, 100);
}

TEST_F(Fenetres, LesDialoguesDeQtSOuvrentASaTailleSurLEcran)
{
    essai::SpouleurPrive spouleur;
    ASSERT_TRUE(spouleur.Pret()) << spouleur.Erreur().toStdString();
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), true));
    TConteneur& c = Ouvrir();
    const QRect ecran = c.screen()->availableGeometry();
    ASSERT_EQ(ecran.size(), QSize(1024, 768));

    struct Cas {
        const char* nom;
        std::function<void()> ouvrir;
    };
    const Cas cas[] = {
        {"Ouvrir", [&] { c.M_ChargerGrille->trigger(); }},
        {"Configuration de l'impression", [&] { c.MConfigurer->trigger(); }},
    };
    for (const Cas& un : cas) {
        SCOPED_TRACE(un.nom);
        const Dialogue vu = Observer(un.ouvrir);
        EXPECT_EQ(vu.ratio, 2.0);
        // At least what its contents ask for, and on the screen whole.
        EXPECT_GE(vu.taille.width(), vu.minimum.width());
        EXPECT_GE(vu.taille.height(), vu.minimum.height());
        EXPECT_TRUE(ecran.contains(vu.cadre))
            << vu.cadre.x() << " " << vu.cadre.y() << " " << vu.cadre.width() << "x" << vu.cadre.height();
        // Not the size of the screen at 1 either: no more than two thirds of
        // this one each way.
        EXPECT_LE(vu.cadre.width(), ecran.width() * 2 / 3);
        EXPECT_LE(vu.cadre.height(), ecran.height() * 2 / 3);
    }
}

} // namespace lexivane::test
