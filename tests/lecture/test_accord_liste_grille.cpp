// The list and the grid mending each other: a doubtful cell takes the
// list's letter when the list is the better witness; a sure cell, a cell
// another list word confirms, a badly read word or a short word fitting by
// chance leave the grid as read.
#include "Ecarts.h"
#include "lecture/AccordListeGrille.h"
#include "platform/core/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lexivane {
namespace {

struct Doute {
    int ligne, colonne;
    const char* suivante;  // UTF-8, one letter
    float confiance;
};

struct Lu {
    const char* texte;  // UTF-8
    float confiance;
    const char* secondes = "";  // UTF-8, each letter's next best for the engine, "-" for none
};

struct CasAccord {
    const char* nom;
    std::vector<const char*> rangees;  // UTF-8; every cell sure but the doubts
    std::vector<Doute> doutes;
    std::vector<Lu> lus;
    std::vector<const char*> rangeesAttendues;
    std::vector<const char*> motsAttendus;
};

std::vector<std::string> Cp1252(const std::vector<const char*>& textes)
{
    std::vector<std::string> octets;
    for (const char* texte : textes)
        octets.push_back(Utf8VersCp1252(texte));
    return octets;
}

GrilleLue Grille(const CasAccord& cas)
{
    GrilleLue grille;
    grille.rangees = Cp1252(cas.rangees);
    grille.lignes = int(grille.rangees.size());
    grille.colonnes = int(grille.rangees[0].size());
    for (const std::string& rangee : grille.rangees)
        for (const char lettre : rangee)
            grille.cases.push_back({lettre, '?', 1.0f});
    for (const Doute& doute : cas.doutes) {
        CaseLue& lecture = grille.cases[size_t(doute.ligne * grille.colonnes + doute.colonne)];
        lecture.suivante = Utf8VersCp1252(doute.suivante)[0];
        lecture.confiance = doute.confiance;
    }
    return grille;
}

std::vector<MotLu> Lus(const CasAccord& cas)
{
    std::vector<MotLu> lus;
    for (const Lu& lu : cas.lus) {
        const std::string texte = Utf8VersCp1252(lu.texte);
        std::string secondes = Utf8VersCp1252(lu.secondes);
        std::replace(secondes.begin(), secondes.end(), '-', '\0');
        secondes.resize(texte.size(), '\0');
        lus.push_back({texte, lu.confiance, std::vector<float>(texte.size(), lu.confiance), secondes});
    }
    return lus;
}

class AccordListeGrille : public ::testing::TestWithParam<CasAccord> {};

TEST_P(AccordListeGrille, LaListeEtLaGrilleSeCorrigent)
{
    const CasAccord& cas = GetParam();
    GrilleLue grille = Grille(cas);
    const std::vector<std::string> mots = AccorderListeEtGrille(Lus(cas), grille);
    const std::vector<std::string> attendues = Cp1252(cas.rangeesAttendues);
    EXPECT_EQ(grille.rangees, attendues) << essai::CasesFausses(grille.rangees, attendues);
    for (size_t k = 0; k < grille.cases.size(); ++k)
        EXPECT_EQ(grille.cases[k].lettre, grille.rangees[k / size_t(grille.colonnes)][k % size_t(grille.colonnes)]) << k;
    EXPECT_EQ(mots, Cp1252(cas.motsAttendus)) << essai::MotsFaux(mots, Cp1252(cas.motsAttendus));
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, AccordListeGrille,
    ::testing::Values(
        // The models were torn between I and T; the list reads T.
        CasAccord{"LaSuivanteDuDouteLEmporte",
                  {"CIIRON", "XXXXXX", "XXXXXX"}, {{0, 2, "T", 0.3f}}, {{"CITRON", 97}},
                  {"CITRON", "XXXXXX", "XXXXXX"}, {"CITRON"}},
        CasAccord{"UneCaseSureResisteAUnMotMalLu",
                  {"CITRON", "XXXXXX", "XXXXXX"}, {{0, 2, "I", 0.95f}}, {{"CIIRON", 97}},
                  {"CITRON", "XXXXXX", "XXXXXX"}, {"CITRON"}},
        CasAccord{"UnMotLuSansAssuranceNeCorrigePas",
                  {"CIIRON", "XXXXXX", "XXXXXX"}, {{0, 2, "T", 0.3f}}, {{"CITRON", 40}},
                  {"CIIRON", "XXXXXX", "XXXXXX"}, {"CIIRON"}},
        // An accent the models did not see: the list saw it.
        CasAccord{"UnAccentPerduDansLaGrille",
                  {"FLUTE", "XXXXX", "XXXXX"}, {{0, 2, "H", 0.7f}}, {{"FLÛTE", 97}},
                  {"FLÛTE", "XXXXX", "XXXXX"}, {"FLÛTE"}},
        // The engine drops accents on small print: the grid keeps its own.
        CasAccord{"UnAccentOublieParLaListe",
                  {"MAÏSX", "XXXXX", "XXXXX"}, {{0, 2, "Î", 0.2f}}, {{"MAIS", 97}},
                  {"MAÏSX", "XXXXX", "XXXXX"}, {"MAÏS"}},
        // An accent the models half saw where none is printed.
        CasAccord{"UnAccentDouteuxDansLaGrille",
                  {"LAITÛE", "XXXXXX", "XXXXXX"}, {{0, 4, "U", 0.02f}}, {{"LAITUE", 97}},
                  {"LAITUE", "XXXXXX", "XXXXXX"}, {"LAITUE"}},
        CasAccord{"UnAccentPourUnAutre",
                  {"HÊRISSON", "XXXXXXXX"}, {{0, 1, "É", 0.2f}}, {{"HÉRISSON", 95}},
                  {"HÉRISSON", "XXXXXXXX"}, {"HÉRISSON"}},
        // A title word fitting by chance, the cell's next best not its letter.
        CasAccord{"UnMotCourtParHasard",
                  {"MOISX", "XXXXX", "XXXXX"}, {{0, 2, "L", 0.3f}}, {{"MOTS", 97}},
                  {"MOISX", "XXXXX", "XXXXX"}, {"MOIS"}},
        // IDÉE, read as the grid holds it, vouches for its I.
        CasAccord{"UneCaseConfirmeeParUnAutreMot",
                  {"CIIRON", "XXDXXX", "XXÉXXX", "XXEXXX"}, {{0, 2, "T", 0.3f}}, {{"CITRON", 97}, {"IDÉE", 97}},
                  {"CIIRON", "XXDXXX", "XXÉXXX", "XXEXXX"}, {"CIIRON", "IDÉE"}},
        // Two places the list could mend: neither is.
        CasAccord{"DeuxPlacesPossibles",
                  {"CIIRON", "XXXXXX", "CIIRON"}, {{0, 2, "T", 0.3f}, {2, 2, "T", 0.3f}}, {{"CITRON", 97}},
                  {"CIIRON", "XXXXXX", "CIIRON"}, {"CIIRON"}},
        // A short word fits two doubtful places: the far likelier one.
        CasAccord{"LaPlaceLaPlusVraisemblable",
                  {"BLEXX", "XXXXX", "BLÊXX"}, {{0, 2, "C", 0.7f}, {2, 2, "É", 0.2f}}, {{"BLÉ", 97}},
                  {"BLEXX", "XXXXX", "BLÉXX"}, {"BLÉ"}},
        // The engine read a Q as an A, but had Q next, as the models had.
        CasAccord{"LesDeuxSecondsSAccordent",
                  {"COOXX", "XXXXX"}, {{0, 2, "Q", 0.3f}}, {{"COA", 50, "--Q"}},
                  {"COQXX", "XXXXX"}, {"COQ"}},
        // COL and COQ fit as well: the engine's next best tells them apart.
        CasAccord{"LaSecondeDeLaListeDepartage",
                  {"COQXX", "XXXXX", "COLXX"}, {}, {{"COA", 50, "--Q"}},
                  {"COQXX", "XXXXX", "COLXX"}, {"COQ"}},
        CasAccord{"UnGlypheLuDeuxFois",
                  {"COOXX", "XXXXX"}, {{0, 2, "Q", 0.3f}}, {{"COQA", 60, "---Q"}},
                  {"COQXX", "XXXXX"}, {"COQ"}},
        CasAccord{"UnMotLongEnMendeDeux",
                  {"CHOUEIIE", "XXXXXXXX"}, {{0, 5, "T", 0.4f}, {0, 6, "T", 0.2f}}, {{"CHOUETTE", 97}},
                  {"CHOUETTE", "XXXXXXXX"}, {"CHOUETTE"}},
        CasAccord{"LesLettresQueLeMoteurConfond",
                  {"LIÈVRE", "BŒUFXX", "ŒILXXX"}, {}, {{"UÈVRE", 97}, {"BCEUF", 97}, {"CŒIL", 97}},
                  {"LIÈVRE", "BŒUFXX", "ŒILXXX"}, {"LIÈVRE", "BŒUF", "ŒIL"}},
        CasAccord{"UnTitreHorsDeLaGrille",
                  {"CITRON", "XXXXXX", "XXXXXX"}, {}, {{"MOTS", 97}, {"MÊLÉS", 97}, {"CITRON", 97}},
                  {"CITRON", "XXXXXX", "XXXXXX"}, {"CITRON"}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(AccordListeGrille, UneCaseRepriseEstSureEtGardeSaLecture)
{
    const CasAccord cas{"", {"CIIRON", "XXXXXX"}, {{0, 2, "T", 0.3f}}, {{"CITRON", 97}}, {}, {}};
    GrilleLue grille = Grille(cas);
    AccorderListeEtGrille(Lus(cas), grille);
    const CaseLue& reprise = grille.cases[2];
    EXPECT_EQ(reprise.lettre, 'T');
    EXPECT_EQ(reprise.suivante, 'I');
    EXPECT_GE(reprise.confiance, 0.5f);
}

// A long word the grid holds as read at one place vouches for its cells;
// a short one, one found twice, or one the grid holds but for a cell
// vouches for none, so the import form still marks them.
struct CasAssurance {
    const char* nom;
    std::vector<const char*> rangees;
    std::vector<Doute> doutes;
    std::vector<Lu> lus;
    std::vector<bool> assurees;  // one per doubt: raised to sure
};

class AssuranceDesCases : public ::testing::TestWithParam<CasAssurance> {};

TEST_P(AssuranceDesCases, UnLongMotLuALIdentiqueAssureSesCases)
{
    const CasAssurance& cas = GetParam();
    const CasAccord accord{"", cas.rangees, cas.doutes, cas.lus, {}, {}};
    GrilleLue grille = Grille(accord);
    AccorderListeEtGrille(Lus(accord), grille);
    for (size_t d = 0; d < cas.doutes.size(); ++d) {
        const Doute& doute = cas.doutes[d];
        const CaseLue& lecture = grille.cases[size_t(doute.ligne * grille.colonnes + doute.colonne)];
        if (cas.assurees[d])
            EXPECT_GE(lecture.confiance, 0.5f) << doute.ligne << "," << doute.colonne;
        else
            EXPECT_EQ(lecture.confiance, doute.confiance) << doute.ligne << "," << doute.colonne;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lecture, AssuranceDesCases,
    ::testing::Values(
        CasAssurance{"UnMotLongUneFois",
                     {"CITRON", "XXXXXX", "XXXXXX"}, {{0, 1, "L", 0.3f}, {0, 5, "Q", 0.2f}, {1, 1, "Y", 0.3f}},
                     {{"CITRON", 60}}, {true, true, false}},
        CasAssurance{"UnMotCourt",
                     {"MOISX", "XXXXX", "XXXXX"}, {{0, 1, "Q", 0.3f}}, {{"MOIS", 97}}, {false}},
        CasAssurance{"UnMotDeuxFois",
                     {"CITRON", "XXXXXX", "NORTIC"}, {{0, 1, "L", 0.3f}, {2, 4, "L", 0.3f}}, {{"CITRON", 97}},
                     {false, false}},
        // Read the same both ways, it is still at one place.
        CasAssurance{"UnPalindrome",
                     {"RADAR", "XXXXX", "XXXXX"}, {{0, 2, "B", 0.3f}}, {{"RADAR", 97}}, {true}},
        // The list reads T where the models read I, their next best L: the
        // cell is neither mended nor vouched for, nor are the others.
        CasAssurance{"UneCaseQuiDiffere",
                     {"CIIRON", "XXXXXX", "XXXXXX"}, {{0, 2, "L", 0.3f}, {0, 4, "Q", 0.3f}}, {{"CITRON", 97}},
                     {false, false}},
        // The list read the ligature as two letters: the word still vouches.
        CasAssurance{"UneLigatureLueEnDeux",
                     {"CŒURS", "XXXXX", "XXXXX"}, {{0, 1, "E", 0.3f}}, {{"COEURS", 97}}, {true}}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// What tells a list from a paragraph: words held as read, either way, a
// long one with a letter misread; not a short one a letter off, nor two
// letters that fit anywhere.
TEST(AccordListeGrille, CompteLesMotsQueLaGrilleTient)
{
    const CasAccord cas{"",
                        {"CITRON", "XPOMME", "XXXXXX"},
                        {},
                        {{"CITRON", 97}, {"EMMOP", 97}, {"CITRAN", 97}, {"POMA", 97}, {"XX", 97}, {"LES", 97}},
                        {},
                        {}};
    EXPECT_EQ(MotsTenusParLaGrille(Lus(cas), Grille(cas)), 3);
}

} // namespace
} // namespace lexivane
