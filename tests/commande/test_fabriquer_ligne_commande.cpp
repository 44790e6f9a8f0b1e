// The puzzle maker through the real executable: --fabriquer writes a grid
// that --verifier and --resoudre accept, with or without a size, refuses what cannot be made without
// touching any file, --verifier finds a typing fault, and --vierge gives the
// sheet to hand out: no band, no coloured letter, no solution text.
#include "library/Librairie.h"
#include "support/EncrePdf.h"
#include "support/ExecutionProgramme.h"
#include "support/SpouleurPrive.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lexivane {
namespace {

using essai::Execution;

// Gives back the exit status, the output and the error text that the tests compare. The status is
// 0 on success, 1 for a refusal or an incorrect grid and 2 for bad usage.
Execution Executer(const QStringList& arguments)
{
    return essai::ExecuterProgramme(arguments, 120'000);
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
// which no comparison with real content accepts.
std::string Octets(const std::string& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are on file before
// the program is started on them. An existing file is replaced.
void Ecrire(const std::string& fichier, const std::string& octets)
{
    std::ofstream(fichier, std::ios::binary) << octets;
}

// Pixels of a clear colour: bands, letters of found words, the mystery word
// and the remaining letters are drawn in colour; the puzzle sheet is grey.
int PixelsEnCouleur(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey has three equal channels and a spread of 0, pure red a spread of 255. A pale
            // tint such as 255, 240, 200 has a spread of 55 and is not counted, which leaves room
            // for slight colour shifts.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                ++n;
        }
    return n;
}

// Used both to draw the page and to turn its pixels back into millimetres, so the two always
// agree: one pixel is 25.4 / 40 = 0.635 mm.
constexpr int PointsParPouceApercu = 40;

QImage PremierePage(const QString& pdf)
{
    // With -singlefile, pdftoppm adds only ".png" to this base and no page number, so the name of
    // the picture is known beforehand.
    const QString base = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(PointsParPouceApercu), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    // If the tool failed there is no file to load and the image is null. PixelsEnCouleur finds 0
    // in a null image, so a caller that expects no colour must check isNull() first.
    return QImage(base + QStringLiteral(".png"));
}

// The text of a PDF's pages, as poppler reads it (UTF-8).
std::string TextePdf(const QString& pdf)
{
    QProcess pdftotext;
    // The "-" sends the text to standard output instead of a file. If the tool cannot run, the
    // result is an empty text.
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return pdftotext.readAllStandardOutput().toStdString();
}

// The grid's left edge, in millimetres.
double HauteurGrilleMm(const QImage& page)
{
    // The longest vertical stroke on the page is taken for the side of the grid. 189 pixels make
    // 189 * 0.635 = 120.0 mm, just the 15 * 8 mm asked for below; 188 would fall short.
    return essai::PlusLongTraitVertical(page, 128) * 25.4 / PointsParPouceApercu;
}

// What a teacher's sheet of the 15 by 15 grid "Tour du monde", mystery word
// VOYAGE, must show.
void VerifierFeuilleVierge(const QString& pdf)
{
    const std::string texte = TextePdf(pdf);
    for (const char* attendu : {"Tour du monde", "Nom :", "Classe :", "Date :", "Ils sont cach\xC3\xA9s dans tous les sens",
                                "Mot myst\xC3\xA8re en 6 lettres"})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << " manque dans\n" << texte;
    // An empty text would pass this check too; the expected phrases searched for above rule that
    // out.
    EXPECT_EQ(texte.find("VOYAGE"), std::string::npos);
    const QImage page = PremierePage(pdf);
    // Stops here on a page that could not be drawn, which would otherwise count as one without
    // colour.
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(PixelsEnCouleur(page), 0);
    // Fifteen rows of cells of 8 mm at least.
    EXPECT_GE(HauteurGrilleMm(page), 15 * 8.0);
}

// The words of the pays theme in lower case: "allemagne", "brésil", ...
const std::string Pays =
    "allemagne\nautriche\nbelgique\nbr\xE9sil\nbulgarie\ncanada\nchili\nchine\ncor\xE9" "e\ncroatie\ncuba\n"
    "danemark\n\xE9gypte\n\xE9quateur\nespagne\nestonie\n\xE9thiopie\nfinlande\nfrance\ngabon\nghana\ngr\xE8" "ce\n"
    "guin\xE9" "e\nhongrie\ninde\nirak\niran\nirlande\nislande\nisra\xEBl\nitalie\njapon\nkenya\nlaos\nlettonie\n"
    "liban\nlibye\nlituanie\nmali\nmaroc\nmexique\nmonaco\nn\xE9pal\nniger\nnorv\xE8ge\noman\nouganda\npanama\n"
    "p\xE9rou\npologne\nportugal\nqatar\nroumanie\nrussie\ns\xE9n\xE9gal\nserbie\nsu\xE8" "de\nsuisse\nsyrie\n"
    "tchad\ntha\xEFlande\ntogo\ntunisie\nturquie\nukraine\nuruguay\nvenezuela\nvietnam\ny\xE9men\nzambie\n";

class FabriquerEnLigneDeCommande : public ::testing::Test {
protected:
    // Declared before dossier, whose initial value is built from its path; members are initialised
    // in the order of declaration. The folder and the files made in it go away with the fixture.
    QTemporaryDir temporaire;
    // Ends with a slash so that file names can be appended directly.
    std::string dossier = temporaire.path().toStdString() + "/";

    // Takes the grid's name without its extension and the name of a word list that the test has
    // already written in dossier. The options follow the fixed arguments, so a test can leave one
    // out or cut the last one short.
    Execution Fabriquer(const std::string& base, const std::string& liste, QStringList options)
    {
        return Executer(QStringList{QStringLiteral("--fabriquer"), QString::fromStdString(dossier + base + ".QVK"),
                                    QStringLiteral("--mots"), QString::fromStdString(dossier + liste)}
                        + options);
    }
};

struct Cas {
    // Becomes the end of the test's name, so it may hold only characters that GoogleTest accepts
    // there: no spaces or hyphens.
    std::string nom;
    // Kept as raw bytes because the encoding of the list, code page 1252 or UTF-8, is part of what
    // is tested.
    std::string liste;  // the file's bytes
    QStringList options;
};

// The first base brings the temporary folder and Fabriquer, the second brings GetParam().
class FabriquerEtVerifier : public FabriquerEnLigneDeCommande, public ::testing::WithParamInterface<Cas> {};

TEST_P(FabriquerEtVerifier, LaGrilleEcriteEstSaine)
{
    const Cas& cas = GetParam();
    Ecrire(dossier + "mots.txt", cas.liste);
    const Execution fabrique = Fabriquer("GRILLE", "mots.txt", cas.options);
    // Fatal, because the steps below read the files that this run should have written.
    ASSERT_EQ(fabrique.statut, 0) << fabrique.erreurs;
    EXPECT_EQ(fabrique.erreurs, "");
    // The literal is split after \x89 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and the "c" of "crite" is one. The same split appears in the other
    // accented strings.
    EXPECT_NE(fabrique.sortie.find("\xC3\x89" "crite dans " + dossier + "GRILLE.QVK, .QVT et .QVM."), std::string::npos)
        << fabrique.sortie;

    const Execution verifie = Executer({QStringLiteral("--verifier"), QString::fromStdString(dossier + "GRILLE.QVK")});
    EXPECT_EQ(verifie.statut, 0) << verifie.sortie;
    EXPECT_TRUE(verifie.sortie.starts_with("Grille correcte : ")) << verifie.sortie;

    // Given the .QVT file here, where --verifier was given the .QVK.
    const Execution resolu = Executer({QStringLiteral("--resoudre"), QString::fromStdString(dossier + "GRILLE.QVT")});
    EXPECT_EQ(resolu.statut, 0);
    // The search text stops before the accented letter, so it matches whatever the ending of the
    // word.
    EXPECT_EQ(resolu.sortie.find("Non trouv"), std::string::npos) << resolu.sortie;
}

// The cases vary the encoding of the list, its use in part (--choisir) or whole, and a size given
// or left out. Names give columns before rows: 14x9 is 14 columns by 9 rows. In the 6 by 6 case
// the ten words have 37 letters, but only 36 - 3 = 33 cells are left beside ZOO, so words must
// cross.
INSTANTIATE_TEST_SUITE_P(
    Cas, FabriquerEtVerifier,
    ::testing::Values(
        Cas{"Carre15x15Cp1252", Pays,
            {"--enigme", "g\xC3\xA9ographie", "--lignes", "15", "--colonnes", "15", "--choisir", "--graine", "3",
             "--nom", "Pays du monde"}},
        Cas{"Rect14x9Utf8Niveau2",
            "\xEF\xBB\xBF" "allemagne\nautriche\nbelgique\nbr\xC3\xA9sil\nbulgarie\ncanada\nchili\nchine\n"
            "cor\xC3\xA9" "e\ncroatie\ncuba\ndanemark\n\xC3\xA9gypte\nespagne\nestonie\nfinlande\nfrance\ngabon\n"
            "ghana\ngr\xC3\xA8" "ce\nhongrie\ninde\nirak\niran\nirlande\nislande\nitalie\njapon\nkenya\nlaos\n"
            "liban\nlibye\nmali\nmaroc\nmonaco\nn\xC3\xA9pal\nniger\noman\nperou\nqatar\nsyrie\ntchad\ntogo\n",
            {"--enigme", "voyage", "--lignes", "9", "--colonnes", "14", "--niveau", "2", "--choisir", "--graine",
             "1"}},
        Cas{"Carre6x6ListeEntiereNiveau1", "CHAT\nRAT\nOURS\nLOUP\nPIE\nCERF\nYAK\nAIGLE\nBOA\nGNOU\n",
            {"--enigme", "ZOO", "--lignes", "6", "--colonnes", "6", "--niveau", "1", "--graine", "1"}},
        Cas{"ListeEntiereTailleChoisie", "CHAT\nRAT\nOURS\nLOUP\nPIE\nCERF\nYAK\nAIGLE\nBOA\nGNOU\n",
            {"--enigme", "ZOO", "--niveau", "2", "--graine", "4"}}),
    [](const auto& info) { return info.param.nom; });

TEST_F(FabriquerEnLigneDeCommande, VerifierTrouveUneLettreChangee)
{
    Ecrire(dossier + "mots.txt", Pays);
    ASSERT_EQ(Fabriquer("GRILLE", "mots.txt", {"--enigme", "monde", "--lignes", "12", "--colonnes", "12",
                                                "--choisir", "--graine", "5"})
                  .statut,
              0);
    std::string lettres = Octets(dossier + "GRILLE.QVT");
    // Picks W when the letter is already Q, so the byte changes whatever the grid holds there.
    lettres[5] = lettres[5] == 'Q' ? 'W' : 'Q';
    Ecrire(dossier + "GRILLE.QVT", lettres);
    const Execution e = Executer({QStringLiteral("--verifier"), QString::fromStdString(dossier + "GRILLE.QVK")});
    EXPECT_EQ(e.statut, 1);
    EXPECT_NE(e.sortie.find("Grille incorrecte : "), std::string::npos) << e.sortie;
    // The changed letter belongs either to a word, which is then not found, or to the letters left
    // over for the mystery word. Which of the two depends on the grid made, so either message will
    // do.
    const bool motPerdu = e.sortie.find("Mot introuvable : ") != std::string::npos;
    const bool resteChange = e.sortie.find("ne forment pas l'\xC3\xA9nigme \xC2\xAB MONDE \xC2\xBB.") != std::string::npos;
    EXPECT_TRUE(motPerdu || resteChange) << e.sortie;
}

// Made into a library folder, a grid is listed there under its long name.
TEST_F(FabriquerEnLigneDeCommande, LaGrilleFaiteFigureDansLaLibrairie)
{
    Ecrire(dossier + "mots.txt", Pays);
    ASSERT_EQ(Fabriquer("MONDE", "mots.txt", {"--enigme", "terre", "--lignes", "10", "--colonnes", "10", "--choisir",
                                               "--graine", "1", "--nom", "Le monde \xC3\xA0 l'\xC3\xA9" "cole"})
                  .statut,
              0);
    const Librairie librairie = ListerLibrairie(dossier);
    // The name was given in UTF-8 on the command line but is looked up in code page 1252, where
    // \xE0 and \xE9 are single bytes: the maker converts it before storing it.
    const EntreeLibrairie* entree = ChercherNomLong(librairie, "Le monde \xE0 l'\xE9" "cole");
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->Fichier.filename(), "MONDE.QVK");
}

// Nothing is written when the words cannot be made into a grid, and a grid
// already there keeps its three files.
TEST_F(FabriquerEnLigneDeCommande, RefusSansRienEcrire)
{
    Ecrire(dossier + "mots.txt", "parasol\nsol\nplage\n");
    // Each old file holds its own extension as text, so a file that was emptied, replaced or
    // swapped with another would show below.
    for (const char* extension : {".QVK", ".QVT", ".QVM"})
        Ecrire(dossier + "ANCIENNE" + extension, std::string("ancien ") + extension);
    const Execution e = Fabriquer("ANCIENNE", "mots.txt", {"--enigme", "mer", "--lignes", "8", "--colonnes", "8"});
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreurs, "Ces mots se lisent l'un dans l'autre, \xC3\xA0 l'endroit ou \xC3\xA0 l'envers, et le plus court "
                         "serait trouv\xC3\xA9 deux fois : SOL dans PARASOL : retirez l'un de chaque paire.\n");
    for (const char* extension : {".QVK", ".QVT", ".QVM"})
        EXPECT_EQ(Octets(dossier + "ANCIENNE" + extension), std::string("ancien ") + extension);

    // The mystery word alone has 19 letters and the grid only 3 * 4 = 12 cells, so no choice of
    // words could make it fit.
    const Execution taille = Fabriquer("NOUVELLE", "mots.txt", {"--enigme", "anticonstitutionnel", "--lignes", "3",
                                                                 "--colonnes", "4", "--choisir"});
    EXPECT_EQ(taille.statut, 1);
    EXPECT_TRUE(taille.erreurs.starts_with("L'\xC3\xA9nigme a 19 lettres")) << taille.erreurs;
    EXPECT_FALSE(std::filesystem::exists(dossier + "NOUVELLE.QVK"));
}

// What the description file cannot hold as given is refused before anything
// is made: a character beyond code page 1252 (it would be stored as "?"), a
// line break in the long name (the rest would be lost, or read as keys).
TEST_F(FabriquerEnLigneDeCommande, OptionsQueLaGrilleNePeutGarder)
{
    // CHAT and TAC with the mystery word BCDEF have 4 + 3 + 5 = 12 letters, as many as the 3 by 4
    // grid has cells, so the size gives no ground for refusing.
    Ecrire(dossier + "mots.txt", "CHAT\nTAC\n");
    // End of the message shared by both options; it shows the character itself and its code point.
    const std::string horsPage = " le caract\xC3\xA8re \xC2\xAB \xF0\x9F\x98\x80 \xC2\xBB (U+1F600) qu'une grille ne "
                                 "peut pas contenir : seuls les caract\xC3\xA8res de la page de code 1252 y ont place.\n";
    const std::pair<QStringList, std::string> cas[] = {
        {{"--enigme", QString::fromUtf8("AB\xF0\x9F\x98\x80")}, "L'option --enigme contient" + horsPage},
        {{"--enigme", "BCDEF", "--nom", QString::fromUtf8("Mots \xF0\x9F\x98\x80")}, "L'option --nom contient" + horsPage},
        {{"--enigme", "BCDEF", "--nom", "Premier\nSecond"},
         "L'option --nom ne peut pas contenir de saut de ligne : le nom d'une grille tient sur une ligne.\n"},
    };
    for (const auto& [options, message] : cas) {
        const Execution e = Fabriquer("G", "mots.txt", options + QStringList{"--lignes", "3", "--colonnes", "4"});
        EXPECT_EQ(e.statut, 1) << message;
        // The whole text is compared, so a refusal for another reason does not pass.
        EXPECT_EQ(e.erreurs, message);
        EXPECT_FALSE(std::filesystem::exists(dossier + "G.QVK")) << message;
    }
}

// Without a size the maker says which it chose.
TEST_F(FabriquerEnLigneDeCommande, TailleChoisieAnnoncee)
{
    Ecrire(dossier + "mots.txt", "CHAT\nRAT\nOURS\nLOUP\nPIE\nCERF\nYAK\nAIGLE\nBOA\nGNOU\n");
    // Neither --lignes nor --colonnes is given, which is what makes the program choose and
    // announce a size.
    const Execution e = Fabriquer("GRILLE", "mots.txt", {"--enigme", "ZOO", "--niveau", "2", "--graine", "4"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_TRUE(e.sortie.starts_with("Taille choisie : ")) << e.sortie;
    EXPECT_NE(e.sortie.find(" lignes, la plus petite que remplit toute la liste.\n"), std::string::npos) << e.sortie;
}

// A word with a hyphen, an apostrophe, a space or a digit is refused, with
// the letters-only form to write instead.
TEST_F(FabriquerEnLigneDeCommande, MotsAvecDesSignesRefuses)
{
    Ecrire(dossier + "mots.txt", "lave-linge\nc\xE2\x80\x99" "est\nABC1\nchat\n");
    const Execution e = Fabriquer("GRILLE", "mots.txt", {"--enigme", "zut", "--lignes", "6", "--colonnes", "6"});
    EXPECT_EQ(e.statut, 1);
    // All the faulty words are reported at once, in capitals and in the order of the list; "chat"
    // is fine and is not named. The suggested form drops each sign and digit: ABC1 becomes ABC.
    EXPECT_EQ(e.erreurs, "Une grille n'a que des lettres, sans espace, tiret, apostrophe ni chiffre : LAVE-LINGE : "
                         "\xC3\xA9" "crivez LAVELINGE ; C\xE2\x80\x99" "EST : \xC3\xA9" "crivez CEST ; ABC1 : \xC3\xA9" "crivez "
                         "ABC.\n");
    EXPECT_FALSE(std::filesystem::exists(dossier + "GRILLE.QVK"));
}

TEST_F(FabriquerEnLigneDeCommande, MauvaisUsageDonneLeModeDEmploi)
{
    Ecrire(dossier + "mots.txt", Pays);
    // In turn: no mystery word, a row count that is not a number, and --niveau without its value.
    // Each gives status 2 with the usage text, unlike the status 1 of a well-formed request that
    // is refused.
    for (const QStringList& options : {QStringList{"--lignes", "5", "--colonnes", "5"},
                                       QStringList{"--enigme", "x", "--lignes", "cinq", "--colonnes", "5"},
                                       QStringList{"--enigme", "x", "--lignes", "5", "--colonnes", "5", "--niveau"}}) {
        const Execution e = Fabriquer("G", "mots.txt", options);
        EXPECT_EQ(e.statut, 2) << options.join(' ').toStdString();
        EXPECT_TRUE(e.erreurs.starts_with("Usage : lexivane96 --fabriquer SORTIE.QVK")) << e.erreurs;
    }
    const Execution v = Executer({QStringLiteral("--verifier")});
    EXPECT_EQ(v.statut, 2);
}

// The puzzle sheet and the solution sheet of one made grid, as a picture, a
// PDF and a printed job.
TEST_F(FabriquerEnLigneDeCommande, LaFeuilleViergeNaNiCouleurNiSolution)
{
    Ecrire(dossier + "mots.txt", Pays);
    ASSERT_EQ(Fabriquer("GRILLE", "mots.txt", {"--enigme", "voyage", "--lignes", "15", "--colonnes", "15",
                                                "--choisir", "--graine", "2", "--nom", "Tour du monde"})
                  .statut,
              0);
    const QString grille = QString::fromStdString(dossier + "GRILLE.QVK");
    const QString d = QString::fromStdString(dossier);
    // The solution sheet is the control: it shows that the colour count and the text search do
    // find something, without which their empty results on the puzzle sheet would prove nothing.
    ASSERT_EQ(Executer({"--resoudre", grille, "--image", d + "solution.png", "--pdf", d + "solution.pdf"}).statut, 0);
    const Execution vierge =
        Executer({"--resoudre", grille, "--vierge", "--image", d + "vierge.png", "--pdf", d + "vierge.pdf"});
    ASSERT_EQ(vierge.statut, 0) << vierge.erreurs;

    const QImage imageSolution(d + "solution.png");
    // 210 mm / 25.4 * 150 gives 1240 points and 297 mm gives 1754, the size expected below.
    const QImage imageVierge(d + "vierge.png");
    EXPECT_GT(PixelsEnCouleur(imageSolution), 1000);
    // The picture is the sheet: an A4 page at 150 dots per inch, in black.
    EXPECT_EQ(imageVierge.size(), QSize(1240, 1754));
    EXPECT_EQ(PixelsEnCouleur(imageVierge), 0);
    // A blank picture would also have no colour, so enough dark points are required to show that
    // the sheet was really drawn.
    int noirs = 0;
    for (int y = 0; y < imageVierge.height(); ++y)
        for (int x = 0; x < imageVierge.width(); ++x)
            noirs += qGray(imageVierge.pixel(x, y)) < 64;
    EXPECT_GT(noirs, 2000);

    // The limit is lower than for the picture because the page is drawn at only 40 dots per inch.
    EXPECT_GT(PixelsEnCouleur(PremierePage(d + "solution.pdf")), 100);
    EXPECT_NE(TextePdf(d + "solution.pdf").find("VOYAGE"), std::string::npos);
    VerifierFeuilleVierge(d + "vierge.pdf");

    // Printing goes through a spooler of the test's own, which must be ready and have its queue
    // before the program is run.
    essai::SpouleurPrive spouleur;
    ASSERT_TRUE(spouleur.Pret()) << spouleur.Erreur().toStdString();
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("classe"), true));
    ASSERT_EQ(Executer({"--resoudre", grille, "--vierge", "--imprimer"}).statut, 0);
    // The command names no queue, so output arriving in "classe" also shows that the job found its
    // way there. An empty name means that nothing came out.
    const QString imprime = spouleur.AttendreSortie(QStringLiteral("classe"));
    ASSERT_FALSE(imprime.isEmpty());
    // The printed sheet must pass the same checks as the PDF written to a file.
    VerifierFeuilleVierge(imprime);
}

} // namespace
} // namespace lexivane
