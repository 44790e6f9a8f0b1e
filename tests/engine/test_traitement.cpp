/*
 * Runs Traitement on small grids and checks both what it leaves in the model (marks, records,
 * words not found) and what it shows through the recording environment. The fixture holds one
 * model, one environment and one set of options per test; Chercher loads the words and starts the
 * search, so a second call in a test meets what the first one left. The last tests call
 * RemplirModele directly, for the grid's dimensions, its limit of 50 by 50 and the empty lines at
 * its end.
 */
#include "EnvironnementTest.h"
#include "engine/Erreur.h"
#include "engine/Lignes.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

using test::Marques;

using test::EnvironnementEnregistre;

class RechercheTest : public ::testing::Test {
protected:
    Modele m;
    EnvironnementEnregistre env;
    OptionsRecherche options;
    std::vector<std::string> grille = {"CHAT", "ABCD", "TEST"};

    // Zero for lignesTousMots stands for the number of words given, a complete search; a larger
    // number plays a search of only part of the list.
    void Chercher(std::vector<std::string> mots, std::size_t lignesTousMots = 0)
    {
        m.MotsEnCours = std::move(mots);
        // The count is taken from m.MotsEnCours because the parameter has just been moved from.
        Traitement(m, grille, lignesTousMots == 0 ? m.MotsEnCours.size() : lignesTousMots, options, env);
    }
};

struct CasMot {
    const char* mot;
    Emplacement record;
    const char* marques;
};

class RechercheDirections : public RechercheTest, public ::testing::WithParamInterface<CasMot> {};

TEST_P(RechercheDirections, TrouveLeMotDansSaDirectionEtLeMarque)
{
    const CasMot& cas = GetParam();
    Chercher({cas.mot});
    ASSERT_EQ(m.Emplacements.size(), 1u);
    EXPECT_EQ(m.Emplacements[0], cas.record);
    EXPECT_EQ(Marques(m), cas.marques);
    EXPECT_TRUE(m.MotsNonTrouves.empty());
}

// A record holds the type, then the column and row of one end, then those of the other. It does
// not tell the reading direction: TAC is read upwards in column 1, yet its record goes from row 1
// to row 3. The marks do tell it: 1 for a row and 3 for either diagonal, with 3 added when the
// word is read backwards, so 4 for TSET, 5 for TAC and 6 for SBC.
INSTANTIATE_TEST_SUITE_P(GrilleExemple, RechercheDirections, ::testing::Values(
    CasMot{"CHAT", {1, 1, 1, 4, 1}, "1111/0000/0000/"},
    CasMot{"TAC", {2, 1, 1, 1, 3}, "5000/5000/5000/"},
    CasMot{"TSET", {1, 1, 3, 4, 3}, "0000/0000/4444/"},
    CasMot{"CBS", {3, 1, 1, 3, 3}, "3000/0300/0030/"},
    CasMot{"TBA", {4, 1, 3, 3, 1}, "0030/0300/3000/"},
    CasMot{"SBC", {3, 1, 1, 3, 3}, "6000/0600/0060/"},
    CasMot{"ABT", {4, 1, 3, 3, 1}, "0060/0600/6000/"}),
    [](const auto& info) { return std::string(info.param.mot); });

TEST_F(RechercheTest, ToutRechercherDonneLesLettresRestantes)
{
    Chercher({"CHAT", "TAC", "TSET"});
    // TAC overwrites the C of CHAT with 5, then TSET overwrites the T of TAC with 4. The three
    // words cover 4 + 3 + 4 - 2 = 9 of the 12 cells, which leaves B, C and D.
    EXPECT_EQ(Marques(m), "5111/5000/4444/");
    EXPECT_EQ(env.reste, "Lettres restantes : BCD.");
    EXPECT_TRUE(m.MotsNonTrouves.empty());
    EXPECT_EQ(m.NbTraites, 3);
    EXPECT_EQ(m.NbMots, 3);
    EXPECT_EQ(env.dessins, 1);
    EXPECT_FALSE(env.montre);
}

TEST_F(RechercheTest, UneRechercheIncompleteLaisseATerminer)
{
    // Two words searched out of five lines: the remaining letters cannot be known yet.
    Chercher({"CHAT", "TAC"}, 5);
    EXPECT_EQ(env.reste, "Lettres restantes : A terminer.");
}

TEST_F(RechercheTest, LePalindromeDonneDeuxRecordsEtLaMarqueInverse)
{
    grille = {"XELLEX"};
    Chercher({"ELLE"});
    // Read forwards and backwards, ELLE matches the same cells. Both readings are recorded even
    // though Doublons is on, and the backward mark 4 replaces the 1 written first.
    ASSERT_EQ(m.Emplacements.size(), 2u);
    EXPECT_EQ(m.Emplacements[0], (Emplacement{1, 2, 1, 5, 1}));
    EXPECT_EQ(m.Emplacements[1], m.Emplacements[0]);
    EXPECT_EQ(Marques(m), "044440/");
}

TEST_F(RechercheTest, DoublonsArreteALaPremiereOccurrence)
{
    grille = {"ABC", "BXX", "CXX"};
    Chercher({"ABC"});
    // ABC also reads down column 1, but with Doublons on the search stops at the row.
    ASSERT_EQ(m.Emplacements.size(), 1u);
    EXPECT_EQ(m.Emplacements[0].Type, EmplacementLigne);

    options.Doublons = false;
    Chercher({"ABC"});
    // Two and not three: each search starts with an empty list of records.
    ASSERT_EQ(m.Emplacements.size(), 2u);
    EXPECT_EQ(m.Emplacements[1], (Emplacement{2, 1, 1, 1, 3}));
    EXPECT_EQ(Marques(m), "211/200/200/");
}

TEST_F(RechercheTest, UnMotDUneLettreSansDoublonsDonneHuitRecordsParCase)
{
    grille = {"AB", "BA"};
    options.Doublons = false;
    Chercher({"A"});
    // Two cells hold A, each found in four directions, forward and reversed.
    ASSERT_EQ(m.Emplacements.size(), 16u);
    // Each direction writes over the one before, so what stays is the last mark, a diagonal read
    // backwards.
    EXPECT_EQ(Marques(m), "60/06/");
    EXPECT_EQ(env.reste, "Lettres restantes : BB.");
}

TEST_F(RechercheTest, UneDirectionPlusTardiveEcraseLesMarques)
{
    // CAT reads along row 1 and down column 1 overwrites the shared C.
    grille = {"CAT", "AXX", "TXX"};
    options.Doublons = false;
    Chercher({"CAT"});
    EXPECT_EQ(Marques(m), "211/200/200/");
}

TEST_F(RechercheTest, LesEntreesVidesSontSauteesEtNbTraites)
{
    Chercher({"", "CHAT", "", "ZZZ", "", ""});
    EXPECT_EQ(m.MotsNonTrouves, std::vector<std::string>{"ZZZ"});
    // The list ends with empty entries: NbTraites stays on its last entry.
    EXPECT_EQ(m.NbTraites, 5);
    // An empty entry has no caption: ZZZ follows CHAT directly although an empty one lies between
    // them in the list.
    EXPECT_EQ(env.legendes[1], " En cours : CHAT.");
    EXPECT_EQ(env.legendes[2], " En cours : ZZZ.");
    EXPECT_EQ(env.legendes.back(), " Aucun traitement en cours...");
}

// What the command line relies on to tell which word each record belongs to.
TEST_F(RechercheTest, ChaqueMotCommenceAvantSesRecordsEtLesLignesVidesNeCommencentRien)
{
    // Notes, as each word begins, how many records exist: that number is the index of the word's
    // first record, if it has one. The callback receives only the word's number, so the model must
    // be set before the search starts.
    struct Debuts : EnvironnementMuet {
        const Modele* modele = nullptr;
        std::vector<std::pair<std::size_t, std::size_t>> debuts;  // (word, its first record)
        void MotCommence(std::size_t numero) override { debuts.emplace_back(numero, modele->Emplacements.size()); }
    } debuts;
    debuts.modele = &m;
    m.MotsEnCours = {"", "CHAT", "", "ZZZ", "TAC", ""};
    Traitement(m, grille, m.MotsEnCours.size(), options, debuts);
    // CHAT has one record, ZZZ none.
    using Debut = std::pair<std::size_t, std::size_t>;
    // ZZZ and TAC both begin at record 1, which is how a word without records shows.
    EXPECT_EQ(debuts.debuts, (std::vector<Debut>{{1, 0}, {3, 1}, {4, 1}}));
    EXPECT_EQ(m.Emplacements.size(), 2u);
}

TEST_F(RechercheTest, SansMotRienNEstMarqueEtLeResteNeChangePas)
{
    Chercher({"CHAT"});
    m.NbTraites = 1;
    // A value the search would not write, so that finding it unchanged proves the caption was not
    // touched.
    env.reste = "avant";
    env.legendes.clear();
    Chercher({});
    EXPECT_EQ(Marques(m), "0000/0000/0000/");
    EXPECT_TRUE(m.Emplacements.empty());
    EXPECT_EQ(env.reste, "avant");
    EXPECT_EQ(m.NbTraites, 1);
    EXPECT_TRUE(env.legendes.empty());
    // One drawing per search: the empty one still redraws, to clear the old marks.
    EXPECT_EQ(env.dessins, 2);
}

TEST_F(RechercheTest, LaBarreAvanceDuPasParMot)
{
    grille = {"ABCDEFGHIJ"};
    Chercher({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    // 222 div 11 = 20: four steps while the grid is copied, one per word.
    ASSERT_EQ(env.largeurs.size(), 12u);
    // 4 x 20 = 80 after the copy, then 20 more for each word up to 80 + 10 x 20 = 280, and a last
    // width of 0 that empties the bar.
    EXPECT_EQ(env.largeurs[0], 80);
    EXPECT_EQ(env.largeurs[1], 100);
    EXPECT_EQ(env.largeurs[10], 280);
    EXPECT_EQ(env.largeurs[11], 0);
}

TEST_F(RechercheTest, LesMessagesSontTraitesAuxPointsPrevus)
{
    // With Doublons off a found word still goes through all four directions, so the count is
    // exactly 11.
    options.Doublons = false;
    Chercher({"CHAT", "TAC"});
    // Once before the copy, then per word: once at its caption, once per direction.
    EXPECT_EQ(env.messages, 1 + 2 * (1 + 4));
}

TEST_F(RechercheTest, LesAnnoncesDisentLeResultat)
{
    options.Avertir = true;
    Chercher({"CHAT", "CHIEN", ""});
    // Latin-1 bytes, unlike the program's UTF-8 messages. The empty entry announces nothing.
    EXPECT_EQ(env.annonces, (std::vector<std::string>{"CHAT a \xE9t\xE9 d\xE9" "couvert...",
                                                      "CHIEN n'a pas pu \xEAtre d\xE9" "couvert..."}));
}

TEST_F(RechercheTest, UnArretDemandeDansUneAnnonceFinitLaRechercheLa)
{
    options.Avertir = true;
    // Annoncer answers true for the first announcement and false for the second, so the search
    // stops at CHIEN.
    env.arretApres = 2;
    Chercher({"CHAT", "CHIEN", "TSET", "ZUT"});
    EXPECT_EQ(env.annonces.size(), 2u);
    EXPECT_EQ(m.NbTraites, 2);
    // CHIEN was fully searched and counts as not found; TSET and ZUT were never reached and are
    // not listed.
    EXPECT_EQ(m.MotsNonTrouves, std::vector<std::string>{"CHIEN"});
    EXPECT_EQ(m.Emplacements.size(), 1u);
    // The letters of TSET were not searched: none is known to be left over.
    EXPECT_EQ(env.reste, "Lettres restantes : A terminer.");
    // A stopped search still draws its result and hides the progress bar.
    EXPECT_EQ(env.dessins, 1);
    EXPECT_FALSE(env.montre);
}

TEST_F(RechercheTest, LaCasseLesAccentsEtLesEspacesComptent)
{
    grille = {"CH\xC9T", "ABCD"};
    Chercher({"chat", "CHAT", "CH\xC9T", "CH\xC9T ", "CH"});
    // The last word of the list, CH, is found as part of the row; the third fails only for its
    // trailing space.
    EXPECT_EQ(m.MotsNonTrouves, (std::vector<std::string>{"chat", "CHAT", "CH\xC9T "}));
}

TEST_F(RechercheTest, UnMotPlusLongQueLaGrilleNEstPasTrouve)
{
    Chercher({"CHATS", "ABCDE"});
    EXPECT_EQ(m.MotsNonTrouves.size(), 2u);
    EXPECT_TRUE(m.Emplacements.empty());
}

TEST_F(RechercheTest, LesCasesAuDelaDUneLigneCourteNeSontRien)
{
    grille = {"ABCD", "EF", "GHIJ"};
    Chercher({"CD", "J"});
    // The cells after "EF" hold no letter: not remaining letters, never matched.
    EXPECT_EQ(env.reste, "Lettres restantes : ABEFGHI.");
    // The explicit length keeps the 0 byte in the word. F is the last letter of the short row, so
    // this word would match if the missing cell after it were compared as a 0 byte.
    m.MotsEnCours = {std::string("F\0", 2)};
    Traitement(m, grille, 1, options, env);
    EXPECT_EQ(m.MotsNonTrouves.size(), 1u);
}

TEST_F(RechercheTest, UneGrilleTropGrandeEstRefuseeSansRienToucher)
{
    Chercher({"CHAT"});
    // A copy of the model after a good search, to show that the refusal comes before anything is
    // changed.
    const Modele avant = m;
    const std::vector<std::vector<std::string>> tropGrandes = {
        std::vector<std::string>(51, "AB"),
        {std::string(51, 'A')},
    };
    for (const auto& g : tropGrandes) {
        m.MotsEnCours = {"A"};
        try {
            Traitement(m, g, 1, options, env);
            FAIL() << "grille acceptée";
        } catch (const Erreur& e) {
            EXPECT_STREQ(e.what(), "La grille ne peut pas dépasser 50 lignes de 50 lettres.");
        }
        EXPECT_EQ(m.Lettres, avant.Lettres);
        EXPECT_EQ(m.Emplacements, avant.Emplacements);
    }
    // 50 by 50 exactly is fine.
    grille = std::vector<std::string>(50, std::string(50, 'Q'));
    // The boundary itself must pass, in both dimensions.
    Chercher({"QQ"});
    EXPECT_EQ(m.NbLignes, 50);
    EXPECT_EQ(m.NbColonnes, 50);
}

TEST(RemplirModele, DimensionsEtAnciennesCases)
{
    Modele m;
    RemplirModele(m, DecouperLignes("ABCDEFGHIJ\r\nKLMNOPQRST\r\n"));
    EXPECT_EQ(m.NbLignes, 2);
    EXPECT_EQ(m.NbColonnes, 10);
    RemplirModele(m, DecouperLignes("abc\nDEFGHIJ\n"));
    // The first row sets the width: DEFGHIJ is cut to DEF.
    EXPECT_EQ(m.NbColonnes, 3);
    EXPECT_EQ(m.Lettres[1][1], 'a');
    EXPECT_EQ(m.Lettres[2][3], 'F');
    // Cells outside the new grid keep what the larger one left.
    EXPECT_EQ(m.Lettres[1][10], 'J');
    RemplirModele(m, {""});
    EXPECT_EQ(m.NbColonnes, 0);
    // A single empty line is an empty line at the end, so no row is left.
    EXPECT_EQ(m.NbLignes, 0);
}

// One Enter too many after the last row makes no row; an empty line between
// rows stays one.
struct CasLignesVides {
    const char* nom;
    std::vector<std::string> cases;
    int lignes;
};

class LignesVidesEnFin : public ::testing::TestWithParam<CasLignesVides> {};

TEST_P(LignesVidesEnFin, NeSontPasDesRangees)
{
    Modele m;
    EXPECT_NO_THROW(RemplirModele(m, GetParam().cases));
    EXPECT_EQ(m.NbLignes, GetParam().lignes);
}

// Fifty full rows, the largest grid allowed, followed by the lines given.
std::vector<std::string> CinquanteRangees(std::vector<std::string> fin)
{
    std::vector<std::string> cases(50, std::string(50, 'A'));
    cases.insert(cases.end(), fin.begin(), fin.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cas, LignesVidesEnFin, ::testing::Values(
    CasLignesVides{"UneEnTrop", {"ABC", "DEF", ""}, 2},
    CasLignesVides{"Plusieurs", {"ABC", "DEF", "", "", ""}, 2},
    CasLignesVides{"AuMilieuResteUneRangee", {"ABC", "", "DEF"}, 3},
    CasLignesVides{"CinquanteRangeesEtUneEnTrop", CinquanteRangees({"", ""}), 50}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(LignesVidesEnFin, CinquanteEtUneRangeesRestentTropGrandes)
{
    Modele m;
    // The final empty line is dropped but the "A" before it is a 51st row. The limit applies to
    // what remains once the empty lines at the end are gone.
    EXPECT_THROW(RemplirModele(m, CinquanteRangees({"A", ""})), Erreur);
}

} // namespace
} // namespace lexivane
