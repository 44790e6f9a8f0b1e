// The solution window drawn from a real search: what a user sees in its
// pixels (letters by mark, bands, struck words, display-only mode, large
// letters), its size, its scroll ranges and the label over the picture.
#include "FenetreEssai.h"

#include "output/Dessin.h"
#include "output/DessinSolution.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Canevas.h"

#include <QCoreApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <fstream>

namespace lexivane {
namespace {

const QRgb FaceBouton = qRgb(192, 192, 192);
const QRgb Noir = qRgb(0, 0, 0);
const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Bleu = qRgb(0, 0, 255);
const QRgb Rouge = qRgb(255, 0, 0);
const QRgb Vert = qRgb(0, 128, 0);
const QRgb Marine = qRgb(0, 0, 128);
const QRgb Fuchsia = qRgb(255, 0, 255);
const QRgb Citron = qRgb(0, 255, 0);

// SBC reads the descending diagonal backwards (mark 6); CHIEN is missing.
const std::vector<std::string> Mots = {"CHAT", "CHIEN", "TAC", "TSET", "CBS", "TBA", "SBC"};

class Dessin : public essai::FenetreEssai<> {
protected:
    void ToutRechercher()
    {
        tousMots = Mots;
        motsRechercheVide = false;
        essai::Rechercher(essai::CasesExemple, Mots, environnement);
    }
    // "Rechercher liste." with nothing in MotsRecherche.
    void AfficherSeulement()
    {
        tousMots = Mots;
        motsRechercheVide = true;
        essai::Rechercher(essai::CasesExemple, {}, environnement, Mots.size());
    }

    int TC() const { return LesMetriques().TailleCase; }
    int DC() const { return LesMetriques().DemiCase; }
    int MH() const { return LesMetriques().MargeHaut; }
    int L(int x) const { return x * TC(); }
    int MX(int x) const { return x * TC() + DC(); }
    int T(int y) const { return y * TC() + MH(); }
    int B(int y) const { return (y + 1) * TC() + MH(); }
    int MY(int y) const { return y * TC() + DC() + MH(); }

    // Pixels of one colour in the middle of a cell, where no band passes.
    int CentreCase(int x, int y, QRgb couleur) const
    {
        const QImage& image = fenetre.ImageSolution();
        int n = 0;
        for (int py = T(y) + 7; py < B(y) - 7; ++py)
            for (int px = L(x) + 7; px < L(x) + TC() - 7; ++px)
                n += image.pixel(px, py) == couleur;
        return n;
    }

    // Where the word at list index i of the first column is written, and its
    // strike row, measured with the list's font.
    struct Position {
        int x, y, largeur, barre;
    };
    Position PositionMot(const std::string& mot, int i)
    {
        QImage brouillon(4, 4, QImage::Format_RGB32);
        QPainter peintre(&brouillon);
        Canevas canevas(peintre, SupportPolice::Ecran, 96, false);
        canevas.NomPolice("Arial");
        canevas.HauteurPolice(DC() + 2);
        canevas.StylePolice(true, false);
        const int x = (LeModele().NbColonnes + 2) * TC();
        const int y = (canevas.HauteurTexte(mot) + 3) * (i - 1) + TC() - 5 + 2 * MH();
        return {x, y, canevas.LargeurTexte(mot), y + canevas.HauteurTexte("A") / 2};
    }
    // The strike runs from the word's right end back to its left end, which
    // as the end point is not painted.
    bool Barre(const std::string& mot, int i)
    {
        const Position p = PositionMot(mot, i);
        const QImage image = fenetre.ImageSolution();
        for (int x = p.x + 1; x <= p.x + p.largeur; ++x)
            if (image.pixel(x, p.barre) != Noir)
                return false;
        return true;
    }
};

TEST_F(Dessin, FenetreAvantLePremierDessin)
{
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Solution."));
    EXPECT_EQ(fenetre.LReste->text(), QStringLiteral("Lettres restantes : A terminer."));
    EXPECT_EQ(fenetre.LReste->geometry(), QRect(24, 4, 1000, 19));
    EXPECT_EQ(fenetre.Deco1->geometry(), QRect(25, 22, 277, 3));
    EXPECT_EQ(fenetre.Defilement()->widget()->size(), QSize(10, 10));
    EXPECT_EQ(fenetre.Defilement()->verticalScrollBar()->singleStep(), 20);
    EXPECT_EQ(fenetre.Defilement()->horizontalScrollBar()->singleStep(), 20);
}

TEST_F(Dessin, TailleEtPortéesDeDéfilement)
{
    ToutRechercher();
    // 7 words in the columns a 3-row picture shows (fewer than 7 lines, more
    // than 3): two list columns; the grid is 4 by 3.
    const QSize attendue(2 * 6 * 20 + (4 + 2) * 20, (3 + 2) * 20 + 16);
    EXPECT_EQ(fenetre.ImageSolution().size(), attendue);
    EXPECT_EQ(fenetre.Defilement()->widget()->size(), attendue);
    fenetre.resize(150, 80);
    fenetre.show();
    QCoreApplication::processEvents();
    const QWidget* vue = fenetre.Defilement()->viewport();
    EXPECT_EQ(fenetre.Defilement()->horizontalScrollBar()->maximum(), attendue.width() - vue->width());
    EXPECT_EQ(fenetre.Defilement()->verticalScrollBar()->maximum(), attendue.height() - vue->height());
    // The label and the bevel scroll with the picture.
    fenetre.Defilement()->verticalScrollBar()->setValue(20);
    fenetre.Defilement()->horizontalScrollBar()->setValue(20);
    EXPECT_EQ(fenetre.LReste->pos(), QPoint(4, -16));
    EXPECT_EQ(fenetre.Deco1->pos(), QPoint(5, 2));
}

TEST_F(Dessin, LettresColoréesSelonLeurMarque)
{
    ToutRechercher();
    const Modele& m = LeModele();
    struct Cas {
        int ligne, colonne, marque;
        QRgb couleur;
    };
    const Cas cas[] = {
        {1, 2, 1, Bleu},    // H of CHAT
        {2, 1, 5, Fuchsia}, // A of TAC, read upwards
        {1, 4, 1, Bleu},    // T of CHAT
        {1, 3, 3, Vert},    // A of CHAT, then of TBA
        {3, 2, 4, Marine},  // E of TSET, backwards
        {3, 1, 3, Vert},    // T of TBA, last word through it
        {1, 1, 6, Citron},  // C of SBC, backwards on the diagonal
        {2, 3, 0, Noir},    // C: a remaining letter
        {2, 4, 0, Noir},    // D
    };
    const QRgb couleurs[] = {Noir, Bleu, Rouge, Vert, Marine, Fuchsia, Citron};
    for (const Cas& c : cas) {
        ASSERT_EQ(m.Marques[c.ligne][c.colonne], c.marque) << c.ligne << "," << c.colonne;
        EXPECT_GT(CentreCase(c.colonne, c.ligne, c.couleur), 0) << c.ligne << "," << c.colonne;
        for (QRgb autre : couleurs) {
            if (autre == c.couleur)
                continue;
            EXPECT_EQ(CentreCase(c.colonne, c.ligne, autre), 0) << c.ligne << "," << c.colonne;
        }
    }
    // Remaining letters are larger (10 points against 6).
    EXPECT_GT(CentreCase(3, 2, Noir), CentreCase(2, 1, Bleu));
    EXPECT_EQ(environnement.Reste, "Lettres restantes : CD.");
}

TEST_F(Dessin, BandesDansLaCouleurDeLeurSens)
{
    ToutRechercher();
    const QImage& image = fenetre.ImageSolution();
    // CHAT along row 1: blue lines 3 pixels inside the cells.
    EXPECT_EQ(image.pixel(MX(2), T(1) + 3), Bleu);
    EXPECT_EQ(image.pixel(MX(2), B(1) - 3), Bleu);
    // Its rounded left end reaches the cell's left edge plus 3.
    EXPECT_EQ(image.pixel(L(1) + 3, MY(1)), Rouge);  // TAC's band lies over it
    // TAC up column 1: red.
    EXPECT_EQ(image.pixel(L(1) + 3, MY(2)), Rouge);
    EXPECT_EQ(image.pixel(L(1) + TC() - 3, MY(2)), Rouge);
    // CBS and SBC, descending: lime lines from the top edge midpoint of the
    // first cell to the right edge midpoint of the last.
    EXPECT_EQ(image.pixel(MX(1) + 15, T(1) + 15), Citron);
    // The ring of the first end, on the circle around the outer quarter of
    // the cell, reaches 3 pixels past the cell's left edge.
    int anneau = 0;
    for (int y = T(1) - 3; y < MY(1) + 3; ++y) {
        anneau += image.pixel(L(1) - 3, y) == Citron;
        EXPECT_NE(image.pixel(L(1) - 4, y), Citron) << y;
    }
    EXPECT_GT(anneau, 0);
    // Between two bands the background stays.
    EXPECT_EQ(image.pixel(MX(4), MY(2)), FaceBouton);
}

TEST_F(Dessin, BordEnfonceEtRegles)
{
    ToutRechercher();
    const QImage& image = fenetre.ImageSolution();
    EXPECT_EQ(image.pixel(L(2), T(1) + 1), Noir);          // top edge, dark
    EXPECT_EQ(image.pixel(L(1), MY(2) - 8), Noir);         // left edge, dark
    EXPECT_EQ(image.pixel(L(5), MY(2) - 8), Blanc);        // right edge, light
    EXPECT_EQ(image.pixel(L(2) + 2, B(3)), Blanc);         // bottom edge, light
    EXPECT_EQ(image.pixel(L(2), T(2) + 1), Noir);          // a vertical rule
    EXPECT_EQ(image.pixel(0, 0), FaceBouton);
}

TEST_F(Dessin, MotsTrouvesBarresSeulement)
{
    ToutRechercher();
    EXPECT_TRUE(Barre("CHAT", 0));
    EXPECT_FALSE(Barre("CHIEN", 1));
    EXPECT_TRUE(Barre("TAC", 2));
    // The list is written in black on the background.
    const Position p = PositionMot("CHIEN", 1);
    int encre = 0;
    const QImage image = fenetre.ImageSolution();
    for (int y = p.y; y < p.barre + 6; ++y)
        for (int x = p.x; x < p.x + p.largeur; ++x)
            encre += image.pixel(x, y) == Noir;
    EXPECT_GT(encre, 20);
}

TEST_F(Dessin, AffichageSeulSansBarreNiCouleur)
{
    ToutRechercher();
    AfficherSeulement();
    const Modele& m = LeModele();
    EXPECT_EQ(m.NbMots, 0);
    EXPECT_TRUE(m.MotsEnCours.empty());
    EXPECT_TRUE(m.MotsNonTrouves.empty());
    // The caption of the last search stays.
    EXPECT_EQ(fenetre.LReste->text(), QStringLiteral("Lettres restantes : CD."));
    EXPECT_FALSE(Barre("CHAT", 0));
    EXPECT_FALSE(Barre("TAC", 2));
    EXPECT_GT(CentreCase(2, 1, Noir), 0);
    EXPECT_EQ(CentreCase(2, 1, Fuchsia), 0);
    EXPECT_EQ(fenetre.ImageSolution().pixel(MX(2), T(1) + 3), FaceBouton);
    // The whole list is listed: the size leaves room for it.
    EXPECT_EQ(fenetre.ImageSolution().width(), 2 * 6 * 20 + 6 * 20);
}

TEST_F(Dessin, GrandesLettres)
{
    LesMetriques().AppliquerGrandesLettres(true);
    ToutRechercher();
    EXPECT_EQ(fenetre.ImageSolution().size(), QSize(2 * 6 * 25 + 6 * 25, 5 * 25 + 19));
    const QImage& image = fenetre.ImageSolution();
    EXPECT_EQ(image.pixel(50, 25 + 19 + 5), Noir);  // first vertical rule
    EXPECT_EQ(image.pixel(51, 25 + 19 + 5), FaceBouton);
    EXPECT_EQ(image.pixel(MX(2), T(1) + 3), Bleu);
    EXPECT_EQ(image.pixel(MX(2), B(1) - 3), Bleu);
    EXPECT_TRUE(Barre("CHAT", 0));
    EXPECT_FALSE(Barre("CHIEN", 1));
    // Letters of 12 points: a remaining one has more ink than at 10.
    EXPECT_GT(CentreCase(4, 2, Noir), 10);
}

TEST_F(Dessin, ImageAfficheeAvecLeBandeauEtSonBiseau)
{
    LesMetriques().AppliquerGrandesLettres(true);
    ToutRechercher();
    const QImage image = fenetre.ImageAffichee();
    ASSERT_EQ(image.size(), fenetre.ImageSolution().size());
    // The raised line: highlight then shadow.
    EXPECT_EQ(image.pixel(100, 22), Blanc);
    EXPECT_EQ(image.pixel(100, 23), qRgb(128, 128, 128));
    EXPECT_EQ(fenetre.ImageSolution().pixel(100, 22), FaceBouton);
    // The white caption over the picture.
    int blancs = 0;
    for (int y = 4; y < 21; ++y)
        for (int x = 24; x < 200; ++x)
            blancs += image.pixel(x, y) == Blanc;
    EXPECT_GT(blancs, 100);
}

TEST_F(Dessin, LaLegendeResteConnueApresLaFenetre)
{
    {
        TDessin autre;
        autre.LReste->setText(QStringLiteral("Lettres restantes : XYZ."));
        autre.Dessiner(Modele{}, Metriques{}, {}, true);
    }
    EXPECT_EQ(DerniereLegendeReste(), "Lettres restantes : XYZ.");
}

// A grid of the library as it is on disk: its rows and its word list.
std::vector<std::string> LignesFichier(const char* nom)
{
    std::ifstream fichier(std::string(LEXIVANE_SOURCE_DIR "/resources/GRILLES/") + nom, std::ios::binary);
    std::vector<std::string> lignes;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!ligne.empty())
            lignes.push_back(ligne);
    }
    return lignes;
}

// The pixels a word adds to the picture: those that change when it alone
// is taken out of the list.
QRect EncreDuMot(const QImage& entiere, const QImage& sans)
{
    QRect encre;
    for (int y = 0; y < entiere.height(); ++y)
        for (int x = 0; x < entiere.width(); ++x)
            if (entiere.pixel(x, y) != sans.pixel(x, y))
                encre |= QRect(x, y, 1, 1);
    return encre;
}

struct CasJardin {
    const char* nom;
    int grandesLettres;  // -1 as at start-up, else the option's last state
};

class JardinEntier : public essai::FenetreEssai<>, public ::testing::WithParamInterface<CasJardin> {};

// "Au jardin" (11 rows, 26 words) as loaded: every word of its list shows
// whole inside the picture, with the large letters, at start-up and once
// they are unchecked again.
TEST_P(JardinEntier, ChaqueMotDeLaListeSeVoitEntier)
{
    if (GetParam().grandesLettres >= 0)
        LesMetriques().AppliquerGrandesLettres(GetParam().grandesLettres == 1);
    const std::vector<std::string> cases = LignesFichier("JARDIN.QVT");
    const std::vector<std::string> mots = LignesFichier("JARDIN.QVM");
    ASSERT_EQ(cases.size(), 11u);
    ASSERT_EQ(mots.size(), 26u);
    motsRechercheVide = true;
    tousMots = mots;
    essai::Rechercher(cases, {}, environnement, mots.size());
    const QImage entiere = fenetre.ImageSolution();
    for (std::size_t n = 0; n < mots.size(); ++n) {
        SCOPED_TRACE(mots[n]);
        tousMots = mots;
        tousMots[n].clear();
        fenetre.Dessiner(LeModele(), LesMetriques(), tousMots, true);
        const QRect encre = EncreDuMot(entiere, fenetre.ImageSolution());
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_LT(encre.bottom(), entiere.height() - 1);
        EXPECT_LT(encre.right(), entiere.width() - 1);
        EXPECT_GE(encre.left(), 13 * LesMetriques().TailleCase);
    }
}

// A word wider than its column's six cells, in the last column, widens the
// picture instead of running off its edge.
TEST_F(Dessin, UnLongMotDeLaDerniereColonneElargitLImage)
{
    std::vector<std::string> mots = Mots;
    mots.push_back("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    motsRechercheVide = true;
    tousMots = mots;
    essai::Rechercher(essai::CasesExemple, {}, environnement, mots.size());
    const QImage entiere = fenetre.ImageSolution();
    tousMots.back().clear();
    fenetre.Dessiner(LeModele(), LesMetriques(), tousMots, true);
    const QImage sans = fenetre.ImageSolution();
    ASSERT_GT(entiere.width(), sans.width());
    // The word's last letter ends inside the picture.
    int droite = 0;
    for (int y = 0; y < entiere.height(); ++y)
        for (int x = sans.width(); x < entiere.width(); ++x)
            if (entiere.pixel(x, y) == Noir)
                droite = std::max(droite, x);
    EXPECT_GT(droite, sans.width());
    EXPECT_LT(droite, entiere.width() - 1);
}

INSTANTIATE_TEST_SUITE_P(Options, JardinEntier,
                         ::testing::Values(CasJardin{"AuDemarrage", -1}, CasJardin{"GrandesLettres", 1},
                                           CasJardin{"GrandesLettresDecochees", 0}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
