// The printed sheet: printed to PDF, turned into pictures with pdftoppm, and
// checked as a reader sees it; and what the command leaves behind.
#include "GrilleExemple.h"
#include "support/EncrePdf.h"
#include "support/PetitDisque.h"

#include "output/Impression.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/SortieFichier.h"
#include "platform/dessin/Canevas.h"
#include "platform/services/Imprimante.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

namespace lexivane {
namespace {

const QRgb Noir = qRgb(0, 0, 0);
const QRgb Blanc = qRgb(255, 255, 255);
const QRgb Argent = qRgb(192, 192, 192);
const QRgb Bleu = qRgb(0, 0, 255);
const QRgb Vert = qRgb(0, 128, 0);
const QRgb Citron = qRgb(0, 255, 0);

const std::vector<std::string> Mots = {"CHAT", "CHIEN", "TAC", "TSET", "CBS", "TBA"};

// The progress band as the print drives it.
class BandeEssai : public essai::EnvironnementEssai {
public:
    std::vector<int> Largeurs;
    std::string Legende;
    bool Montree = false;
    int Cachee = 0;
    int LargeurFatale = -1;  // throws when asked for this width

    void MontrerAvancement() override { Montree = true; }
    void CacherAvancement() override
    {
        Montree = false;
        ++Cachee;
    }
    void LargeurAvancement(int largeur) override
    {
        Largeurs.push_back(largeur);
        if (largeur == LargeurFatale)
            throw std::runtime_error("panne");
    }
    void LegendeMot(const std::string& legende) override { Legende = legende; }
};

class Repondeur : public RepondeurMessages {
public:
    std::vector<QString> Textes;
    // The answers to the questions, in turn; No once they run out.
    std::vector<ReponseMessage> Reponses;
    ReponseMessage Afficher(const QString&, const QString& texte, BoutonsMessage boutons, IconeMessage) override
    {
        Textes.push_back(texte);
        if (boutons == BoutonsMessage::Ok)
            return ReponseMessage::Ok;
        if (Reponses.empty())
            return ReponseMessage::Non;
        const ReponseMessage reponse = Reponses.front();
        Reponses.erase(Reponses.begin());
        return reponse;
    }
};

class Impression : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::RemettreAZero();
        ASSERT_TRUE(dossier.isValid());
        InstallerRepondeur(&repondeur);
    }
    void TearDown() override
    {
        InstallerRepondeur(nullptr);
        essai::RemettreAZero();
    }

    static SourceImpression Source(const std::vector<std::string>& tousMots = Mots)
    {
        return essai::SourceFeuille(tousMots);
    }
    QString Fichier(const char* nom) const { return dossier.filePath(QString::fromLatin1(nom)); }

    // Page n (from 1) at the PDF's own resolution, without smoothing, so that
    // one picture pixel is one printer pixel; the origin of the printable
    // area is then at (marge, marge).
    QImage Page(const QString& pdf, int n, int resolution)
    {
        const QString base = dossier.filePath(QStringLiteral("page"));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-aa"),
                           QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                           QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                           QString::number(n), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                           pdf, base});
        QImage page(base + QStringLiteral(".png"));
        QFile::remove(base + QStringLiteral(".png"));
        marge = int(std::lround(6.35 / 25.4 * resolution));
        return page.convertToFormat(QImage::Format_RGB32);
    }
    static int NombrePages(const QString& pdf) { return essai::ChampPdf(pdf, QStringLiteral("Pages:")).toInt(); }
    // A pixel of the sheet, in printer pixels from the printable area's corner.
    QRgb P(const QImage& page, int x, int y) const { return page.pixel(x + marge, y + marge); }
    // Pixels of a colour in a box of the sheet.
    int Compter(const QImage& page, int x1, int y1, int x2, int y2, QRgb couleur) const
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += P(page, x, y) == couleur;
        return n;
    }
    // The height of a list line: the list's font, HC = 30 high, on paper.
    int HauteurListe(int hc) const
    {
        QImage brouillon(4, 4, QImage::Format_RGB32);
        QPainter peintre(&brouillon);
        Canevas canevas(peintre, SupportPolice::Papier, 300, true);
        canevas.NomPolice("Arial");
        canevas.HauteurPolice(hc);
        return canevas.HauteurTexte("A");
    }
    // A struck word has a dark row across it near its middle.
    bool Barre(const QImage& page, int x, int y, int h, int largeurMin) const
    {
        for (int ligne = y + h / 2 - 2; ligne <= y + h / 2 + 2; ++ligne) {
            int noirs = 0;
            for (int px = x + 2; px < x + largeurMin; ++px)
                noirs += P(page, px, ligne) == Noir;
            if (noirs >= largeurMin - 4)
                return true;
        }
        return false;
    }

    QTemporaryDir dossier;
    Repondeur repondeur;
    essai::EnvironnementEssai recherche;
    BandeEssai bande;
    int marge = 0;
};

TEST_F(Impression, GrilleOuListeVideNImprimeRien)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    SourceImpression sansGrille = Source();
    sansGrille.GrilleVide = true;
    SourceImpression sansMots = Source({});
    const Modele avant = LeModele();
    for (const SourceImpression& s : {sansGrille, sansMots}) {
        Imprimante pdf(Fichier("rien.pdf"));
        EXPECT_TRUE(ImprimerGrille(s, LeModele(), LesMetriques(), bande, pdf).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Fichier("rien.pdf")));
    }
    EXPECT_FALSE(bande.Montree);
    EXPECT_TRUE(bande.Largeurs.empty());
    EXPECT_EQ(LesMetriques().TailleCase, 20);
    EXPECT_EQ(LeModele().MotsEnCours, avant.MotsEnCours);
}

TEST_F(Impression, FeuilleDeLExemple)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    Imprimante pdf(Fichier("feuille.pdf"));
    EXPECT_TRUE(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, pdf).isEmpty());
    EXPECT_TRUE(repondeur.Textes.empty());
    ASSERT_EQ(pdf.Printer().resolution(), 300);
    ASSERT_EQ(NombrePages(Fichier("feuille.pdf")), 1);
    const QImage page = Page(Fichier("feuille.pdf"), 1, 300);
    ASSERT_FALSE(page.isNull());

    // Three times the screen: 60-pixel cells, the grid 400 pixels down.
    const int TC = 60;
    const int haut = TC + 400;
    const int bas = 4 * TC + 400;
    const int droite = 5 * TC;
    // Rules in black; the border silver at the top and left, black at the
    // right and bottom.
    EXPECT_EQ(P(page, 2 * TC, haut + 20), Noir);
    EXPECT_EQ(P(page, 3 * TC + 20, 2 * TC + 400), Noir);
    EXPECT_EQ(P(page, 2 * TC + 20, haut), Argent);
    EXPECT_EQ(P(page, TC, haut + 100), Argent);
    EXPECT_EQ(P(page, droite, haut + 100), Noir);
    EXPECT_EQ(P(page, 3 * TC + 20, bas), Noir);
    EXPECT_EQ(P(page, droite + 2, haut + 100), Blanc);

    // Letters by mark: H of CHAT blue, D a remaining letter, large and black.
    const auto centre = [&](int x, int y, QRgb couleur) {
        return Compter(page, x * TC + 18, y * TC + 400 + 18, x * TC + 42, y * TC + 400 + 42, couleur);
    };
    EXPECT_GT(centre(2, 1, Bleu), 10);
    EXPECT_EQ(centre(2, 1, Noir), 0);
    EXPECT_GT(centre(4, 2, Noir), centre(2, 1, Bleu));
    // Diagonal bands are green on paper, never lime: CBS's upper side runs
    // from the top edge middle of its first cell.
    int vert = 0;
    int citron = 0;
    for (int s = 10; s < 50; ++s)
        for (int d = -1; d <= 1; ++d) {
            vert += P(page, TC + 30 + s + d, haut + s) == Vert;
            citron += P(page, TC + 30 + s + d, haut + s) == Citron;
        }
    EXPECT_GT(vert, 30);
    EXPECT_EQ(citron, 0);
    // CHAT's band: blue along row 1, 3 pixels inside the cells.
    EXPECT_GT(Compter(page, 2 * TC, haut + 2, 3 * TC, haut + 5, Bleu), 40);

    // Above the grid: the title, the rights line, the mystery word and the
    // remaining letters in blue.
    EXPECT_GT(Compter(page, TC, 10, TC + 500, 110, Noir), 500);
    EXPECT_GT(Compter(page, 2 * TC, 130, 2 * TC + 600, 190, Noir), 200);
    EXPECT_GT(Compter(page, TC, 350, TC + 200, 380, Bleu), 100);
    EXPECT_GT(Compter(page, TC, 400, TC + 50, 430, Bleu), 30);
    EXPECT_EQ(Compter(page, TC + 60, 400, TC + 300, 430, Bleu), 0);  // only "CD"

    // The list, one empty row below the grid; found words struck.
    const int h = HauteurListe(30);
    const int y0 = 5 * TC + 400;
    EXPECT_TRUE(Barre(page, TC, y0, h, 60));               // CHAT
    EXPECT_FALSE(Barre(page, TC, y0 + (h + 5), h, 60));    // CHIEN
    EXPECT_TRUE(Barre(page, TC, y0 + 2 * (h + 5), h, 50)); // TAC
    EXPECT_GT(Compter(page, TC, y0 + (h + 5), TC + 100, y0 + 2 * (h + 5), Noir), 100);
}

TEST_F(Impression, EtatRemisApresLImpression)
{
    LesMetriques().AppliquerGrandesLettres(true);
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    SourceImpression s = Source();
    s.MotsRechercheVide = true;
    LeModele().MotsEnCours.clear();
    Imprimante pdf(Fichier("grandes.pdf"));
    ImprimerGrille(s, LeModele(), LesMetriques(), bande, pdf);
    // TailleCase and MargeHaut as they were, not MargeHaut = 10.
    EXPECT_EQ(LesMetriques().TailleCase, 25);
    EXPECT_EQ(LesMetriques().MargeHaut, 19);
    // The sheet had a model of its own: the list it printed is not kept.
    EXPECT_TRUE(LeModele().MotsEnCours.empty());
    // The band: half, nearly full, then gone.
    EXPECT_EQ(bande.Largeurs, (std::vector<int>{111, 220, 0}));
    EXPECT_EQ(bande.Legende, "Impression en cours...");
    EXPECT_FALSE(bande.Montree);
    EXPECT_EQ(bande.Cachee, 1);
    // Large letters: 75-pixel cells, bands drawn 2 pixels wide.
    const QImage page = Page(Fichier("grandes.pdf"), 1, 300);
    EXPECT_EQ(P(page, 2 * 75, 75 + 400 + 30), Noir);
    EXPECT_EQ(P(page, 3 * 75, 75 + 400 + 30), Noir);
    EXPECT_EQ(P(page, 2 * 75 + 2, 75 + 400 + 30), Blanc);
}

TEST_F(Impression, UnePanneEnCoursRemetToutEnPlace)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    // The band is asked for 220 pixels once the grid is drawn.
    bande.LargeurFatale = 220;
    Imprimante pdf(Fichier("panne.pdf"));
    EXPECT_THROW(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, pdf), std::runtime_error);
    EXPECT_EQ(LesMetriques().TailleCase, 20);
    EXPECT_EQ(LesMetriques().MargeHaut, 16);
    EXPECT_FALSE(bande.Montree);
    EXPECT_EQ(bande.Largeurs.back(), 0);
    // The printer is fit for the next sheet.
    bande.LargeurFatale = -1;
    ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, pdf);
    EXPECT_EQ(NombrePages(Fichier("panne.pdf")), 1);
}

TEST_F(Impression, UneImprimanteQuiRefuseDeCommencer)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    Imprimante pdf(Fichier("absent/dossier/feuille.pdf"));
    EXPECT_THROW(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, pdf), ErreurImprimante);
    EXPECT_EQ(LesMetriques().TailleCase, 20);
    EXPECT_EQ(LesMetriques().MargeHaut, 16);
    EXPECT_FALSE(bande.Montree);
}

TEST_F(Impression, UneLongueListeRemplitSesPages)
{
    // 1,000 words, none in the grid but two: more than the first page's
    // columns of 16 hold, so each column runs down to the page's bottom
    // margin, six whole columns a page.
    std::vector<std::string> mots;
    for (int i = 0; i < 1000; ++i)
        mots.push_back("MOT" + std::to_string(i));
    mots[700] = "CHAT";  // found: struck, far past 256 words
    mots[4] = "CHAT!";   // 700 counted in 8 bits: not found, unstruck
    essai::Rechercher(essai::CasesExemple, mots, recherche);
    Imprimante pdf(Fichier("longue.pdf"));
    ImprimerGrille(Source(mots), LeModele(), LesMetriques(), bande, pdf);

    const int TC = 60;
    const int h = HauteurListe(30);
    const int bas = pdf.HauteurPage() - 75;
    const int y0 = 5 * TC + 400;
    const int lignes1 = (bas - y0) / (h + 5) + 1;
    const int lignes = (bas - TC) / (h + 5) + 1;
    const int parPage1 = 6 * lignes1;
    const int parPage = 6 * lignes;
    ASSERT_EQ(NombrePages(Fichier("longue.pdf")), 1 + (1000 - parPage1 + parPage - 1) / parPage);

    const QImage page1 = Page(Fichier("longue.pdf"), 1, 300);
    EXPECT_FALSE(Barre(page1, TC, y0 + 4 * (h + 5), h, 60));
    // The first column's last line, near the bottom margin.
    EXPECT_GT(Compter(page1, TC, y0 + (lignes1 - 1) * (h + 5), TC + 100, y0 + (lignes1 - 1) * (h + 5) + h, Noir),
              50);
    // No column starts where a word could not end on the page.
    EXPECT_EQ(Compter(page1, 6 * 6 * TC + TC, y0, pdf.LargeurPage(), bas, Noir), 0);
    // The next page begins at the top left corner, one cell in.
    const QImage page2 = Page(Fichier("longue.pdf"), 2, 300);
    EXPECT_GT(Compter(page2, TC, TC, TC + 100, TC + h, Noir), 50);
    EXPECT_EQ(Compter(page2, 0, 0, 2000, TC - 2, Noir), 0);
    const int n = 700 - parPage1;
    EXPECT_TRUE(Barre(page2, (n / lignes) * 6 * TC + TC, TC + (n % lignes) * (h + 5), h, 60));
    EXPECT_FALSE(Barre(page2, (n / lignes) * 6 * TC + TC, TC + (n % lignes - 1) * (h + 5), h, 60));
}

// Every word of a list that fits the first page is on the sheet, in the
// columns of MotsParColonne words below the grid.
TEST_F(Impression, LaListeEntiereDuJardinEstSurLaFeuille)
{
    std::vector<std::string> mots;
    for (int i = 0; i < 26; ++i)
        mots.push_back(std::string("MOT") + char('A' + i));
    std::vector<std::string> cases(11, "ABCDEFGHIJKLM");
    essai::Rechercher(cases, mots, recherche);
    Imprimante pdf(Fichier("jardin.pdf"));
    ImprimerGrille(Source(mots), LeModele(), LesMetriques(), bande, pdf);
    ASSERT_EQ(NombrePages(Fichier("jardin.pdf")), 1);
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {Fichier("jardin.pdf"), QStringLiteral("-")});
    texte.waitForFinished();
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
    for (const std::string& mot : mots)
        EXPECT_TRUE(lu.contains(QString::fromStdString(mot))) << mot;
    const int TC = 60;
    const int h = HauteurListe(30);
    const QImage page = Page(Fichier("jardin.pdf"), 1, 300);
    // MOTQ, the 17th word, heads the second column.
    EXPECT_GT(Compter(page, 7 * TC, 13 * TC + 400, 7 * TC + 100, 13 * TC + 400 + h, Noir), 50);
}

TEST_F(Impression, UneListeSousUneGrilleTropHauteCommenceUnePage)
{
    // 50 rows: the grid fills the page, the list's first line falls below
    // its bottom and goes to a new page instead of drifting off it.
    std::vector<std::string> cases(50, "ABC");
    cases[0] = "CHA";
    const std::vector<std::string> mots = {"CHA", "ZZZ"};
    essai::Rechercher(cases, mots, recherche);
    Imprimante pdf(Fichier("haute.pdf"));
    ImprimerGrille(Source(mots), LeModele(), LesMetriques(), bande, pdf);
    ASSERT_EQ(NombrePages(Fichier("haute.pdf")), 2);
    const int resolution = pdf.Printer().resolution();
    const QImage page2 = Page(Fichier("haute.pdf"), 2, resolution);
    const int h = HauteurListe(30);
    EXPECT_TRUE(Barre(page2, 60, 60, h, 50));
    EXPECT_FALSE(Barre(page2, 60, 60 + h + 5, h, 50));
    EXPECT_GT(Compter(page2, 60, 60 + h + 5, 160, 60 + 2 * h + 5, Noir), 50);
}

TEST_F(Impression, UneGrandeGrilleTientDansLaLargeurDeLaPage)
{
    std::vector<std::string> cases(50, std::string(50, 'A'));
    cases[10].replace(0, 4, "CHAT");
    essai::Rechercher(cases, {"CHAT"}, recherche);
    Imprimante pdf(Fichier("large.pdf"));
    ImprimerGrille(Source({"CHAT"}), LeModele(), LesMetriques(), bande, pdf);
    const int resolution = pdf.Printer().resolution();
    EXPECT_GT(resolution, 300);
    EXPECT_GE(pdf.LargeurPage(), 52 * 60);
    const QImage page = Page(Fichier("large.pdf"), 1, resolution);
    EXPECT_EQ(P(page, 51 * 60, 60 + 400 + 100), Noir);  // the right edge
    EXPECT_EQ(P(page, 50 * 60, 60 + 400 + 100), Noir);  // the last rule
}

TEST_F(Impression, SansFichierChoisiLaFeuilleVaDansUnPdfAnnonce)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    const QByteArray maison = qgetenv("HOME");
    qputenv("HOME", dossier.path().toUtf8());
    Imprimante imprimante(QString{});
    const QString fichier = ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante);
    const QString autre = ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante);
    qputenv("HOME", maison);
    ASSERT_FALSE(fichier.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fichier));
    ASSERT_EQ(repondeur.Textes.size(), 2u);
    EXPECT_TRUE(repondeur.Textes[0].contains(fichier));
    EXPECT_TRUE(repondeur.Textes[1].contains(autre));
    // A second sheet gets a file of its own.
    EXPECT_NE(autre, fichier);
    EXPECT_TRUE(QFileInfo::exists(autre));
}

TEST_F(Impression, UnFichierChoisiEstAnnonceEtNEstRemplaceQuApresAccord)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    const QByteArray maison = qgetenv("HOME");
    qputenv("HOME", dossier.path().toUtf8());
    Imprimante imprimante(QString{});
    const QString automatique = ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante);
    // What the setup dialog leaves when a file is chosen there.
    const QString choisi = Fichier("choisi.pdf");
    imprimante.Printer().setOutputFileName(choisi);
    const QString ensuite = ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante);
    qputenv("HOME", maison);
    EXPECT_FALSE(automatique.isEmpty());
    EXPECT_EQ(ensuite, choisi);
    EXPECT_EQ(NombrePages(choisi), 1);
    ASSERT_EQ(repondeur.Textes.size(), 2u);
    EXPECT_TRUE(repondeur.Textes[1].contains(choisi));

    // The next sheet would replace it: asked first, and No keeps it.
    QFile(choisi).resize(10);
    EXPECT_TRUE(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante).isEmpty());
    ASSERT_EQ(repondeur.Textes.size(), 3u);
    EXPECT_EQ(repondeur.Textes[2],
              QStringLiteral("Le fichier « %1 » existe déjà.\nLe remplacer par cette feuille ?").arg(choisi));
    EXPECT_EQ(QFileInfo(choisi).size(), 10);
    repondeur.Reponses = {ReponseMessage::Oui};
    EXPECT_EQ(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante), choisi);
    EXPECT_EQ(NombrePages(choisi), 1);
    ASSERT_EQ(repondeur.Textes.size(), 5u);
    EXPECT_TRUE(repondeur.Textes[4].contains(choisi));
}

std::string LireTout(const QString& fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "(illisible)";
}

void EcrireTout(const QString& fichier, const QByteArray& contenu)
{
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(contenu), contenu.size());
}

// The sheet is painted in a draft beside the file chosen in the setup
// dialog: a sheet broken off leaves the earlier file as it was, a whole one
// takes its place, and no draft stays either way.
TEST_F(Impression, UnFichierChoisiNEstRemplaceQueParUneFeuilleEntiere)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("feuilles")));
    const QString feuilles = Fichier("feuilles");
    const QString choisi = feuilles + QStringLiteral("/choisi.pdf");
    EcrireTout(choisi, "%PDF-1.4 la feuille d'avant");
    Imprimante imprimante(QString{});
    imprimante.Printer().setOutputFileName(choisi);

    // The band is asked for 220 pixels once the grid is drawn.
    bande.LargeurFatale = 220;
    repondeur.Reponses = {ReponseMessage::Oui};
    EXPECT_THROW(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante), std::runtime_error);
    EXPECT_EQ(LireTout(choisi), "%PDF-1.4 la feuille d'avant");
    EXPECT_EQ(test::NomsDans(feuilles.toStdString()), std::vector<std::string>{"choisi.pdf"});

    bande.LargeurFatale = -1;
    repondeur.Reponses = {ReponseMessage::Oui};
    EXPECT_EQ(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante), choisi);
    EXPECT_TRUE(PdfComplet(choisi.toStdString()));
    EXPECT_EQ(NombrePages(choisi), 1);
    EXPECT_EQ(test::NomsDans(feuilles.toStdString()), std::vector<std::string>{"choisi.pdf"});
}

struct CasDisque {
    const char* nom;
    std::size_t pagesLibres;  // left on the disk before the second sheet
    rlim_t tailleMax;         // the file size limit then
    const char* raison;
};

class FeuilleSurDisqueQuiRefuse : public Impression, public ::testing::WithParamInterface<CasDisque> {};

TEST_P(FeuilleSurDisqueQuiRefuse, LaFeuilleDAvantResteOctetPourOctet)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("disque")));
    const std::filesystem::path disque = Fichier("disque").toStdString();
    const QString choisi = Fichier("disque/choisi.pdf");
    const bool monte = test::DansUnPetitDisque(disque, 64 * test::TaillePage, [&] {
        Imprimante imprimante(QString{});
        imprimante.Printer().setOutputFileName(choisi);
        ASSERT_EQ(ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante), choisi);
        const std::string avant = LireTout(choisi);
        ASSERT_TRUE(PdfComplet(choisi.toStdString()));
        test::Remplir(disque, GetParam().pagesLibres);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{GetParam().tailleMax, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limite);

        repondeur.Reponses = {ReponseMessage::Oui};
        std::string message = "(aucune erreur)";
        try {
            ImprimerGrille(Source(), LeModele(), LesMetriques(), bande, imprimante);
        } catch (const ErreurImprimante& e) {
            message = e.what();
        }
        EXPECT_EQ(message, QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.")
                               .arg(choisi, QString::fromUtf8(GetParam().raison))
                               .toStdString());
        EXPECT_EQ(LireTout(choisi), avant);
        EXPECT_EQ(test::NomsDans(disque), (std::vector<std::string>{"choisi.pdf", "remplissage"}));
    });
    if (!monte)
        GTEST_SKIP() << "aucun tmpfs ne peut être monté ici (ni root, ni espace de noms utilisateur)";
}

INSTANTIATE_TEST_SUITE_P(Cas, FeuilleSurDisqueQuiRefuse, ::testing::Values(
    CasDisque{"DisquePlein", 0, RLIM_INFINITY, "plus de place sur le disque"},
    CasDisque{"DisquePleinEnCoursDeFeuille", 2, RLIM_INFINITY, "plus de place sur le disque"},
    CasDisque{"FichierTropGrand", 1 << 20, 4096, "fichier trop grand pour ce disque"}),
    [](const auto& info) { return std::string(info.param.nom); });

// The print command's mark on the window's model: the whole list is kept
// only when it was printed in place of an empty search list.
TEST(MarqueImpression, ListeEntiereGardeeSeulementPourUneListeDeRechercheVide)
{
    struct Cas {
        bool grilleVide;
        std::vector<std::string> tousMots;
        bool motsRechercheVide;
        std::vector<std::string> attendus;
    };
    const std::vector<std::string> avant = {"TAC"};
    const Cas cas[] = {
        {false, Mots, true, Mots},
        {false, Mots, false, avant},
        {true, Mots, true, avant},
        {false, {}, true, avant},
    };
    for (const Cas& c : cas) {
        Modele modele;
        modele.MotsEnCours = avant;
        SourceImpression s;
        s.GrilleVide = c.grilleVide;
        s.TousMots = c.tousMots;
        s.MotsRechercheVide = c.motsRechercheVide;
        MarquerModeleImprime(modele, s);
        EXPECT_EQ(modele.MotsEnCours, c.attendus) << c.grilleVide << c.tousMots.size() << c.motsRechercheVide;
    }
}

TEST_F(Impression, UneGrilleSeulementChargeeNeGardeRienDeLaRechercheDAvant)
{
    essai::Rechercher(essai::CasesExemple, Mots, recherche);
    // Another grid loaded: shown by a search of no word.
    const std::vector<std::string> autres = {"XYZ", "QRS", "TUV"};
    essai::Rechercher({"XYZW", "QRST", "TUVA"}, {}, recherche, autres.size());
    SourceImpression s = Source(autres);
    s.MotsRechercheVide = true;
    // The solution window's caption still holds the first grid's letters.
    s.LegendeReste = "Lettres restantes : CD.";
    Imprimante pdf(Fichier("chargee.pdf"));
    ImprimerGrille(s, LeModele(), LesMetriques(), bande, pdf);
    const QImage page = Page(Fichier("chargee.pdf"), 1, 300);

    const int TC = 60;
    const int h = HauteurListe(30);
    const int y0 = 5 * TC + 400;
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(Barre(page, TC, y0 + n * (h + 5), h, 50)) << autres[std::size_t(n)];
    // "A terminer", not the first grid's "CD".
    EXPECT_GT(Compter(page, TC + 60, 400, TC + 300, 430, Bleu), 100);
    EXPECT_EQ(LeModele().NbTraites, 6);
}

} // namespace
} // namespace lexivane
