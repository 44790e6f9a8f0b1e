/*
 * Checks the reading and writing of INI profiles down to the byte. The file tests share a fixture
 * that gives each its own scratch folder: raw bytes go in, a profile function runs, and either the
 * value it returns or the whole file is compared. Comparing the whole file shows that a write
 * leaves other lines, blank lines and mixed line endings alone. Two parameterised suites share one
 * case type, one going from line to value, the other from value to line and back. The integer
 * parser is also tested alone, from a table.
 */
#include "platform/core/Profil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace lexivane {
namespace {

class ProfilTest : public ::testing::Test {
protected:
    std::filesystem::path dossier;
    std::filesystem::path fichier;

    void SetUp() override
    {
        // The process id and the test's name keep tests run in parallel out of each other's
        // folders.
        dossier = std::filesystem::temp_directory_path() / ("profil-" + std::to_string(::getpid()) + "-"
                                                            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A parameterised test's name holds a slash, as in "CommeEcrite/Simple", so the path may
        // be two levels deep and needs the plural form of the call.
        std::filesystem::create_directories(dossier);
        // Just a path: the file doesn't exist until a test or the profile code writes it, which
        // the creation test relies on.
        fichier = dossier / "essai.ini";
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // bytes are on disk before the next profile call; binary mode keeps line endings as given.
    void Ecrire(const std::string& texte) { std::ofstream(fichier, std::ios::binary) << texte; }
    // Returns the raw bytes, line endings included; a missing file gives the same empty string as
    // an empty one.
    std::string Lire() const
    {
        std::ifstream f(fichier, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(ProfilTest, SectionsEtClesSansEgardALaCassePremiereGagne)
{
    // The blank after "Premier" must be trimmed, and the second spelling of the key must not win.
    Ecrire("[Grille]\r\nNomLong = Premier \r\nnomlong=Second\r\n[GRILLE]\r\nEnigme=Autre\r\n"
           "[Options]\r\nCl\xE9=\xC9t\xE9\r\n");
    EXPECT_EQ(LireChaineProfil(fichier, "grille", "NOMLONG", "?"), "Premier");
    // Only the first section of a name is read.
    EXPECT_EQ(LireChaineProfil(fichier, "Grille", "Enigme", "defaut"), "defaut");
    // Case folding reaches accented single-byte letters: the key asked for with \xC9 matches \xE9
    // in the file, while the value's bytes come back unchanged.
    EXPECT_EQ(LireChaineProfil(fichier, "OPTIONS", "CL\xC9", "?"), "\xC9t\xE9");
    EXPECT_EQ(LireChaineProfil(fichier, "Absente", "X", "d"), "d");
    EXPECT_EQ(LireChaineProfil(dossier / "nulle-part.ini", "Grille", "NomLong", "d"), "d");
}

TEST_F(ProfilTest, LesValeursSontLuesJusquA1023Caracteres)
{
    Ecrire("[S]\nK=" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(LireChaineProfil(fichier, "S", "K", ""), std::string(1023, 'x'));
}

TEST_F(ProfilTest, EcrireUneCleGardeChaqueAutreOctet)
{
    // Line endings are mixed on purpose, LF, CRLF and a lone CR, so that a writer that normalised
    // them would fail.
    const std::string debut = "; notes\n[Grille]\r\nNomLong=Ancien\r\nAutre=1\n\n[Perso]\rX=y\r\n";
    Ecrire(debut);
    ASSERT_TRUE(EcrireChaineProfil(fichier, "GRILLE", "nomlong", "Nouveau"));
    // The replaced line takes the caller's spelling of the key and stays in its place.
    EXPECT_EQ(Lire(), "; notes\n[Grille]\r\nnomlong=Nouveau\r\nAutre=1\n\n[Perso]\rX=y\r\n");
    ASSERT_TRUE(EcrireChaineProfil(fichier, "Grille", "Enigme", "MOT"));
    // A new key goes after the section's last non-blank line, so the empty line before [Perso]
    // still separates the two.
    EXPECT_EQ(Lire(), "; notes\n[Grille]\r\nnomlong=Nouveau\r\nAutre=1\nEnigme=MOT\r\n\n[Perso]\rX=y\r\n");
    ASSERT_TRUE(EcrireChaineProfil(fichier, "Nouvelle", "A", "b"));
    EXPECT_EQ(Lire(), "; notes\n[Grille]\r\nnomlong=Nouveau\r\nAutre=1\nEnigme=MOT\r\n\n[Perso]\rX=y\r\n"
                      "[Nouvelle]\r\nA=b\r\n");
}

TEST_F(ProfilTest, CreeLeFichierEtLaSection)
{
    ASSERT_TRUE(EcrireEntierProfil(fichier, "Grille", "Taille", 1));
    ASSERT_TRUE(EcrireChaineProfil(fichier, "Grille", "Fichier", "/a/b.QVK"));
    EXPECT_EQ(Lire(), "[Grille]\r\nTaille=1\r\nFichier=/a/b.QVK\r\n");
    EXPECT_EQ(LireEntierProfil(fichier, "Grille", "Taille", 0), 1);
}

TEST_F(ProfilTest, UneDerniereLigneSansFinDeLigne)
{
    Ecrire("[S]\nA=1");
    ASSERT_TRUE(EcrireChaineProfil(fichier, "S", "B", "2"));
    // The unfinished line is closed with CRLF first; otherwise the new key would run on as
    // "A=1B=2".
    EXPECT_EQ(Lire(), "[S]\nA=1\r\nB=2\r\n");
    Ecrire("X=1");
    ASSERT_TRUE(EcrireChaineProfil(fichier, "S", "B", "2"));
    EXPECT_EQ(Lire(), "X=1\r\n[S]\r\nB=2\r\n");
}

TEST_F(ProfilTest, UneValeurSurPlusieursLignesNeGardeQueLaPremiere)
{
    // Were the text after the line break kept, it would read back as a section and a key of its
    // own.
    ASSERT_TRUE(EcrireChaineProfil(fichier, "Grille", "Enigme", "UN\r\n[Piege]\r\nCLE=2"));
    EXPECT_EQ(Lire(), "[Grille]\r\nEnigme=UN\r\n");
}

// The maker's form keeps its choices this way: one replacement of the file
// for all its keys, the rest of the file as it was.
TEST_F(ProfilTest, PlusieursClesEnUneSeuleEcriture)
{
    Ecrire("[Grille]\r\nTaille=1\r\n[Fabrique]\r\nniveau=3\r\n\r\n[Options]\r\nA=1\r\n");
    ASSERT_TRUE(EcrireClesProfil(fichier, "Fabrique", {{"Niveau", "2"}, {"Lignes", "15"}, {"Colonnes", " 9 "}}));
    // The existing key is replaced where it stands and the two new ones follow in the order given.
    // " 9 " gains quotes because reading would trim its blanks.
    EXPECT_EQ(Lire(), "[Grille]\r\nTaille=1\r\n[Fabrique]\r\nNiveau=2\r\nLignes=15\r\nColonnes=\" 9 \"\r\n\r\n"
                      "[Options]\r\nA=1\r\n");
    EXPECT_EQ(LireChaineProfil(fichier, "Fabrique", "Colonnes", ""), " 9 ");

    // A file too large to be a profile is not replaced by a few keys.
    const std::string grand(3 << 20, 'x');
    Ecrire(grand);
    EXPECT_FALSE(EcrireClesProfil(fichier, "Fabrique", {{"Niveau", "1"}}));
    EXPECT_EQ(Lire(), grand);
}

TEST_F(ProfilTest, UnDossierAbsentEchoueSansRienCreer)
{
    EXPECT_FALSE(EcrireChaineProfil(dossier / "absent" / "x.ini", "S", "K", "v"));
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent"));
}

struct CasEntier {
    const char* texte;
    bool valide;
    int valeur;
};

TEST(LireEntier, DecimalOuHexadecimalSinonDefaut)
{
    const CasEntier cas[] = {
        {"704", true, 704},   {"0x2C0", true, 704}, {"0X2c0", true, 704}, {" -12 ", true, -12},
        {"0", true, 0},       {"", false, 0},       {"12abc", false, 0},  {"0x", false, 0},
        {"abc", false, 0},    {"99999999999", false, 0}, {"1.5", false, 0},
        // One sign, before the prefix: a second one makes no number.
        {"+5", true, 5},      {"-0x10", true, -16}, {"--5", false, 0},    {"+-5", false, 0},
        {"0x-10", false, 0},  {"0x+10", false, 0},  {"- 5", false, 0},
    };
    for (const auto& c : cas) {
        // A value no case expects, so a refused text can be seen to leave the output untouched.
        int v = -777;
        EXPECT_EQ(LireEntier(c.texte, v), c.valide) << c.texte;
        if (c.valide)
            EXPECT_EQ(v, c.valeur) << c.texte;
        else
            EXPECT_EQ(v, -777) << c.texte;
    }
}

TEST_F(ProfilTest, EntierAbsentOuInvalideDonneLeDefaut)
{
    // 0x2C0 is 2*256 + 12*16 = 704. PosX shows that quotes come off before the number is parsed;
    // the malformed numbers and the absent Gauche give the caller's default.
    Ecrire("[F]\nLargeur=0x2C0\nHaut=n'importe\nDimL=--5\nDimH=0x-10\nPosX=\"12\"\n");
    EXPECT_EQ(LireEntierProfil(fichier, "F", "Largeur", 635), 704);
    EXPECT_EQ(LireEntierProfil(fichier, "F", "Haut", 7), 7);
    EXPECT_EQ(LireEntierProfil(fichier, "F", "Gauche", 3), 3);
    EXPECT_EQ(LireEntierProfil(fichier, "F", "DimL", 460), 460);
    EXPECT_EQ(LireEntierProfil(fichier, "F", "DimH", 635), 635);
    EXPECT_EQ(LireEntierProfil(fichier, "F", "PosX", 0), 12);
}

// Serves both ways: the line is the input in one suite and the expected output in the other.
struct CasGuillemets {
    const char* nom;
    const char* ligne;   // as it stands in the file
    const char* valeur;  // as it reads
};

class Guillemets : public ProfilTest, public ::testing::WithParamInterface<CasGuillemets> {};

TEST_P(Guillemets, UnePaireAssortieEstRetiree)
{
    Ecrire(std::string("[S]\r\nK=") + GetParam().ligne + "\r\n");
    EXPECT_EQ(LireChaineProfil(fichier, "S", "K", "?"), GetParam().valeur);
}

// Outer blanks go first, then a single matching pair of quotes; blanks inside the pair stay. A
// lone quote is not a pair and is kept.
INSTANTIATE_TEST_SUITE_P(Cas, Guillemets, ::testing::Values(
    CasGuillemets{"Doubles", "\"Les animaux\"", "Les animaux"},
    CasGuillemets{"Simples", "'Les animaux'", "Les animaux"},
    CasGuillemets{"BlancsAutour", "  \" a b \"  ", " a b "},
    CasGuillemets{"UneSeulePaire", "\"\"x\"\"", "\"x\""},
    CasGuillemets{"Vide", "\"\"", ""},
    CasGuillemets{"Depareilles", "\"x'", "\"x'"},
    CasGuillemets{"UnSeul", "\"", "\""},
    CasGuillemets{"SeulementDevant", "\"x", "\"x"},
    CasGuillemets{"AuMilieu", "a \"b\" c", "a \"b\" c"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// What reading would change is written between quotes, so every value
// reads back as written.
class ValeurRelue : public ProfilTest, public ::testing::WithParamInterface<CasGuillemets> {};

TEST_P(ValeurRelue, CommeEcrite)
{
    ASSERT_TRUE(EcrireChaineProfil(fichier, "S", "K", GetParam().valeur));
    EXPECT_EQ(Lire(), std::string("[S]\r\nK=") + GetParam().ligne + "\r\n");
    EXPECT_EQ(LireChaineProfil(fichier, "S", "K", "?"), GetParam().valeur);
}

// Quotes are added when a value has a blank or tab at an edge, or is already enclosed in a
// matching pair: reading strips one pair, so "Chat" with its quotes needs a second. A lone leading
// quote and an empty value are written bare.
INSTANTIATE_TEST_SUITE_P(Cas, ValeurRelue, ::testing::Values(
    CasGuillemets{"Simple", "/a/b.QVK", "/a/b.QVK"},
    CasGuillemets{"BlancDevant", "\" /a/b.QVK\"", " /a/b.QVK"},
    CasGuillemets{"TabulationDerriere", "\"/a/b.QVK\t\"", "/a/b.QVK\t"},
    CasGuillemets{"EntreGuillemets", "\"\"Chat\"\"", "\"Chat\""},
    CasGuillemets{"EntreApostrophes", "\"'Chat'\"", "'Chat'"},
    CasGuillemets{"UnGuillemetDevant", "\"Chat", "\"Chat"},
    CasGuillemets{"OctetsQuelconques", "\x81\xC5\x81\xE2\x98\x83\xFF", "\x81\xC5\x81\xE2\x98\x83\xFF"},
    CasGuillemets{"Vide", "", ""}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
