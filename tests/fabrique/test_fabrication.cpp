// The maker makes sound grids of every size and level, with and without
// choosing among the words, from pools nobody tuned it for and from whole
// lists with or without a size, and refuses word sets that cannot be made
// sound with a message naming the words and saying what to change, sizes
// that work included.
#include "Preuve.h"
#include "Reserves.h"
#include "ReservesAleatoires.h"
#include "fabrique/Fabrication.h"
#include "fabrique/Majuscules.h"
#include "fabrique/Verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace lexivane {
namespace {

using test::ReserveTheme;

// Feeds Fabriquer with requests built from word pools and judges what comes back. In the two grid
// suites test::Prouver replays the program's search on the grid, word by word; refusals are judged
// by the text in Echec. ReserveTheme and ReserveAleatoire supply the pools, Melange merges themes
// and AuPlus trims that merge. Where a test sets Etapes, the search is bounded by a count of
// steps, so the outcome does not hang on the machine's speed, and a failed search quotes that
// count in its message. Words and messages are bytes of code page 1252.
std::vector<std::string> Melange()
{
    std::vector<std::string> mots;
    // A word found in two themes is kept once, at its first place, since a whole list with a
    // repeated word is refused (see MotEnDouble). The themes are walked in a fixed order, so a
    // given seed meets the same list on each run.
    for (const char* theme : {"animaux", "corps", "couleurs", "cuisine", "ecole", "espace", "fruits", "instruments",
                              "jardin", "mer", "meteo", "metiers", "sports"})
        for (const std::string& mot : ReserveTheme(theme))
            if (std::find(mots.begin(), mots.end(), mot) == mots.end())
                mots.push_back(mot);
    return mots;
}

std::vector<std::string> AuPlus(std::size_t longueur)
{
    std::vector<std::string> mots = Melange();
    // In code page 1252 a letter is one byte, so size() counts letters. The cases pass the longer
    // side of their grid, 9 for 6 by 9, because a longer word could not lie in any row, column or
    // diagonal.
    std::erase_if(mots, [&](const std::string& m) { return m.size() > longueur; });
    return mots;
}

// The words as someone types them: lower case, accents and all.
std::vector<std::string> EnMinuscules(std::vector<std::string> mots)
{
    for (std::string& mot : mots)
        for (char& octet : mot) {
            // Plain char may be signed, and 0xC9 would then be negative and miss the range test
            // below.
            const auto c = static_cast<unsigned char>(octet);
            // In these two ranges the lower-case letter lies 0x20 above the capital: 0xC9 becomes
            // 0xE9. 0xD7 is left out because it is the multiplication sign, which the same step
            // would turn into the division sign 0xF7.
            if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
                octet = char(c + 0x20);
        }
    return mots;
}

struct Cas {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores, as GoogleTest requires.
    std::string nom;
    int colonnes;
    int lignes;
    int niveau;
    bool choisir;  // false: the words of a first grid, made again all together
    std::string enigme;
    // A function and not a list: the theme files and the dictionary are read when the test body
    // calls it, not while the parameters are being built.
    std::function<std::vector<std::string>()> reserve;
    std::uint32_t graine;
};

class Fabrication : public ::testing::TestWithParam<Cas> {};

// Words, choice and seed come apart from the case because a case with choisir false calls this
// twice: first to choose from the pool, then to place the chosen words all together with another
// seed.
DemandeFabrique Demande(const Cas& cas, const std::vector<std::string>& mots, bool choisir, std::uint32_t graine)
{
    DemandeFabrique d;
    d.Colonnes = cas.colonnes;
    d.Lignes = cas.lignes;
    d.Niveau = cas.niveau;
    d.Enigme = cas.enigme;
    d.Mots = mots;
    d.Choisir = choisir;
    d.Graine = graine;
    // A bound in steps, never in time: a fault fails the case instead of hanging it.
    d.Etapes = 5'000'000;
    return d;
}

TEST_P(Fabrication, GrilleProuveeParLaRecherche)
{
    const Cas& cas = GetParam();
    const std::vector<std::string> reserve = cas.reserve();
    // ReserveAleatoire gives an empty pool when the dictionary is not installed; the case is then
    // skipped, not failed.
    if (reserve.empty())
        GTEST_SKIP() << "pas de dictionnaire " << test::Dictionnaire << " (paquet wfrench)";
    std::vector<std::string> mots = reserve;
    // A whole pool has no reason to fit the size exactly, so a first grid picks the words. They
    // are then known to fill this size with this mystery word, and the second request must place
    // every one of them.
    if (!cas.choisir) {
        const ResultatFabrique premiere = Fabriquer(Demande(cas, reserve, true, cas.graine));
        ASSERT_TRUE(premiere.Grille) << premiere.Echec;
        mots = premiere.Grille->Mots;
    }
    // The second request moves the seed, 1 becoming 101, so it does not restart from the draws
    // that made the first grid.
    const ResultatFabrique r = Fabriquer(Demande(cas, mots, cas.choisir, cas.choisir ? cas.graine : cas.graine + 100));
    // Must stop the test here: g below refers into r.Grille, which is empty after a refusal.
    ASSERT_TRUE(r.Grille) << r.Echec;
    const GrilleFaite& g = *r.Grille;

    ASSERT_EQ(g.Cases.size(), std::size_t(cas.lignes));
    for (const std::string& ligne : g.Cases) {
        EXPECT_EQ(ligne.size(), std::size_t(cas.colonnes));
        EXPECT_TRUE(std::all_of(ligne.begin(), ligne.end(), [](char c) { return EstMajuscule(static_cast<unsigned char>(c)); }))
            << ligne;
    }
    // The maker returns its words in upper case while a pool may be typed in lower case, so the
    // pool is raised before comparing.
    std::vector<std::string> majuscules;
    for (const std::string& mot : mots)
        majuscules.push_back(EnMajuscules(mot));
    for (const std::string& mot : g.Mots)
        EXPECT_NE(std::find(majuscules.begin(), majuscules.end(), mot), majuscules.end()) << mot;
    // Without choice, being in the pool is not enough. Comparing sorted copies catches a missing,
    // added or repeated word while leaving the maker free to order its list.
    if (!cas.choisir) {
        std::vector<std::string> attendus = majuscules;
        std::vector<std::string> ranges = g.Mots;
        std::sort(attendus.begin(), attendus.end());
        std::sort(ranges.begin(), ranges.end());
        EXPECT_EQ(ranges, attendus);
    }

    const test::Preuve preuve = test::Prouver(g.Cases, g.Mots, cas.niveau);
    EXPECT_TRUE(preuve.Defauts.empty()) << ::testing::PrintToString(preuve.Defauts);
    // The letters no word covers, as the search itself captions them, must spell the mystery word:
    // for OUI, "Lettres restantes : OUI.". The caption is compared with what LettresEnigme makes
    // of the mystery word, g.Enigme below with its plain upper-case form, which matters for "basse
    // cour".
    EXPECT_EQ(preuve.Reste, "Lettres restantes : " + LettresEnigme(EnMajuscules(cas.enigme)) + ".");
    EXPECT_EQ(g.Enigme, EnMajuscules(cas.enigme));
    // The program's own checker must agree with the proof above.
    EXPECT_TRUE(VerifierGrille(g.Cases, g.Mots, g.Enigme).Defauts.empty());
}

// The first argument of ReserveAleatoire is the number of cells and must follow the size: 10 by 14
// gives 140. With the factor 2.0 words are drawn until they total at least 280 letters; the thin
// pool for 10 by 10, at 1.2, stops at 120 or just above, which leaves the maker far less choice.
INSTANTIATE_TEST_SUITE_P(
    Cas, Fabrication,
    ::testing::Values(
        Cas{"Carre5x5Niveau3", 5, 5, 3, true, "OUI", [] { return AuPlus(5); }, 1},
        Cas{"Carre5x5Niveau1", 5, 5, 1, true, "NON", [] { return AuPlus(5); }, 1},
        Cas{"Rect6x9Niveau2", 6, 9, 2, true, "ETE", [] { return AuPlus(9); }, 1},
        Cas{"Carre10x10Niveau1EnigmeAEspace", 10, 10, 1, true, "basse cour", Melange, 3},
        Cas{"Rect20x12Niveau2", 20, 12, 2, true, "VACANCES", Melange, 1},
        Cas{"Carre15x15MinusculesAccentuees", 15, 15, 3, true, "g\xE9ographie", [] { return EnMinuscules(ReserveTheme("pays")); }, 1},
        Cas{"Rect30x20Niveau3", 30, 20, 3, true, "TOURDEFRANCE", [] { return ReserveTheme("france"); }, 1},
        Cas{"Carre12x12ListeEntiereNiveau1", 12, 12, 1, false, "LETTRES", Melange, 1},
        // Pools of dictionary words, their letters twice the cells, and thin ones.
        Cas{"Dico10x10Niveau3", 10, 10, 3, true, "MYSTERE", [] { return test::ReserveAleatoire(100, 2.0, 1); }, 1},
        Cas{"Dico12x12Niveau2", 12, 12, 2, true, "CHERCHEZ", [] { return test::ReserveAleatoire(144, 2.0, 2); }, 1},
        Cas{"Dico10x14Niveau1", 10, 14, 1, true, "ENIGME", [] { return test::ReserveAleatoire(140, 2.0, 3); }, 1},
        Cas{"Dico12x18Niveau3", 12, 18, 3, true, "DICTIONNAIRE", [] { return test::ReserveAleatoire(216, 2.0, 4); }, 1},
        Cas{"Dico20x20Niveau3", 20, 20, 3, true, "VOCABULAIRE", [] { return test::ReserveAleatoire(400, 2.0, 5); }, 1},
        Cas{"DicoMaigre10x10Niveau3", 10, 10, 3, true, "MOTS", [] { return test::ReserveAleatoire(100, 1.2, 6); }, 1},
        Cas{"DicoMaigre12x12Niveau2", 12, 12, 2, true, "LETTRES", [] { return test::ReserveAleatoire(144, 1.2, 7); }, 1}),
    [](const auto& info) { return info.param.nom; });

TEST(FabricationGraine, LaMemeGraineRefaitLaMemeGrille)
{
    DemandeFabrique d;
    d.Colonnes = 12;
    d.Lignes = 9;
    d.Enigme = "SOLEIL";
    d.Mots = Melange();
    d.Choisir = true;
    d.Graine = 42;
    d.Etapes = 5'000'000;
    // Both calls get the same request, so a difference could only come from something outside it.
    const ResultatFabrique a = Fabriquer(d);
    const ResultatFabrique b = Fabriquer(d);
    ASSERT_TRUE(a.Grille && b.Grille);
    EXPECT_EQ(a.Grille->Cases, b.Grille->Cases);
    EXPECT_EQ(a.Grille->Mots, b.Grille->Mots);
    // Without this second seed the test would also pass for a maker that ignored Graine.
    d.Graine = 4242;
    const ResultatFabrique c = Fabriquer(d);
    ASSERT_TRUE(c.Grille);
    EXPECT_NE(c.Grille->Cases, a.Grille->Cases);
}

// A teacher's whole list, placed all together, with the size given or chosen
// by the maker: the smallest rectangle it fills, sides differing by at most
// half, which is said.
struct ListeEntiere {
    std::string nom;
    // Name of the theme file without its extension, as ReserveTheme takes it.
    std::string theme;
    int colonnes;  // 0: the maker chooses
    // 0 along with colonnes; the test looks at colonnes alone to tell a chosen size from a given
    // one.
    int lignes;
    int niveau;
    std::string enigme;
};

class FabricationListeEntiere : public ::testing::TestWithParam<ListeEntiere> {};

TEST_P(FabricationListeEntiere, TousLesMotsPlacesEtProuves)
{
    const ListeEntiere& cas = GetParam();
    // Choisir keeps its default: the comparison of the sorted lists below requires the whole list
    // to be placed.
    DemandeFabrique d;
    d.Colonnes = cas.colonnes;
    d.Lignes = cas.lignes;
    d.Niveau = cas.niveau;
    d.Enigme = cas.enigme;
    d.Mots = ReserveTheme(cas.theme);
    // A size given gets a bound; one to choose, the steps the maker gives each size it tries.
    if (cas.colonnes != 0)
        d.Etapes = 2'000'000;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_TRUE(r.Grille) << r.Echec;
    const GrilleFaite& g = *r.Grille;
    const int colonnes = int(g.Cases.front().size());
    const int lignes = int(g.Cases.size());
    EXPECT_EQ(g.TailleChoisie, cas.colonnes == 0);
    // The gap between the sides may reach half the shorter one: 10 by 15 passes (2 * 5 <= 10), 10
    // by 16 does not (12 > 10). For a given size both sides are packed into one number, 13 by 15
    // being 1315, so a failure shows them together; sides stop at 50, so two sizes never share a
    // number.
    if (cas.colonnes == 0)
        EXPECT_LE(2 * std::abs(colonnes - lignes), std::min(colonnes, lignes)) << colonnes << "x" << lignes;
    else
        EXPECT_EQ(colonnes * 100 + lignes, cas.colonnes * 100 + cas.lignes);
    std::vector<std::string> attendus;
    for (const std::string& mot : d.Mots)
        attendus.push_back(EnMajuscules(mot));
    std::vector<std::string> ranges = g.Mots;
    std::sort(attendus.begin(), attendus.end());
    std::sort(ranges.begin(), ranges.end());
    EXPECT_EQ(ranges, attendus);
    const test::Preuve preuve = test::Prouver(g.Cases, g.Mots, cas.niveau);
    EXPECT_TRUE(preuve.Defauts.empty()) << ::testing::PrintToString(preuve.Defauts);
    EXPECT_EQ(preuve.Reste, "Lettres restantes : " + LettresEnigme(EnMajuscules(cas.enigme)) + ".");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FabricationListeEntiere,
    ::testing::Values(ListeEntiere{"FruitsTailleChoisieNiveau1", "fruits", 0, 0, 1, "VERGER"},
                      ListeEntiere{"FruitsEn13x15", "fruits", 13, 15, 3, "COMPOTE"},
                      ListeEntiere{"EcoleEn18x14", "ecole", 18, 14, 2, "RENTREE"}),
    [](const auto& info) { return info.param.nom; });

struct Refus {
    std::string nom;
    int colonnes;
    int lignes;
    std::string enigme;
    std::vector<std::string> mots;
    bool choisir;
    // Compared whole, byte for byte. A literal is cut after \xE9 when the next letter is also a
    // hexadecimal digit, as in "r\xE9" "duisez": a hexadecimal escape takes in as many digits as
    // follow, so the d would become part of it.
    std::string message;  // code page 1252
};

class FabricationRefusee : public ::testing::TestWithParam<Refus> {};

TEST_P(FabricationRefusee, MessageQuiDitQuoiChanger)
{
    const Refus& cas = GetParam();
    DemandeFabrique d;
    d.Colonnes = cas.colonnes;
    d.Lignes = cas.lignes;
    d.Enigme = cas.enigme;
    d.Mots = cas.mots;
    d.Choisir = cas.choisir;
    // Small on purpose: these requests are to be refused for what they contain, so a case that
    // reached the search would still end soon.
    d.Etapes = 5000;
    const ResultatFabrique r = Fabriquer(d);
    EXPECT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, cas.message);
}

// The figures in the messages follow from the requests. CHIEN, LAPIN and cheval have 5 + 5 + 6 =
// 16 letters, against 100 - 4 = 96 cells to cover. MILE reads backwards in the first four letters
// of ELIME. Five words meet 3 * 3 - 5 = 4 cells outside the mystery word. With choisir true, words
// that are too long, too short or empty are not named; the refusal says that none fits.
INSTANTIATE_TEST_SUITE_P(
    Cas, FabricationRefusee,
    ::testing::Values(
        Refus{"TropPeuDeLettres", 10, 10, "CHAT", {"CHIEN", "LAPIN", "cheval"}, false,
              "Trop peu de lettres : les mots en ont 16 en tout, il en faut au moins 96 pour couvrir les 100 cases "
              "moins les 4 de l'\xE9nigme : ajoutez des mots, r\xE9" "duisez la grille ou allongez l'\xE9nigme."},
        Refus{"UnMotDansUnAutre", 8, 8, "SOLEIL", {"PARASOL", "SOL", "PLAGE", "ELIME", "MILE"}, false,
              "Ces mots se lisent l'un dans l'autre, \xE0 l'endroit ou \xE0 l'envers, et le plus court serait trouv\xE9 "
              "deux fois : SOL dans PARASOL, MILE dans ELIME : retirez l'un de chaque paire."},
        Refus{"EnigmePlusLongueQueLaGrille", 3, 3, "ANTICONSTITUTIONNEL", {"ANE", "NOM"}, false,
              "L'\xE9nigme a 19 lettres et la grille de 3 colonnes et 3 lignes n'a que 9 cases, mots compris : "
              "agrandissez la grille ou raccourcissez l'\xE9nigme."},
        Refus{"MotTropLong", 5, 6, "VU", {"ABRICOTIER", "POMME", "kiwi"}, false,
              "Mots trop longs pour une grille de 5 colonnes et 6 lignes : ABRICOTIER : agrandissez la grille ou "
              "retirez-les."},
        Refus{"MotEnDouble", 6, 6, "VU", {"POMME", "pomme", "KIWI"}, false,
              "Mots en double dans la liste : POMME : gardez-en un de chaque."},
        Refus{"SignesQuiNeSontPasDesLettres", 6, 6, "VU",
              {"lave-linge", "C'EST", "ABC1", "POMME DE TERRE", "aujourd\x92hui", "KIWI", "2024"}, true,
              "Une grille n'a que des lettres, sans espace, tiret, apostrophe ni chiffre : LAVE-LINGE : \xE9" "crivez "
              "LAVELINGE ; C'EST : \xE9" "crivez CEST ; ABC1 : \xE9" "crivez ABC ; POMME DE TERRE : \xE9" "crivez "
              "POMMEDETERRE ; AUJOURD\x92HUI : \xE9" "crivez AUJOURDHUI ; 2024 : retirez-le."},
        Refus{"EnigmeAvecUnTiret", 6, 6, "porte-cl\xE9", {"POMME"}, false,
              "L'\xE9nigme n'a que des lettres et des espaces : \xE9" "crivez PORTECL\xC9 au lieu de PORTE-CL\xC9."},
        Refus{"MotDUneLettre", 6, 6, "VU", {"POMME", "A"}, false, "Mots trop courts (deux lettres au moins) : A."},
        Refus{"TropDeMots", 3, 3, "ABCDE", {"OR", "AS", "IF", "EU", "OS"}, false,
              "Trop de mots : chacun prend au moins une case \xE0 lui, et la grille n'en a que 4 hors \xE9nigme pour 5 "
              "mots : retirez des mots ou agrandissez la grille."},
        Refus{"ChoixSansMotQuiTienne", 4, 4, "AB", {"ABRICOTIER", "A", ""}, true,
              "Aucun mot de la liste ne tient dans une grille de 4 colonnes et 4 lignes."},
        Refus{"ChoixSansTaille", 0, 0, "AB", {"POMME"}, true,
              "Pour choisir parmi les mots, donnez le nombre de colonnes et de lignes de la grille."},
        Refus{"EnigmeVide", 6, 6, "   ", {"POMME"}, false, "L'\xE9nigme est vide : donnez-lui au moins une lettre."},
        Refus{"TailleHorsLimites", 51, 10, "VU", {"POMME"}, false,
              "Une grille a de 1 \xE0 50 colonnes et de 1 \xE0 50 lignes."}),
    [](const auto& info) { return info.param.nom; });

// A size that fails gets the sizes around it that were made, each of them
// made again here; and what a lower level or a shorter mystery word would do.
TEST(FabricationRefusee, TailleQuiEchoueNommeLesTaillesQuiSeFont)
{
    DemandeFabrique d;
    d.Colonnes = 14;
    d.Lignes = 14;
    d.Enigme = "VERGER";
    d.Mots = ReserveTheme("fruits");
    // Part of the expected result as well as a bound: the message quotes it, and another budget
    // could let 14 by 14 succeed.
    d.Etapes = 5000;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, "Aucune grille de 14 colonnes et 14 lignes trouv\xE9" "e en 5000 \xE9tapes de recherche. R\xE9" "duisez "
                       "la grille : cette taille se fait : 14 colonnes et 13 lignes. Au niveau 2, cette taille se fait. "
                       "Une \xE9nigme plus courte n'y suffit pas.");
    // The two offers made in the message, a smaller grid at level 3 and the same grid at level 2.
    // Only size and level change in d, so each must come out with the same words, seed and 5000
    // steps.
    for (const auto& [colonnes, lignes, niveau] : {std::tuple{14, 13, 3}, std::tuple{14, 14, 2}}) {
        d.Colonnes = colonnes;
        d.Lignes = lignes;
        d.Niveau = niveau;
        const ResultatFabrique faite = Fabriquer(d);
        ASSERT_TRUE(faite.Grille) << faite.Echec;
        EXPECT_TRUE(VerifierGrille(faite.Grille->Cases, faite.Grille->Mots, faite.Grille->Enigme).Defauts.empty());
    }
}

// No size around the one asked works: the message names the smallest that
// does, found as the maker finds a size of its own.
TEST(FabricationRefusee, TailleLointaineNommeLaPlusPetiteQuiSeFait)
{
    DemandeFabrique d;
    d.Colonnes = 11;
    d.Lignes = 11;
    d.Enigme = "VERGER";
    d.Mots = ReserveTheme("fruits");
    d.Etapes = 5000;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, "Aucune grille de 11 colonnes et 11 lignes trouv\xE9" "e en 5000 \xE9tapes de recherche. Aucune taille "
                       "voisine ne se fait ; la plus petite qui se fait a 14 colonnes et 13 lignes : agrandissez la "
                       "grille. Un niveau plus bas n'y suffit pas. Une \xE9nigme plus courte n'y suffit pas.");
    // The size named must really be made, with the rest of the request untouched.
    d.Colonnes = 14;
    d.Lignes = 13;
    const ResultatFabrique faite = Fabriquer(d);
    ASSERT_TRUE(faite.Grille) << faite.Echec;
    EXPECT_TRUE(VerifierGrille(faite.Grille->Cases, faite.Grille->Mots, faite.Grille->Enigme).Defauts.empty());
}

// Four words that share no letter cannot cross: no size around works either.
TEST(FabricationRefusee, ListeQuiNeRemplitAucuneTaille)
{
    // The 16 letters are enough for the 16 - 3 = 13 cells to cover, so the request passes the
    // letter count and reaches the search. With no letter in common the words fill 16 separate
    // cells, and ZUT needs 3 more: only a grid of exactly 19 cells could do, and 19 is prime,
    // which leaves a single row or column, far from 4 by 4.
    DemandeFabrique d;
    d.Colonnes = 4;
    d.Lignes = 4;
    d.Enigme = "ZUT";
    d.Mots = {"ABCD", "EFGH", "IJKL", "MNOP"};
    d.Etapes = 5000;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, "Aucune grille de 4 colonnes et 4 lignes trouv\xE9" "e en 5000 \xE9tapes de recherche. Aucune taille "
                       "voisine ne se fait non plus. Un niveau plus bas n'y suffit pas. Une \xE9nigme plus courte n'y "
                       "suffit pas.");
}

// The false message of old, that the words cannot cover the grid, never comes
// where a grid exists: a request stopped early says how long it searched.
TEST(FabricationRefusee, DemandeArreteeDitCeQuElleACherche)
{
    DemandeFabrique d;
    d.Colonnes = 20;
    d.Lignes = 20;
    d.Enigme = "VOCABULAIRE";
    // The same draw as the case Dico20x20Niveau3, there made at level 3 with five million steps.
    d.Mots = test::ReserveAleatoire(400, 2.0, 5);
    if (d.Mots.empty())
        GTEST_SKIP() << "pas de dictionnaire " << test::Dictionnaire << " (paquet wfrench)";
    d.Choisir = true;
    d.Etapes = 10;
    d.Niveau = 1;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    // Only the opening is fixed; the advice that follows is left free.
    EXPECT_TRUE(r.Echec.starts_with("Aucune grille de 20 colonnes et 20 lignes trouv\xE9" "e en 10 \xE9tapes de recherche."))
        << r.Echec;
    EXPECT_EQ(r.Echec.find("couvrent pas"), std::string::npos) << r.Echec;
}

// The window's form cancels through the progress hook.
TEST(FabricationRefusee, AnnuleeParLeSuivi)
{
    DemandeFabrique d;
    d.Colonnes = 12;
    d.Lignes = 12;
    d.Enigme = "SOLEIL";
    d.Mots = Melange();
    d.Choisir = true;
    int appels = 0;
    // Returning false cancels. The first call makes appels 1, and 1 < 1 is false, so the search is
    // stopped at its first report.
    d.Suivi = [&](const Avancement& a) {
        // Columns and rows in one number: 12 * 100 + 12.
        EXPECT_EQ(a.Colonnes * 100 + a.Lignes, 1212);
        return ++appels < 1;
    };
    const ResultatFabrique r = Fabriquer(d);
    EXPECT_FALSE(r.Grille);
    // Annule tells a cancelled request from a refused one; both leave Grille empty and a text in
    // Echec.
    EXPECT_TRUE(r.Annule);
    EXPECT_EQ(r.Echec, "Fabrication annul\xE9" "e.");
}

} // namespace
} // namespace lexivane
