// The library shipped with the program: every grid is a real puzzle, solved
// through the program's own search exactly as "&Tout rechercher." runs it.
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"
#include "library/Librairie.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>

namespace lexivane {
namespace {

// Tests the shipped grids on two levels: the raw bytes of their files, and what the search leaves
// once it has run on them. DescriptionsFournies supplies the paths, first to a test of the
// collection as a whole, then as parameters for GrilleFournie, which loads one grid for each test.
// ToutRechercher runs the search and keeps its model and caption together, and Sens works out from
// that model which way a word was read.
const std::filesystem::path DossierFourni = LEXIVANE_SOURCE_DIR "/resources/GRILLES";

// Sorted because the listing follows the order of the file system, which would otherwise decide
// the order of the parameterised tests.
std::vector<std::filesystem::path> DescriptionsFournies()
{
    std::vector<std::filesystem::path> fichiers;
    for (const EntreeLibrairie& entree : ListerLibrairie(DossierFourni))
        fichiers.push_back(entree.Fichier);
    std::sort(fichiers.begin(), fichiers.end());
    return fichiers;
}

// Binary mode keeps CR and LF as they are on disk. A file that cannot be opened gives an empty
// string, which the size check of the CRLF test turns into a failure.
std::string Octets(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Upper-case letters of code page 1252: a grid saved as UTF-8 by mistake
// shows bytes such as 0x89 ("‰") that are none of them.
bool EstMajuscule(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8C;
}

// The empty text is refused explicitly, since all_of is true on an empty range. The cast matters
// where char is signed: 0xC9 would be negative there and fail every range test.
bool EnMajuscules(const std::string& texte)
{
    return !texte.empty()
        && std::all_of(texte.begin(), texte.end(), [](char c) { return EstMajuscule(static_cast<unsigned char>(c)); });
}

// Reversing byte by byte is enough because a letter takes one byte in code page 1252.
std::string Envers(const std::string& s)
{
    return {s.rbegin(), s.rend()};
}

struct Resolution {
    Modele modele;
    std::string reste;
};

// "&Tout rechercher.": the whole list searched, all its lines counted.
Resolution ToutRechercher(const Grille& g, bool doublons)
{
    Resolution r;
    EnvironnementMuet ecran;
    r.modele.MotsEnCours = g.TousMots;
    Traitement(r.modele, g.Cases, g.TousMots.size(), OptionsRecherche{doublons, false}, ecran);
    // The caption lives in the local environment, so it is copied out before that goes away.
    r.reste = ecran.Reste;
    return r;
}

// The reading direction of a record: its kind, forward (0 to 3) or read
// backwards (4 to 7), known from the letters between its two ends.
int Sens(const Modele& m, const Emplacement& e, const std::string& mot)
{
    // The row step may be -1, 0 or 1 but the column step only 0 or 1: records are taken to run
    // from left to right, or straight along a column.
    const int dl = e.DerniereLigne > e.PremiereLigne ? 1 : e.DerniereLigne < e.PremiereLigne ? -1 : 0;
    const int dc = e.DerniereColonne > e.PremiereColonne ? 1 : 0;
    std::string lu;
    for (std::size_t p = 0; p < mot.size(); ++p)
        lu.push_back(char(m.Lettres[e.PremiereLigne + int(p) * dl][e.PremiereColonne + int(p) * dc]));
    // With Type 2, letters that spell the word give 1, and any others give 5. A mismatch is simply
    // taken as a backward reading, so the record must belong to this very word.
    return e.Type - 1 + (lu == mot ? 0 : 4);
}

TEST(GrillesFournies, LaLibrairieEstVariee)
{
    const auto fichiers = DescriptionsFournies();
    // Without a minimum, an empty folder would get through the loop below with nothing checked.
    ASSERT_GE(fichiers.size(), 12u);
    std::set<std::string> noms;
    int grandes = 0;
    int rectangulaires = 0;
    for (const auto& fichier : fichiers) {
        const Grille g = LireGrille(fichier);
        ASSERT_FALSE(g.Cases.empty()) << fichier;
        const std::size_t colonnes = g.Cases[0].size();
        const std::size_t lignes = g.Cases.size();
        EXPECT_GE(std::min(colonnes, lignes), 8u) << fichier;
        // Long names must be unique because ChercherNomLong returns the first match: a second grid
        // of the same name could not be reached by it.
        EXPECT_TRUE(noms.insert(g.NomLong).second) << "nom long en double : " << fichier;
        // The comparisons add 0 or 1: a 50 by 30 grid counts as rectangular but not as large.
        grandes += colonnes == 50 && lignes == 50;
        rectangulaires += colonnes != lignes;
    }
    EXPECT_EQ(grandes, 1);
    EXPECT_GE(rectangulaires, 2);
}

class GrilleFournie : public ::testing::TestWithParam<std::filesystem::path> {
protected:
    // Loaded when the fixture is built, so each test reads its grid afresh from disk.
    const Grille grille = LireGrille(GetParam());
};

TEST_P(GrilleFournie, SesFichiersSontEnCp1252AvecDesFinsDeLigneCrLf)
{
    for (const char* extension : {".QVK", ".QVT", ".QVM"}) {
        // A copy, because replace_extension changes the path in place; the failure messages then
        // name the file actually read.
        std::filesystem::path fichier = GetParam();
        const std::string texte = Octets(fichier.replace_extension(extension));
        ASSERT_GE(texte.size(), 2u) << fichier;
        EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n") << fichier;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            // Either half of a CRLF pair standing alone is caught: in "A\nB" the LF at index 1
            // follows 'A', not CR. The index tests keep the look-behind and look-ahead inside the
            // text.
            const bool finDeLigneSeule = (texte[i] == '\n' && (i == 0 || texte[i - 1] != '\r'))
                || (texte[i] == '\r' && (i + 1 == texte.size() || texte[i + 1] != '\n'));
            ASSERT_FALSE(finDeLigneSeule) << fichier << ", octet " << i;
        }
    }
    const std::string description = Octets(std::filesystem::path(GetParam()).replace_extension(".QVK"));
    // Searching backwards from position 0 can only match at the very start, so this means "begins
    // with".
    EXPECT_EQ(description.rfind("[Identification]\r\nLogiciel=Lexivane 96, version 1.03.\r\nDroits=", 0), 0u);
    EXPECT_NE(description.find("\r\nType=Grille.\r\n[Grille]\r\nNomLong="), std::string::npos);

    EXPECT_FALSE(grille.NomLong.empty());
    EXPECT_NE(grille.NomLong, NomLongParDefaut);
    EXPECT_TRUE(EnMajuscules(grille.Enigme)) << grille.Enigme;
    for (const std::string& ligne : grille.Cases)
        EXPECT_TRUE(EnMajuscules(ligne)) << ligne;
    for (const std::string& mot : grille.TousMots)
        EXPECT_TRUE(EnMajuscules(mot)) << mot;
}

TEST_P(GrilleFournie, EstRectangulaireEtTientDansLeModele)
{
    ASSERT_FALSE(grille.Cases.empty());
    EXPECT_LE(grille.Cases.size(), std::size_t(TailleMaxGrille));
    EXPECT_LE(grille.Cases[0].size(), std::size_t(TailleMaxGrille));
    for (const std::string& ligne : grille.Cases)
        EXPECT_EQ(ligne.size(), grille.Cases[0].size()) << ligne;
}

// A word inside another, either way round, would be found twice and leave
// one of them unmarked.
TEST_P(GrilleFournie, AucunMotNeSeLitDansUnAutre)
{
    ASSERT_GE(grille.TousMots.size(), 10u);
    for (const std::string& a : grille.TousMots) {
        EXPECT_NE(a, Envers(a)) << a;
        // Addresses are compared, not values, so a word listed twice is still compared with its
        // double and fails.
        for (const std::string& b : grille.TousMots)
            if (&a != &b) {
                // CHAT would be refused beside ACHAT, and TAC beside CATALOGUE, which holds its
                // reverse CAT.
                EXPECT_TRUE(b.find(a) == std::string::npos && b.find(Envers(a)) == std::string::npos)
                    << a << " dans " << b;
            }
    }
}

TEST_P(GrilleFournie, ToutRechercherLaisseExactementLEnigme)
{
    const Resolution r = ToutRechercher(grille, true);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(r.modele.MotsNonTrouves.empty()) << r.modele.MotsNonTrouves.front();
    EXPECT_EQ(r.modele.Emplacements.size(), grille.TousMots.size());
    // The letters left over must spell the mystery word in order, with none missing or extra.
    EXPECT_EQ(r.reste, "Lettres restantes : " + grille.Enigme + ".");
}

// Counted with "Ignorer doublons." unchecked: every occurrence is recorded.
TEST_P(GrilleFournie, ChaqueMotNApparaitQuUneFois)
{
    // One model serves all the words, so a count of 1 also needs Traitement to drop the previous
    // word's records.
    Modele m;
    EnvironnementMuet ecran;
    for (const std::string& mot : grille.TousMots) {
        m.MotsEnCours = {mot};
        Traitement(m, grille.Cases, 1, OptionsRecherche{false, false}, ecran);
        EXPECT_EQ(m.Emplacements.size(), 1u) << mot;
    }
}

TEST_P(GrilleFournie, SesMotsSeLisentDansLesHuitSens)
{
    const Resolution r = ToutRechercher(grille, true);
    // Record i is paired with word i below, so the counts must agree before any indexing.
    ASSERT_EQ(r.modele.Emplacements.size(), grille.TousMots.size());
    std::array<int, 8> parSens{};
    for (std::size_t i = 0; i < grille.TousMots.size(); ++i)
        ++parSens[std::size_t(Sens(r.modele, r.modele.Emplacements[i], grille.TousMots[i]))];
    for (int d = 0; d < 8; ++d)
        EXPECT_GT(parSens[std::size_t(d)], 0) << "sens " << d;
}

// A grid added to the folder gets these tests with no change here. Its stem becomes the test name,
// so it must be unique and hold only letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Librairie, GrilleFournie, ::testing::ValuesIn(DescriptionsFournies()),
                         [](const auto& info) { return info.param.stem().string(); });

} // namespace
} // namespace lexivane
