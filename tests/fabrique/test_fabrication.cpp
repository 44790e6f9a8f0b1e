// The maker makes sound grids of every size and level, with and without
// choosing among the words, and refuses word sets that cannot be made sound
// with a message naming the words and saying what to change.
#include "Preuve.h"
#include "Reserves.h"
#include "fabrique/Fabrication.h"
#include "fabrique/Majuscules.h"
#include "fabrique/Verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace lexivane {
namespace {

using test::ReserveTheme;

std::vector<std::string> Melange()
{
    std::vector<std::string> mots;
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
    std::erase_if(mots, [&](const std::string& m) { return m.size() > longueur; });
    return mots;
}

// The words as someone types them: lower case, accents and all.
std::vector<std::string> EnMinuscules(std::vector<std::string> mots)
{
    for (std::string& mot : mots)
        for (char& octet : mot) {
            const auto c = static_cast<unsigned char>(octet);
            if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
                octet = char(c + 0x20);
        }
    return mots;
}

struct Cas {
    std::string nom;
    int colonnes;
    int lignes;
    int niveau;
    bool choisir;  // false: the words of a first grid, made again all together
    std::string enigme;
    std::function<std::vector<std::string>()> reserve;
    std::uint32_t graine;
};

class Fabrication : public ::testing::TestWithParam<Cas> {};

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
    return d;
}

TEST_P(Fabrication, GrilleProuveeParLaRecherche)
{
    const Cas& cas = GetParam();
    const std::vector<std::string> reserve = cas.reserve();
    std::vector<std::string> mots = reserve;
    if (!cas.choisir) {
        const ResultatFabrique premiere = Fabriquer(Demande(cas, reserve, true, cas.graine));
        ASSERT_TRUE(premiere.Grille) << premiere.Echec;
        mots = premiere.Grille->Mots;
    }
    const ResultatFabrique r = Fabriquer(Demande(cas, mots, cas.choisir, cas.choisir ? cas.graine : cas.graine + 100));
    ASSERT_TRUE(r.Grille) << r.Echec;
    const GrilleFaite& g = *r.Grille;

    ASSERT_EQ(g.Cases.size(), std::size_t(cas.lignes));
    for (const std::string& ligne : g.Cases) {
        EXPECT_EQ(ligne.size(), std::size_t(cas.colonnes));
        EXPECT_TRUE(std::all_of(ligne.begin(), ligne.end(), [](char c) { return EstMajuscule(static_cast<unsigned char>(c)); }))
            << ligne;
    }
    std::vector<std::string> majuscules;
    for (const std::string& mot : mots)
        majuscules.push_back(EnMajuscules(mot));
    for (const std::string& mot : g.Mots)
        EXPECT_NE(std::find(majuscules.begin(), majuscules.end(), mot), majuscules.end()) << mot;
    if (!cas.choisir) {
        std::vector<std::string> attendus = majuscules;
        std::vector<std::string> ranges = g.Mots;
        std::sort(attendus.begin(), attendus.end());
        std::sort(ranges.begin(), ranges.end());
        EXPECT_EQ(ranges, attendus);
    }

    const test::Preuve preuve = test::Prouver(g.Cases, g.Mots, cas.niveau);
    EXPECT_TRUE(preuve.Defauts.empty()) << ::testing::PrintToString(preuve.Defauts);
    EXPECT_EQ(preuve.Reste, "Lettres restantes : " + LettresEnigme(EnMajuscules(cas.enigme)) + ".");
    EXPECT_EQ(g.Enigme, EnMajuscules(cas.enigme));
    EXPECT_TRUE(VerifierGrille(g.Cases, g.Mots, g.Enigme).Defauts.empty());
}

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
        Cas{"Carre50x50Niveau3", 50, 50, 3, true, "douce france", [] { return ReserveTheme("france"); }, 7},
        Cas{"Carre12x12ListeEntiereNiveau1", 12, 12, 1, false, "LETTRES", Melange, 1}),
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
    const ResultatFabrique a = Fabriquer(d);
    const ResultatFabrique b = Fabriquer(d);
    ASSERT_TRUE(a.Grille && b.Grille);
    EXPECT_EQ(a.Grille->Cases, b.Grille->Cases);
    EXPECT_EQ(a.Grille->Mots, b.Grille->Mots);
    d.Graine = 4242;
    const ResultatFabrique c = Fabriquer(d);
    ASSERT_TRUE(c.Grille);
    EXPECT_NE(c.Grille->Cases, a.Grille->Cases);
}

struct Refus {
    std::string nom;
    int colonnes;
    int lignes;
    std::string enigme;
    std::vector<std::string> mots;
    bool choisir;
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
    d.Essais = 1;
    d.Budget = 2000;
    const ResultatFabrique r = Fabriquer(d);
    EXPECT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, cas.message);
}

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
        Refus{"MotAvecEspace", 6, 6, "VU", {"POMME DE TERRE", "KIWI"}, false,
              "Un mot par ligne, sans espace : POMME DE TERRE."},
        Refus{"MotDUneLettre", 6, 6, "VU", {"POMME", "A"}, false, "Mots trop courts (deux lettres au moins) : A."},
        Refus{"TropDeMots", 3, 3, "ABCDE", {"OR", "AS", "IF", "EU", "OS"}, false,
              "Trop de mots : chacun prend au moins une case \xE0 lui, et la grille n'en a que 4 hors \xE9nigme pour 5 "
              "mots : retirez des mots ou agrandissez la grille."},
        Refus{"ChoixSansMotQuiTienne", 4, 4, "AB", {"ABRICOTIER", "A", ""}, true,
              "Aucun mot de la liste ne tient dans une grille de 4 colonnes et 4 lignes."},
        Refus{"EnigmeVide", 6, 6, "   ", {"POMME"}, false, "L'\xE9nigme est vide : donnez-lui au moins une lettre."},
        Refus{"TailleHorsLimites", 51, 10, "VU", {"POMME"}, false,
              "Une grille a de 1 \xE0 50 colonnes et de 1 \xE0 50 lignes."}),
    [](const auto& info) { return info.param.nom; });

// Letters enough, but no way to cover the grid exactly: the message says
// which way to go.
TEST(FabricationRefusee, ListeQuiNeRemplitPasLaGrille)
{
    DemandeFabrique d;
    d.Colonnes = 4;
    d.Lignes = 4;
    d.Enigme = "ZUT";
    d.Mots = {"ABCD", "EFGH", "IJKL", "MNOP"};
    d.Essais = 2;
    d.Budget = 500;
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    EXPECT_EQ(r.Echec, "Aucune grille trouv\xE9" "e en 2 essais : les 4 mots (16 lettres) devraient se croiser sur 3 "
                       "lettres pour couvrir exactement les 13 cases hors \xE9nigme. Changez des mots ou la taille de "
                       "la grille, ou laissez le programme choisir parmi les mots (--choisir).");
}

// A hopeless request given a time ends then, however many steps it was
// allowed, and says so.
TEST(FabricationRefusee, DemandeSansIssueArreteeAuDelai)
{
    DemandeFabrique d;
    d.Colonnes = 4;
    d.Lignes = 4;
    d.Enigme = "ZUT";
    d.Mots = {"ABCD", "EFGH", "IJKL", "MNOP"};
    d.Essais = 4;
    d.Budget = 1'000'000'000;
    d.Delai = std::chrono::seconds(1);
    const ResultatFabrique r = Fabriquer(d);
    ASSERT_FALSE(r.Grille);
    EXPECT_TRUE(r.Echec.starts_with("Aucune grille trouv\xE9" "e en 1 seconde : les 4 mots (16 lettres) devraient "))
        << r.Echec;
}

} // namespace
} // namespace lexivane
