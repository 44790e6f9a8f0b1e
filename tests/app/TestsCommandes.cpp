// The commands of the top band, driven as a user drives them: typing, the
// two searches, the selection button, the clear buttons, the large letters,
// the double clicks and the tiled band.
#include "Banc.h"
#include "platform/fenetres/Fenetre.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStyle>

namespace lexivane::test {

namespace {

// Types and clicks in a real main window, then looks for the result in three places: the text of
// the editors, the shared model from LeModele(), and the pixels of the picture from
// ImageSolution(). A search takes its words from an editor, fills the model with places and marks,
// and draws from it; clearing an editor leaves the model and picture alone. The helpers locate a
// cell with the metrics in force and count exact colours in it. The last tests turn to the layout
// of the panels and the tiled background.
class Commandes : public BancConteneur {
protected:
    // The example grid and its three words, typed in lower case.
    TConteneur& OuvrirAvecExemple()
    {
        TConteneur& c = Ouvrir();
        Taper(c.Cases, "chat\nabcd\ntest");
        Taper(c.TousMots, "chat\ntac\ntset");
        return c;
    }

    static int Compter(const QImage& image, const QRect& zone, const QColor& couleur)
    {
        int n = 0;
        // bottom() and right() of a QRect are its last pixels, so the bounds are inclusive. Only
        // exact matches count: pixels blended at the edge of a letter are missed, which is why the
        // tests ask for more than zero and not for a number.
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += image.pixelColor(x, y) == couleur;
        return n;
    }

    // The longest horizontal run of black pixels in a zone: a struck word
    // has one as long as the word, letters alone have none.
    static int PlusLongTraitNoir(const QImage& image, const QRect& zone)
    {
        int meilleur = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y) {
            // The run restarts on each row and at each pixel that is not black, so black pixels
            // stacked vertically never add up.
            int courant = 0;
            for (int x = zone.left(); x <= zone.right(); ++x) {
                courant = image.pixelColor(x, y) == QColor(Qt::black) ? courant + 1 : 0;
                meilleur = std::max(meilleur, courant);
            }
        }
        return meilleur;
    }

    // The cell of column x, row y on the picture, with the current metrics.
    static QRect Cellule(int x, int y)
    {
        const Metriques& m = LesMetriques();
        // Columns and rows count from 1, which leaves a blank cell's width at the left and above.
        // With cells of 20 and a top margin of 16, column 2, row 1 starts at (40, 36).
        return QRect(x * m.TailleCase, y * m.TailleCase + m.MargeHaut, m.TailleCase, m.TailleCase);
    }
};

const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);
const QColor Marine(0, 0, 128);
const QColor Fuchsia(255, 0, 255);
const QColor Citron(0, 255, 0);
const QColor Noir(0, 0, 0);

} // namespace

TEST_F(Commandes, LesLettresTapeesPassentEnMajusculesPasLesAccentsNiLeTexteColle)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, QStringLiteral("qé1z\n"));
    Taper(c.TousMots, QStringLiteral("mot"));
    Taper(c.MotsRecherche, QStringLiteral("àb"));
    Taper(c.Enigme, QStringLiteral("chat"));
    // The three editors for the grid and the words raise plain letters as they are typed and leave
    // é and à alone; the mystery word keeps its case. Line breaks read back as CR LF.
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("Qé1Z\r\n"));
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("MOT"));
    EXPECT_EQ(Texte(c.MotsRecherche), QStringLiteral("àB"));
    EXPECT_EQ(Texte(c.Enigme), QStringLiteral("chat"));

    QApplication::clipboard()->setText(QStringLiteral("colle"));
    c.TousMots->setFocus();
    // Pasted text does not go through the typing path, so it keeps its lower case.
    QTest::keyClick(c.TousMots, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("MOTcolle"));
}

TEST_F(Commandes, ToutRechercherRemplitLaListeMarqueLaGrilleEtDessine)
{
    TConteneur& c = OuvrirAvecExemple();
    Cliquer(c.Tout);

    EXPECT_EQ(Texte(c.MotsRecherche), QStringLiteral("CHAT\r\nTAC\r\nTSET"));
    const Modele& m = LeModele();
    EXPECT_EQ(m.NbColonnes, 4);
    EXPECT_EQ(m.NbLignes, 3);
    EXPECT_EQ(m.MotsEnCours, (std::vector<std::string>{"CHAT", "TAC", "TSET"}));
    EXPECT_TRUE(m.MotsNonTrouves.empty());
    // The first number is 1 for a row and 2 for a column; then come the two ends, each as column
    // and row. The smaller end is first even for a word read backwards: TAC runs up column 1 but
    // is stored from row 1 to row 3.
    EXPECT_EQ(m.Emplacements, (std::vector<Emplacement>{{1, 1, 1, 4, 1}, {2, 1, 1, 1, 3}, {1, 1, 3, 4, 3}}));
    // Marks are indexed by row, then column, from 1. The last T of column 1 belongs to both TAC
    // and TSET, and the mark expected there is that of TSET, the later word.
    EXPECT_EQ(m.Marques[1][2], MarqueLigne);
    EXPECT_EQ(m.Marques[2][1], MarqueColonneInverse);
    EXPECT_EQ(m.Marques[3][1], MarqueLigneInverse);
    EXPECT_EQ(m.Marques[2][2], MarqueAucune);

    // The solution window: the one maximised child of the client area.
    ASSERT_FALSE(c.Dessin.isNull());
    ASSERT_EQ(c.ClientMDI->subWindowList().size(), 1);
    EXPECT_TRUE(Fenetre::De(c.Dessin)->Agrandie());
    // CHAT and TSET use up rows 1 and 3, and TAC takes the A of row 2, which leaves BCD in reading
    // order.
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : BCD."));

    const QImage image = c.Dessin->ImageSolution();
    // The integer division gives 0, so the words need one column six cells wide. The grid adds its
    // 4 columns and 2 border cells, for 240 pixels in width; 3 rows and 2 border cells with the
    // top margin give 116 in height.
    ASSERT_EQ(image.size(), QSize((3 / 16 + 1) * 6 * 20 + 6 * 20, 5 * 20 + 16));
    // Letters coloured by their marks, bands by their kinds.
    EXPECT_GT(Compter(image, Cellule(2, 1), Bleu), 0);     // H: row, forward
    EXPECT_GT(Compter(image, Cellule(1, 2), Fuchsia), 0);  // A: column, upwards
    EXPECT_GT(Compter(image, Cellule(2, 3), Marine), 0);   // E: row, backwards
    EXPECT_GT(Compter(image, Cellule(1, 2), Rouge), 0);    // the column's band
    EXPECT_GT(Compter(image, Cellule(2, 2), Noir), 0);     // B remains
    EXPECT_EQ(Compter(image, Cellule(2, 2), Bleu) + Compter(image, Cellule(2, 2), Rouge), 0);
    // All three words struck through in the list beside the grid.
    const QRect liste(6 * 20, 0, image.width() - 6 * 20, image.height());
    EXPECT_GE(PlusLongTraitNoir(image, liste), 20);
}

TEST_F(Commandes, RechercheDUneListeVideMontreLaGrilleNonResolue)
{
    TConteneur& c = OuvrirAvecExemple();
    Cliquer(c.Tout);
    Cliquer(c.EffRech);
    // Searching an empty list is not ignored: it wipes the places and marks of the search before
    // and redraws the bare grid.
    Cliquer(c.Liste);

    const Modele& m = LeModele();
    EXPECT_TRUE(m.Emplacements.empty());
    EXPECT_TRUE(m.MotsEnCours.empty());
    EXPECT_EQ(m.NbMots, 0);
    for (int r = 1; r <= 3; ++r)
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(m.Marques[r][col], MarqueAucune);
    // The caption stays as the last search left it.
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : BCD."));
    const QImage image = c.Dessin->ImageSolution();
    // The 4 by 3 cells of the grid without their border, starting where Cellule(1, 1) does.
    const QRect grille(20, 36, 4 * 20, 3 * 20);
    EXPECT_EQ(Compter(image, grille, Bleu) + Compter(image, grille, Rouge) + Compter(image, grille, Citron)
                  + Compter(image, grille, Fuchsia) + Compter(image, grille, Marine),
              0);
    EXPECT_GT(Compter(image, Cellule(1, 1), Noir), 0);
    // The whole word list is shown, none struck.
    EXPECT_LT(PlusLongTraitNoir(image, QRect(6 * 20, 0, image.width() - 6 * 20, image.height())), 20);
}

TEST_F(Commandes, LesRecherchesVeulentUneGrilleEtUneListeEntiere)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat");
    Taper(c.MotsRecherche, "chat");
    // With the full word list empty, neither search opens a solution window, even though there is
    // a grid and a word to look for.
    Cliquer(c.Liste);
    Cliquer(c.Tout);
    EXPECT_TRUE(c.Dessin.isNull());
    EXPECT_TRUE(c.ClientMDI->subWindowList().isEmpty());

    Cliquer(c.EffGrille);
    Taper(c.TousMots, "chat");
    // The opposite case: there is a word list now, but no grid.
    Cliquer(c.Tout);
    EXPECT_TRUE(c.Dessin.isNull());
    EXPECT_EQ(Texte(c.MotsRecherche), QStringLiteral("CHAT"));
}

TEST_F(Commandes, RechercheDeMotsChoisisLaisseLeResteATerminer)
{
    TConteneur& c = OuvrirAvecExemple();
    Taper(c.MotsRecherche, "chat\ntac");
    Cliquer(c.Liste);
    EXPECT_EQ(LeModele().MotsEnCours, (std::vector<std::string>{"CHAT", "TAC"}));
    // The remaining letters mean something only once the whole list has been searched. With TSET
    // left out, the caption says so in place of letters.
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : A terminer."));
    EXPECT_EQ(Texte(c.MotsRecherche), QStringLiteral("CHAT\r\nTAC"));
}

TEST_F(Commandes, ToutRechercherGardeLaLigneVideFinaleDeLaListe)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat");
    Taper(c.TousMots, "chat\n\n");
    Cliquer(c.Tout);
    // The text ends with two line breaks. The first ends CHAT and the second ends an empty line,
    // with no third line after it, so the list has two entries and the empty one is kept.
    EXPECT_EQ(LeModele().MotsEnCours, (std::vector<std::string>{"CHAT", ""}));
    EXPECT_EQ(c.MotsRecherche->Lignes(), (std::vector<std::string>{"CHAT", ""}));
    // Searching the copied list again is the same search.
    Cliquer(c.Liste);
    // The chosen list equals the full one, blank entry included, so the caption gives letters and
    // not the unfinished wording. CHAT covers the whole grid, hence nothing before the full stop.
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : ."));
}

TEST_F(Commandes, LaSelectionEstAjouteeLigneParLigne)
{
    TConteneur& c = Ouvrir();
    // Set directly, not typed, so the content is exactly this string.
    c.TousMots->DefinirTexte("AB\r\nCD\r\nEF");
    Taper(c.MotsRecherche, "x");
    QTextCursor curseur = c.TousMots->textCursor();
    curseur.setPosition(0);
    // The cursor counts a line break as one position although the text holds CR LF: AB takes 0 to
    // 2, the break 2 to 3, CD 3 to 5.
    curseur.setPosition(5, QTextCursor::KeepAnchor);  // "AB", break, "CD"
    c.TousMots->setTextCursor(curseur);
    Cliquer(c.SelectionMots);
    // The selection starts on a line of its own even though X was typed with no line break after
    // it.
    EXPECT_EQ(c.MotsRecherche->Lignes(), (std::vector<std::string>{"X", "AB", "CD"}));

    curseur.setPosition(1);
    curseur.setPosition(4, QTextCursor::KeepAnchor);  // "B", break, "C"
    c.TousMots->setTextCursor(curseur);
    Cliquer(c.SelectionMots);
    // Lines cut by the selection are added as cut, not completed to the whole word.
    EXPECT_EQ(c.MotsRecherche->Lignes(), (std::vector<std::string>{"X", "AB", "CD", "B", "C"}));

    curseur.clearSelection();
    c.TousMots->setTextCursor(curseur);
    // With nothing selected the button adds no line, not even an empty one.
    Cliquer(c.SelectionMots);
    EXPECT_EQ(c.MotsRecherche->Lignes().size(), 5u);
    EXPECT_EQ(Texte(c.TousMots), QStringLiteral("AB\r\nCD\r\nEF"));
}

TEST_F(Commandes, LesBoutonsEffacerNeVidentQueLeurEditeur)
{
    TConteneur& c = OuvrirAvecExemple();
    Cliquer(c.Tout);
    // A copy, not a reference, so that it can be compared with the model after the buttons have
    // been pressed.
    const auto emplacements = LeModele().Emplacements;
    const QImage avant = c.Dessin->ImageSolution();

    Cliquer(c.EffGrille);
    EXPECT_TRUE(c.Cases->Vide());
    EXPECT_FALSE(c.TousMots->Vide());
    Cliquer(c.EffListe);
    EXPECT_TRUE(c.TousMots->Vide());
    EXPECT_FALSE(c.MotsRecherche->Vide());
    Cliquer(c.EffRech);
    EXPECT_TRUE(c.MotsRecherche->Vide());
    // A second press on an editor already empty must be harmless.
    Cliquer(c.EffRech);
    EXPECT_TRUE(c.MotsRecherche->Vide());

    EXPECT_EQ(LeModele().Emplacements, emplacements);
    EXPECT_EQ(c.Dessin->ImageSolution(), avant);
}

TEST_F(Commandes, GrandesLettresRedessineAussitotAvecDesCasesPlusGrandes)
{
    TConteneur& c = OuvrirAvecExemple();
    Cliquer(c.Tout);
    Cliquer(c.Gros);
    EXPECT_EQ(c.Gros->checkState(), Qt::Checked);
    // Held by reference: the values read after the second click come through this same variable,
    // so it must not become a copy.
    const Metriques& m = LesMetriques();
    EXPECT_EQ(m.TailleCase, 25);
    // Half of 25, rounded down.
    EXPECT_EQ(m.DemiCase, 12);
    EXPECT_EQ(m.MargeHaut, 19);
    EXPECT_EQ(m.MotsParColonne, 25);
    // The same cell counts as with small letters, at 25 pixels each: 300 wide, and 125 plus the
    // margin of 19, or 144, high.
    EXPECT_EQ(c.Dessin->ImageSolution().size(), QSize(6 * 25 + 6 * 25, 5 * 25 + 19));
    EXPECT_GT(Compter(c.Dessin->ImageSolution(), Cellule(2, 1), Bleu), 0);

    Cliquer(c.Gros);
    EXPECT_EQ(m.TailleCase, 20);
    EXPECT_EQ(m.DemiCase, 10);
    EXPECT_EQ(m.MargeHaut, 16);
    EXPECT_EQ(m.MotsParColonne, 18);
    EXPECT_EQ(c.Dessin->ImageSolution().size(), QSize(6 * 20 + 6 * 20, 5 * 20 + 16));
}

TEST_F(Commandes, LesDoublesClicsBasculentLesPanneaux)
{
    TConteneur& c = Ouvrir();
    const QSize client = c.centralWidget()->size();
    // The scroll bar width depends on the style, so it is measured and not written as a number.
    const int W = c.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c.Cases);

    DoubleCliquer(c.Cases);
    // The panel's Tag holds its state: -1 when enlarged, 0 when small.
    EXPECT_EQ(c.PGrille->Tag, -1);
    EXPECT_EQ(c.PGrille->geometry(), QRect(113, 38, client.width() - 113, client.height() - 38));
    // Enlarged, the clear button moves in from the right edge and stops short of the bottom by the
    // width of a scroll bar plus one pixel, which keeps both bars uncovered.
    EXPECT_EQ(c.EffGrille->geometry(),
              QRect(c.PGrille->width() - 23 - W - 1, 0, 23, c.PGrille->height() - W - 1));
    EXPECT_EQ(c.Cases->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(c.Cases->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // One pixel is left on each side of the memo inside its panel.
    EXPECT_EQ(c.Cases->size(), c.PGrille->size() - QSize(2, 2));
    DoubleCliquer(c.Cases);
    EXPECT_EQ(c.PGrille->Tag, 0);
    EXPECT_EQ(c.PGrille->geometry(), QRect(113, 38, 222, 17));
    EXPECT_EQ(c.EffGrille->geometry(), QRect(200, -4, 23, 22));
    EXPECT_EQ(c.Cases->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    struct Bascule {
        TMemo* memo;
        TPanneau* panneau;
        QRect petit;
        // What is taken off the client height to get the enlarged height. For TousMots, a top of
        // 18 and a margin of 19 put the bottom one pixel above the client's; for Enigme, 71 and 79
        // leave eight.
        int marge;
    };
    const Bascule bascules[] = {
        {c.TousMots, c.PListe, {360, 18, 129, 46}, 19},
        {c.MotsRecherche, c.PMots, {490, 18, 127, 46}, 19},
        {c.Enigme, c.PEnigme, {113, 71, 240, 17}, 79},
    };
    for (const Bascule& b : bascules) {
        DoubleCliquer(b.memo);
        // These panels grow downwards only, keeping their corner and width, unlike the grid's
        // panel, which also widens.
        EXPECT_EQ(b.panneau->geometry(), QRect(b.petit.topLeft(), QSize(b.petit.width(), client.height() - b.marge)));
        EXPECT_EQ(b.panneau->Tag, -1);
        DoubleCliquer(b.memo);
        EXPECT_EQ(b.panneau->geometry(), b.petit);
        EXPECT_EQ(b.panneau->Tag, 0);
    }
}

TEST_F(Commandes, LeBandeauEstCarreleJusquASesBords)
{
    TConteneur& c = Ouvrir();
    // The menu bar's height is added so that the area below it does not depend on the style.
    c.resize(637, 453 + c.menuBar()->height());
    QImage tuile(32, 32, QImage::Format_RGB32);
    // Red follows x and green follows y in steps of 8, up to 248, so no two pixels of the tile are
    // alike and a shift by a single pixel shows.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            tuile.setPixelColor(x, y, QColor(x * 8, y * 8, 100));
    c.Text->setPixmap(QPixmap::fromImage(tuile));

    const QImage fond = c.fond->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fond.size(), QSize(c.centralWidget()->width(), 97));
    // The points sit on the seams and edges: (32, 0) begins the second tile, and row 96, the last
    // of the 97, begins a fourth row of tiles that is cut after one line.
    for (const QPoint p : {QPoint(0, 0), QPoint(31, 31), QPoint(32, 0), QPoint(fond.width() - 1, 96),
                           QPoint(fond.width() - 1, 0), QPoint(0, 96), QPoint(300, 50)})
        EXPECT_EQ(fond.pixelColor(p), tuile.pixelColor(p.x() % 32, p.y() % 32)) << p.x() << "," << p.y();
}

} // namespace lexivane::test
