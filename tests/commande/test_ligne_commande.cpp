// The command line, through the real executable: exact output, exit statuses
// and messages.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/ExecutionProgramme.h"
#include "support/PetitDisque.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane {
namespace {

using essai::Execution;

// Checks the solver's command line by writing small grids to a temporary folder, running the real
// executable on them and comparing its text, messages and exit status byte for byte wherever the
// output is short enough. Fichier writes raw bytes, Grille builds the files of one grid and
// returns the letters file, and Resoudre puts that path behind --resoudre before handing
// everything to Executer. The parameterised suites reuse this fixture for searches, refused grids
// and text encodings. Two tests start the program with fork and exec instead, one for names that
// are not UTF-8 and one for a full disk. Status 0 stands for success, 1 for a file or grid that is
// refused and 2 for wrong arguments.
class LigneCommandeTest : public ::testing::Test {
protected:
    QTemporaryDir temporaire;
    // Must stay declared after temporaire, since members are initialised in order and this one
    // reads its path. The final slash lets file names be appended directly.
    std::string dossier = temporaire.path().toStdString() + "/";

    void Fichier(const std::string& nom, const std::string& octets)
    {
        // Binary mode and a std::string keep the bytes as given, zero bytes included. The stream
        // closes at the end of the statement, and a second call with the same name replaces the
        // file.
        std::ofstream(dossier + nom, std::ios::binary) << octets;
    }

    // A grid of three files; an empty description writes none.
    std::string Grille(const std::string& lettres, const std::string& mots, const std::string& description = "")
    {
        Fichier("grille.QVT", lettres);
        Fichier("grille.QVM", mots);
        // Without this file the program prints its default title and riddle, "Anonyme." and "Un
        // mot, mais lequel ?". A later call without a description does not remove one already
        // written in the same test.
        if (!description.empty())
            Fichier("grille.QVK", description);
        return dossier + "grille.QVT";
    }

    Execution Executer(const QStringList& arguments) { return essai::ExecuterProgramme(arguments); }

    Execution Resoudre(const std::string& fichier, QStringList options = {})
    {
        // Prepending the file first and the option second gives the order --resoudre, file,
        // options.
        options.prepend(QString::fromStdString(fichier));
        options.prepend(QStringLiteral("--resoudre"));
        return Executer(options);
    }
};

// Three rows of four letters holding CHAT in row 1, TAC upward in column 1 and TSET backward in
// row 3; B, C and D belong to none of them.
const std::string Exemple = "CHAT\r\nABCD\r\nTEST\r\n";

TEST_F(LigneCommandeTest, GrilleExempleParChacunDeSesTroisFichiers)
{
    Grille(Exemple, "CHAT\r\nTAC\r\nTSET\r\n", "[Grille]\r\nNomLong=Exemple\r\nEnigme=BCD\r\n");
    // Naming any one of the three files must lead the program to the two others and to the same
    // output.
    for (const char* nom : {"grille.QVT", "grille.QVM", "grille.QVK"}) {
        const Execution e = Resoudre(dossier + nom);
        EXPECT_EQ(e.statut, 0) << nom;
        EXPECT_EQ(e.erreurs, "") << nom;
        // A found line gives the direction (1 for a row, 2 for a column), then column and row of
        // both ends in grid order, so TAC, read upward, still goes from 1 1 to 1 3. Later words
        // overwrite earlier marks: the corner C gets 1 from CHAT, then 5 from TAC, and the T of
        // row 3 gets 5, then 4 from TSET. The cells left at 0 give BCD.
        EXPECT_EQ(e.sortie, "Grille : Exemple\n"
                            "Enigme : BCD\n"
                            "Trouv\xC3\xA9 : CHAT 1 1 1 4 1\n"
                            "Trouv\xC3\xA9 : TAC 2 1 1 1 3\n"
                            "Trouv\xC3\xA9 : TSET 1 1 3 4 3\n"
                            "Marques :\n"
                            "5111\n"
                            "5000\n"
                            "4444\n"
                            "Lettres restantes : BCD.\n")
            << nom;
    }
}

TEST_F(LigneCommandeTest, MotsNonTrouvesEtTexteEnUtf8)
{
    // Code page 1252 in the files, UTF-8 out; empty lines are skipped.
    const std::string grille = Grille("\xC9T\xC9\r\nXYZ\r\n", "\xC9T\xC9\r\n\r\nCHIEN\r\n\x80\r\n",
                                      "[Grille]\r\nNomLong=Saisons d'\xE9t\xE9\r\n");
    const Execution e = Resoudre(grille);
    EXPECT_EQ(e.statut, 0);
    // \xC9T\xC9 reads the same both ways, so it is found twice at the same place and the marks of
    // the backward reading, 4, replace the 1s. The byte \x80 is the euro sign in code page 1252
    // and comes out as three UTF-8 bytes. The description gives no riddle, so the default one is
    // printed.
    EXPECT_EQ(e.sortie, "Grille : Saisons d'\xC3\xA9t\xC3\xA9\n"
                        "Enigme : Un mot, mais lequel ?\n"
                        "Trouv\xC3\xA9 : \xC3\x89T\xC3\x89 1 1 1 3 1\n"
                        "Trouv\xC3\xA9 : \xC3\x89T\xC3\x89 1 1 1 3 1\n"
                        "Non trouv\xC3\xA9 : CHIEN\n"
                        "Non trouv\xC3\xA9 : \xE2\x82\xAC\n"
                        "Marques :\n"
                        "444\n"
                        "000\n"
                        "Lettres restantes : XYZ.\n");
}

// One search: nom ends the test's name, lettres and mots are the contents of the two files, and
// toutesOccurrences asks for every place of a word instead of the first one. No description is
// written, so the first two output lines are the same for all cases.
struct CasRecherche {
    const char* nom;
    const char* lettres;
    const char* mots;
    bool toutesOccurrences;
    const char* resultat;  // what follows the "Enigme" line
};

class LigneCommandeRecherches : public LigneCommandeTest, public ::testing::WithParamInterface<CasRecherche> {};

TEST_P(LigneCommandeRecherches, SortieExacte)
{
    const CasRecherche& cas = GetParam();
    // The option's old name is its synonym.
    const QStringList noms = cas.toutesOccurrences
        ? QStringList{QStringLiteral("--toutes-occurrences"), QStringLiteral("--sans-doublons")}
        : QStringList{QString()};
    // A list with one empty name gives a single run without any option. With toutesOccurrences the
    // grid is solved twice, once for each spelling, and both runs must print the same text.
    for (const QString& nom : noms) {
        const Execution e = Resoudre(Grille(cas.lettres, cas.mots), nom.isEmpty() ? QStringList{} : QStringList{nom});
        EXPECT_EQ(e.statut, 0) << nom.toStdString();
        EXPECT_EQ(e.sortie, std::string("Grille : Anonyme.\nEnigme : Un mot, mais lequel ?\n") + cas.resultat)
            << nom.toStdString();
    }
}

// The cases go in pairs, without and with the option. For ABC, the first stops at the row and
// leaves BXXCXX; the second also takes column 1, whose 2 replaces the 1 in the shared corner
// (211), and leaves XXXX. For ELLE, each place counts twice because both readings match. The last
// case has a list of empty lines: it is accepted, unlike a file of zero bytes, which is refused as
// an empty list.
INSTANTIATE_TEST_SUITE_P(Cas, LigneCommandeRecherches, ::testing::Values(
    // Found first along the row, both readings tried at that cell.
    CasRecherche{"UneLettreAvecDoublons", "AB\r\nBA\r\n", "A\r\n", false,
                 "Trouv\xC3\xA9 : A 1 1 1 1 1\nTrouv\xC3\xA9 : A 1 1 1 1 1\n"
                 "Marques :\n40\n00\nLettres restantes : BBA.\n"},
    // Every cell of the letter: four kinds, each read both ways; the last mark is 6.
    CasRecherche{"UneLettreSansDoublons", "AB\r\nBA\r\n", "A\r\n", true,
                 "Trouv\xC3\xA9 : A 1 1 1 1 1\nTrouv\xC3\xA9 : A 1 1 1 1 1\n"
                 "Trouv\xC3\xA9 : A 1 2 2 2 2\nTrouv\xC3\xA9 : A 1 2 2 2 2\n"
                 "Trouv\xC3\xA9 : A 2 1 1 1 1\nTrouv\xC3\xA9 : A 2 1 1 1 1\n"
                 "Trouv\xC3\xA9 : A 2 2 2 2 2\nTrouv\xC3\xA9 : A 2 2 2 2 2\n"
                 "Trouv\xC3\xA9 : A 3 1 1 1 1\nTrouv\xC3\xA9 : A 3 1 1 1 1\n"
                 "Trouv\xC3\xA9 : A 3 2 2 2 2\nTrouv\xC3\xA9 : A 3 2 2 2 2\n"
                 "Trouv\xC3\xA9 : A 4 1 1 1 1\nTrouv\xC3\xA9 : A 4 1 1 1 1\n"
                 "Trouv\xC3\xA9 : A 4 2 2 2 2\nTrouv\xC3\xA9 : A 4 2 2 2 2\n"
                 "Marques :\n60\n06\nLettres restantes : BB.\n"},
    CasRecherche{"Palindrome", "XELLE\r\nELLEX\r\n", "ELLE\r\n", false,
                 "Trouv\xC3\xA9 : ELLE 1 2 1 5 1\nTrouv\xC3\xA9 : ELLE 1 2 1 5 1\n"
                 "Marques :\n04444\n00000\nLettres restantes : XELLEX.\n"},
    CasRecherche{"PalindromeSansDoublons", "XELLE\r\nELLEX\r\n", "ELLE\r\n", true,
                 "Trouv\xC3\xA9 : ELLE 1 2 1 5 1\nTrouv\xC3\xA9 : ELLE 1 2 1 5 1\n"
                 "Trouv\xC3\xA9 : ELLE 1 1 2 4 2\nTrouv\xC3\xA9 : ELLE 1 1 2 4 2\n"
                 "Marques :\n04444\n44440\nLettres restantes : XX.\n"},
    CasRecherche{"LigneEtColonneAvecDoublons", "ABC\r\nBXX\r\nCXX\r\n", "ABC\r\n", false,
                 "Trouv\xC3\xA9 : ABC 1 1 1 3 1\n"
                 "Marques :\n111\n000\n000\nLettres restantes : BXXCXX.\n"},
    CasRecherche{"LigneEtColonneSansDoublons", "ABC\r\nBXX\r\nCXX\r\n", "ABC\r\n", true,
                 "Trouv\xC3\xA9 : ABC 1 1 1 3 1\nTrouv\xC3\xA9 : ABC 2 1 1 1 3\n"
                 "Marques :\n211\n200\n200\nLettres restantes : XXXX.\n"},
    // A list that ends with an empty line and holds only empty entries.
    CasRecherche{"ListeDeLignesVides", "AB\n", "\r\n\r\n", false,
                 "Marques :\n00\nLettres restantes : AB.\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(LigneCommandeTest, ListeDeMotsChoisis)
{
    // The grid's own list has three words; the files given to --mots choose among them for one
    // run.
    const std::string grille = Grille(Exemple, "CHAT\r\nTAC\r\nTSET\r\n");
    Fichier("vide.txt", "");
    Fichier("tac.txt", "TAC\n");

    // An empty list shows the grid unsolved.
    Execution e = Resoudre(grille, {QStringLiteral("--mots"), QString::fromStdString(dossier + "vide.txt")});
    // An empty file is a valid choice for --mots, whereas an empty .QVM is an error.
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.sortie, "Grille : Anonyme.\nEnigme : Un mot, mais lequel ?\n"
                        "Marques :\n0000\n0000\n0000\nLettres restantes : A terminer.\n");

    // Fewer words than the whole list: the remaining letters wait.
    e = Resoudre(grille, {QStringLiteral("--mots"), QString::fromStdString(dossier + "tac.txt")});
    EXPECT_EQ(e.statut, 0);
    // With TAC alone, column 1 keeps its 5s from top to bottom, since neither CHAT nor TSET comes
    // to overwrite the corners.
    EXPECT_EQ(e.sortie, "Grille : Anonyme.\nEnigme : Un mot, mais lequel ?\n"
                        "Trouv\xC3\xA9 : TAC 2 1 1 1 3\n"
                        "Marques :\n5000\n5000\n5000\nLettres restantes : A terminer.\n");
}

// One grid that is refused: the contents of its files and the message expected on standard error,
// without the final newline.
struct CasErreur {
    const char* nom;
    const char* lettres;  // nullptr: no letters file
    const char* mots;
    const char* erreur;   // after the folder for file errors
};

class LigneCommandeErreurs : public LigneCommandeTest, public ::testing::WithParamInterface<CasErreur> {};

TEST_P(LigneCommandeErreurs, MessageFrancaisEtStatut1)
{
    const CasErreur& cas = GetParam();
    // A null pointer and an empty string are different cases: no file at all gives "Ne peut
    // ouvrir", an empty file gives "La grille est vide".
    if (cas.lettres)
        Fichier("grille.QVT", cas.lettres);
    Fichier("grille.QVM", cas.mots);
    // The .QVK file is never written here. The program is still expected to look for the letters
    // beside it, and its message names grille.QVT.
    const Execution e = Resoudre(dossier + "grille.QVK");
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "");
    const std::string attendu = cas.erreur;
    // The temporary folder changes at each run, so the path can only be added here, and only to
    // the message about opening a file.
    EXPECT_EQ(e.erreurs, attendu.starts_with("Ne peut") ? attendu + dossier + "grille.QVT\n" : attendu + "\n");
}

// One row over the limit of 50. The cases below keep only c_str() pointers, so these strings have
// to live as long as the program, at namespace scope.
const std::string TropDeLignes = [] {
    std::string s;
    for (int i = 0; i < 51; ++i)
        s += "ABC\r\n";
    return s;
}();
// A single row of 51 letters, to cross the other limit alone.
const std::string LigneTropLongue = std::string(51, 'A') + "\r\n";
// Exactly at both limits, 50 rows of 50 letters, which must be accepted.
const std::string CinquanteSurCinquante = [] {
    std::string s;
    for (int i = 0; i < 50; ++i)
        s += std::string(50, 'A') + "\r\n";
    return s;
}();

// Too many rows and too long a row share one message, so each case crosses just one of the two
// limits.
INSTANTIATE_TEST_SUITE_P(Cas, LigneCommandeErreurs, ::testing::Values(
    CasErreur{"FichierAbsent", nullptr, "A\r\n", "Ne peut ouvrir le fichier "},
    CasErreur{"GrilleVide", "", "A\r\n", "La grille est vide : rien \xC3\xA0 rechercher."},
    CasErreur{"ListeVide", "AB\r\n", "", "La liste des mots est vide : rien \xC3\xA0 rechercher."},
    CasErreur{"CinquanteEtUneLignes", TropDeLignes.c_str(), "A\r\n",
              "La grille ne peut pas d\xC3\xA9passer 50 lignes de 50 lettres."},
    CasErreur{"CinquanteEtUneLettres", LigneTropLongue.c_str(), "A\r\n",
              "La grille ne peut pas d\xC3\xA9passer 50 lignes de 50 lettres."}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(LigneCommandeTest, GrilleDeCinquanteSurCinquanteAcceptee)
{
    // B cannot occur in a grid made only of A, so the search has to go through the whole grid and
    // report the word as not found.
    const Execution e = Resoudre(Grille(CinquanteSurCinquante, "B\r\n"));
    EXPECT_EQ(e.statut, 0);
    // Only the decisive line is looked for, as the full output would carry fifty rows of marks.
    EXPECT_NE(e.sortie.find("Non trouv\xC3\xA9 : B\n"), std::string::npos);
}

// A 50-letter UTF-8 row holds more than 50 bytes, and one Enter too many after
// the fiftieth row makes no row.
TEST_F(LigneCommandeTest, CinquanteLettresAccentueesEtUneLigneVideEnTrop)
{
    // Each row is one accented letter, 48 times A and one ligature: 50 letters but 2 + 48 + 2 = 52
    // bytes. A limit counted in bytes would refuse it.
    std::string lettres;
    for (int i = 0; i < 50; ++i)
        lettres += "\xC3\x89" + std::string(48, 'A') + "\xC5\x92\n";
    const Execution e = Resoudre(Grille(lettres + "\n", "\xC3\x89" "A\n"));
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find("Trouv\xC3\xA9 : \xC3\x89" "A 1 1 1 2 1\n"), std::string::npos) << e.sortie;
}

// The same grid and list typed in code page 1252, in UTF-8 and in UTF-8 with
// a byte-order mark give the same result.
struct CasCodage {
    const char* nom;
    // These are std::string and not const char* because UTF-16 text holds zero bytes, at which a C
    // string would end.
    std::string lettres;
    std::string mots;
    // Holds the same words as mots, so that solving with --mots has to give the same output as
    // solving with the grid's own list.
    std::string liste;  // for --mots
    std::string description;
};

class LigneCommandeCodages : public LigneCommandeTest, public ::testing::WithParamInterface<CasCodage> {};

TEST_P(LigneCommandeCodages, MemeResultat)
{
    const CasCodage& cas = GetParam();
    const std::string grille = Grille(cas.lettres, cas.mots, cas.description);
    Fichier("liste.txt", cas.liste);
    // The grid is \xC9T\xC9S, \x8CUF\x80 and \xC0BCD in code page 1252. The first word, a
    // palindrome, leaves 444, the second 111 on row 2, and the last one goes down column 1 and
    // puts 2 over both. What stays at 0 is S, the euro sign and BCD.
    const std::string attendu = "Grille : L'\xC3\xA9t\xC3\xA9\n"
                                "Enigme : \xC3\x80" "BCD\n"
                                "Trouv\xC3\xA9 : \xC3\x89T\xC3\x89 1 1 1 3 1\n"
                                "Trouv\xC3\xA9 : \xC3\x89T\xC3\x89 1 1 1 3 1\n"
                                "Trouv\xC3\xA9 : \xC5\x92UF 1 1 2 3 2\n"
                                "Trouv\xC3\xA9 : \xC3\x89\xC5\x92\xC3\x80 2 1 1 1 3\n"
                                "Marques :\n"
                                "2440\n"
                                "2110\n"
                                "2000\n"
                                "Lettres restantes : S\xE2\x82\xAC" "BCD.\n";
    Execution e = Resoudre(grille);
    EXPECT_EQ(e.erreurs, "");
    EXPECT_EQ(e.sortie, attendu);
    // The chosen list covers every word of the grid, so the remaining letters are shown and not "A
    // terminer.".
    e = Resoudre(grille, {QStringLiteral("--mots"), QString::fromStdString(dossier + "liste.txt")});
    EXPECT_EQ(e.erreurs, "");
    EXPECT_EQ(e.sortie, attendu);
}

// The byte-order mark U+FEFF as UTF-8 writes it.
const std::string Bom = "\xEF\xBB\xBF";

// The text in UTF-16, with its byte-order mark.
std::string Utf16(const std::string& utf8, bool grosBoutiste)
{
    // The mark tells the reader the byte order: FE FF when the high byte comes first, FF FE when
    // the low byte does.
    std::string octets = grosBoutiste ? "\xFE\xFF" : "\xFF\xFE";
    // A QChar is one UTF-16 unit, so going through QString does the conversion from UTF-8 and
    // leaves only the byte order to settle.
    for (const QChar caractere : QString::fromStdString(utf8)) {
        const char16_t unite = caractere.unicode();
        // For U+0152 the high byte is 01 and the low byte 52, written 01 52 in big-endian order
        // and 52 01 in little-endian order.
        const char fort = char(unite >> 8), faible = char(unite & 0xFF);
        // The brace lists build strings of exactly two characters, which keeps the zero high byte
        // of plain letters such as T (00 54).
        octets += grosBoutiste ? std::string{fort, faible} : std::string{faible, fort};
    }
    return octets;
}

// Builds the same grid, words and description as the other encodings, with all four texts in the
// chosen byte order.
CasCodage EnUtf16(const char* nom, bool grosBoutiste)
{
    return {nom, Utf16("\xC3\x89T\xC3\x89S\r\n\xC5\x92UF\xE2\x82\xAC\r\n\xC3\x80" "BCD\r\n", grosBoutiste),
            Utf16("\xC3\x89T\xC3\x89\r\n\xC5\x92UF\r\n\xC3\x89\xC5\x92\xC3\x80\r\n", grosBoutiste),
            Utf16("\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xC3\x89\xC5\x92\xC3\x80\n", grosBoutiste),
            Utf16("[Grille]\r\nNomLong=L'\xC3\xA9t\xC3\xA9\r\nEnigme=\xC3\x80" "BCD\r\n", grosBoutiste)};
}

// The cases also differ in their line ends, CR LF or LF alone, which must not change the result
// either. Where a mark is used, each of the four files starts with its own: taken for text, it
// would alter the first row, the first word or the section heading. Literals are cut before BCD
// because B, C and D are hexadecimal digits and would extend the escape.
INSTANTIATE_TEST_SUITE_P(Cas, LigneCommandeCodages, ::testing::Values(
    CasCodage{"Cp1252", "\xC9T\xC9S\r\n\x8C" "UF\x80\r\n\xC0" "BCD\r\n", "\xC9T\xC9\r\n\x8C" "UF\r\n\xC9\x8C\xC0\r\n",
              "\xC9T\xC9\r\n\x8C" "UF\r\n\xC9\x8C\xC0\r\n", "[Grille]\r\nNomLong=L'\xE9t\xE9\r\nEnigme=\xC0" "BCD\r\n"},
    CasCodage{"Utf8", "\xC3\x89T\xC3\x89S\n\xC5\x92UF\xE2\x82\xAC\n\xC3\x80" "BCD\n",
              "\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xC3\x89\xC5\x92\xC3\x80\n", "\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xC3\x89\xC5\x92\xC3\x80\n",
              "[Grille]\nNomLong=L'\xC3\xA9t\xC3\xA9\nEnigme=\xC3\x80" "BCD\n"},
    CasCodage{"Utf8AvecMarque", Bom + "\xC3\x89T\xC3\x89S\n\xC5\x92UF\xE2\x82\xAC\n\xC3\x80" "BCD\n",
              Bom + "\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xC3\x89\xC5\x92\xC3\x80\n",
              Bom + "\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xC3\x89\xC5\x92\xC3\x80\n",
              Bom + "[Grille]\nNomLong=L'\xC3\xA9t\xC3\xA9\nEnigme=\xC3\x80" "BCD\n"},
    EnUtf16("Utf16PetitBoutiste", false), EnUtf16("Utf16GrosBoutiste", true)),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(LigneCommandeTest, UnCaractereHorsDeLaPageDeCodeDansLaListe)
{
    const std::string grille = Grille(Exemple, "CHAT\r\n");
    Fichier("liste.txt", "CHAT\nBONHOMME \xE2\x98\x83\n");
    const Execution e = Resoudre(grille, {QStringLiteral("--mots"), QString::fromStdString(dossier + "liste.txt")});
    EXPECT_EQ(e.statut, 1);
    // One bad character refuses the whole list: CHAT, though valid and present in the grid, is not
    // reported as found.
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreurs, "Le fichier " + dossier + "liste.txt contient \xC3\xA0 la ligne 2 le caract\xC3\xA8re \xC2\xAB "
                         "\xE2\x98\x83 \xC2\xBB (U+2603) qu'une grille ne peut pas contenir : seuls les caract\xC3\xA8res "
                         "de la page de code 1252 y ont place.\n");
}

TEST_F(LigneCommandeTest, ListeDeMotsAbsente)
{
    // The grid has a usable list of its own, but a missing --mots file must be an error and not a
    // silent return to that list.
    const Execution e = Resoudre(Grille(Exemple, "CHAT\r\n"),
                                 {QStringLiteral("--mots"), QString::fromStdString(dossier + "absente.txt")});
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreurs, "Ne peut ouvrir le fichier " + dossier + "absente.txt\n");
}

TEST_F(LigneCommandeTest, MauvaisUsageDonneLeModeDEmploiEtStatut2)
{
    const std::string grille = Grille(Exemple, "CHAT\r\n");
    // A grid that exists and can be solved, so that the arguments alone can cause the failure.
    const QString g = QString::fromStdString(grille);
    // The combinations cover an option without its value, an option standing where a value is due,
    // repeated options, a second file without an option, and --mots without --resoudre.
    for (const QStringList& arguments : {
             QStringList{"--resoudre"},
             QStringList{"--resoudre", g, "--mots"},
             QStringList{"--resoudre", g, "--mots", "--sans-doublons"},
             QStringList{"--resoudre", g, "--image"},
             QStringList{"--resoudre", g, "--pdf", "a.pdf", "--pdf", "b.pdf"},
             QStringList{"--resoudre", g, "--resoudre", g},
             QStringList{"--resoudre", g, g},
             QStringList{"--sans-doublons", "--resoudre"},
             QStringList{"--mots", g},
         }) {
        const Execution e = Executer(arguments);
        // Status 2 separates wrong arguments from the status 1 of files and grids that are
        // refused.
        EXPECT_EQ(e.statut, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(e.sortie, "");
        EXPECT_TRUE(e.erreurs.starts_with("Usage : lexivane96 --resoudre FICHIER")) << e.erreurs;
    }
}

TEST_F(LigneCommandeTest, ImageEtFeuilleDeLaSolution)
{
    const std::string grille = Grille(Exemple, "CHAT\r\nTAC\r\nTSET\r\n");
    // A run without any drawing option, to show below that drawing leaves the text unchanged.
    const Execution texte = Resoudre(grille);
    const QString png = QString::fromStdString(dossier + "solution.png");
    const QString grand = QString::fromStdString(dossier + "grande.png");
    const QString pdf = QString::fromStdString(dossier + "solution.pdf");

    // Both files are asked for in one run, so the image and the sheet must not exclude each other.
    const Execution e = Resoudre(grille, {QStringLiteral("--image"), png, QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, texte.sortie);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    std::ifstream feuille(pdf.toStdString(), std::ios::binary);
    // A missing or shorter file leaves zero bytes in the buffer, and the comparison with the PDF
    // signature then fails.
    std::string debut(5, '\0');
    feuille.read(debut.data(), 5);
    EXPECT_EQ(debut, "%PDF-");

    // Drawing the unsolved grid changes nothing of what is printed.
    Fichier("vide.txt", "");
    const QStringList vide{QStringLiteral("--mots"), QString::fromStdString(dossier + "vide.txt")};
    // This run writes over solution.png, but image was loaded before it and still holds the solved
    // grid for the size comparison below.
    EXPECT_EQ(Resoudre(grille, vide + QStringList{QStringLiteral("--image"), png}).sortie, Resoudre(grille, vide).sortie);

    // 25-pixel cells instead of 20.
    EXPECT_EQ(Resoudre(grille, {QStringLiteral("--grandes-lettres"), QStringLiteral("--image"), grand}).statut, 0);
    // Only the growth in both directions is checked, not exact sizes.
    const QImage grande(grand);
    EXPECT_GT(grande.width(), image.width());
    EXPECT_GT(grande.height(), image.height());
}

// Names are the file system's bytes: a folder and a sheet named in Latin-1,
// given as they are (QProcess would turn them into UTF-8 first).
TEST_F(LigneCommandeTest, FeuilleDansUnDossierEtSousUnNomQuiNeSontPasEnUtf8)
{
    // The byte E9 alone is not valid UTF-8, so any conversion of the path on the way would lead to
    // another name.
    const std::filesystem::path latin1 = std::filesystem::path(dossier) / "Caf\xE9";
    ASSERT_TRUE(std::filesystem::create_directory(latin1));
    std::ofstream(latin1 / "grille.QVT", std::ios::binary) << Exemple;
    std::ofstream(latin1 / "grille.QVM", std::ios::binary) << "CHAT\r\nTAC\r\n";
    const std::string grille = (latin1 / "grille.QVT").string();
    const std::string pdf = (latin1 / "feuille \xE9t\xE9.pdf").string();
    // exec hands the argument bytes over unchanged, which is what this test depends on.
    const pid_t enfant = ::fork();
    // The child drops its standard output and becomes the program. If exec fails it leaves through
    // _exit, without running the test process's own exit handlers, and the parent sees 127 instead
    // of 0.
    if (enfant == 0) {
        const int nul = ::open("/dev/null", O_WRONLY);
        ::dup2(nul, 1);
        ::execl(LEXIVANE_BINARY_DIR "/lexivane96", "lexivane96", "--resoudre", grille.c_str(), "--pdf", pdf.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    // WEXITSTATUS has a meaning only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    std::ifstream feuille(pdf, std::ios::binary);
    std::string debut(5, '\0');
    feuille.read(debut.data(), 5);
    EXPECT_EQ(debut, "%PDF-");
    // The complete listing proves two things: the sheet bears exactly the name that was asked for,
    // and no temporary file is left beside it.
    EXPECT_EQ(test::NomsDans(latin1),
              (std::vector<std::string>{"feuille \xE9t\xE9.pdf", "grille.QVM", "grille.QVT"}));
    // QTemporaryDir cannot see a name that is not UTF-8.
    std::filesystem::remove_all(latin1);
}

TEST_F(LigneCommandeTest, ImageImpossibleAEcrire)
{
    const std::string grille = Grille(Exemple, "CHAT\r\n");
    Fichier("fichier", "");
    for (const char* option : {"--image", "--pdf"}) {
        // Here an ordinary file takes the place of a folder. The path cannot be created whatever
        // the user's rights, so the test also holds for root.
        const Execution e = Resoudre(grille, {QString::fromUtf8(option), QString::fromStdString(dossier + "fichier/s")});
        EXPECT_EQ(e.statut, 1) << option;
        EXPECT_EQ(e.sortie, "") << option;
        EXPECT_NE(e.erreurs.find("n'a pas pu"), std::string::npos) << e.erreurs;
    }
}

// Outputs that cannot be written whole: exit 1, a French message, no file.
TEST_F(LigneCommandeTest, SortieVersDevFull)
{
    const std::string grille = Grille(Exemple, "CHAT\r\n");
    for (const char* option : {"--image", "--pdf"}) {
        // /dev/full accepts being opened and fails on writing, but the expected message shows that
        // it is refused for not being an ordinary file.
        const Execution e = Resoudre(grille, {QString::fromUtf8(option), QStringLiteral("/dev/full")});
        EXPECT_EQ(e.statut, 1) << option;
        EXPECT_EQ(e.sortie, "") << option;
        EXPECT_EQ(e.erreurs, "Le fichier \xC2\xAB /dev/full \xC2\xBB n'a pas pu \xC3\xAA" "tre \xC3\xA9" "crit : "
                             "ce n'est pas un fichier ordinaire.\n") << option;
    }
    // The device must still be there: a program that removed its target after a failure, or
    // renamed a new file over it, could destroy it when run as root.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// Runs the program with its messages in `erreurs`; the exit status.
int Lancer(const std::vector<std::string>& arguments, const std::string& erreurs)
{
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        const int sortie = ::open("/dev/null", O_WRONLY);
        // O_TRUNC empties the file at each call, so it holds the messages of the latest run alone.
        const int fd = ::open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(sortie, 1);
        ::dup2(fd, 2);
        // execv wants pointers to non-const characters, hence the casts; the strings in arguments
        // outlive the call, so the pointers stay valid.
        std::vector<char*> argv{const_cast<char*>(LEXIVANE_BINARY_DIR "/lexivane96")};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    // A process ended by a signal gives -1, which no exit status can equal.
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

TEST_F(LigneCommandeTest, DisquePleinLesAnciennesSortiesRestentEntieres)
{
    const std::string grille = Grille(Exemple, "CHAT\r\nTAC\r\n");
    const std::filesystem::path disque = dossier + "disque";
    std::filesystem::create_directory(disque);
    // Kept outside the small disk, which will have no room left for the messages.
    const std::string erreurs = dossier + "erreurs.txt";
    const bool monte = test::DansUnPetitDisque(disque, 64 * test::TaillePage, [&] {
        // The old files must be written before the disk is filled, as nothing would fit
        // afterwards.
        for (const char* nom : {"solution.png", "solution.pdf"})
            std::ofstream(disque / nom, std::ios::binary) << "ancien " << nom;
        test::Remplir(disque, 0);
        // Both options go to each of the three names, six runs in all: two names have old content
        // to preserve, while neuf does not exist yet and must not appear.
        for (const char* option : {"--image", "--pdf"})
            for (const char* nom : {"solution.png", "solution.pdf", "neuf"}) {
                EXPECT_EQ(Lancer({"--resoudre", grille, option, (disque / nom).string()}, erreurs), 1) << option << nom;
                std::ifstream f(erreurs);
                const std::string message{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
                EXPECT_TRUE(message.starts_with("Le fichier \xC2\xAB " + (disque / nom).string() + " \xC2\xBB n'a pas pu"))
                    << message;
            }
        for (const char* nom : {"solution.png", "solution.pdf"}) {
            std::ifstream f(disque / nom, std::ios::binary);
            // The old content must be whole after every failed run. Opening the target for writing
            // directly would have emptied it before the lack of room was noticed.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()),
                      std::string("ancien ") + nom);
        }
        // Only the filler and the two old files may remain, so neither neuf nor a half-written
        // temporary file was left behind.
        EXPECT_EQ(test::NomsDans(disque), (std::vector<std::string>{"remplissage", "solution.pdf", "solution.png"}));
    });
    // Mounting needs rights that the machine may not grant; the test is then reported as skipped
    // and not as passed.
    if (!monte)
        GTEST_SKIP() << "aucun tmpfs ne peut être monté ici (ni root, ni espace de noms utilisateur)";
}

TEST_F(LigneCommandeTest, ImageTropGrandeRefuseeSansFichier)
{
    std::string mots;
    // The grid stays tiny and it is the list of 100,000 words that makes the image too wide.
    for (int i = 0; i < 100'000; ++i)
        mots += "MOT" + std::to_string(i) + "\r\n";
    const std::string grille = Grille(Exemple, mots);
    const Execution e = Resoudre(grille, {QStringLiteral("--image"), QString::fromStdString(dossier + "grande.png")});
    EXPECT_EQ(e.statut, 1);
    // The message gives the size that was computed, 2400240 by 116, so the refusal comes with its
    // reason.
    EXPECT_EQ(e.erreurs, "L'image de la solution serait trop grande (2400240 \xC3\x97 116 pixels) : elle n'est pas "
                         "\xC3\xA9" "crite.\n");
    // The refusal must leave nothing on disk, not even an empty file.
    EXPECT_FALSE(std::filesystem::exists(dossier + "grande.png"));
}

} // namespace
} // namespace lexivane
