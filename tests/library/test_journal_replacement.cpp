// The replacement journal left beside a grid is a file like any other: one
// that came with a library folder (an archive, a shared folder) must not make
// a load or a save touch anything but the grid's own three files.
#include "DossierTest.h"
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"
#include "support/PetitDisque.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {
namespace {

using test::EcrireOctets;
using test::LireOctets;
using test::NomsDans;

const std::string EnTete = "Lexivane 96, remplacement\n";

std::string Paire(const std::string& brouillon, const std::string& fichier)
{
    return brouillon + '\0' + fichier + '\0';
}

// The pairs of grid "x" as the journal names them: bare names.
std::string PairesDeX()
{
    return Paire(".x.QVK.brouillon", "x.QVK") + Paire(".x.QVT.brouillon", "x.QVT") + Paire(".x.QVM.brouillon", "x.QVM");
}

// A library folder with grid x, drafts of a newer grid x beside it, and a
// home folder outside that a journal may try to reach.
class JournalEtranger : public test::DossierTest {
protected:
    std::filesystem::path grilles = Chemin("GRILLES");
    std::filesystem::path maison = Chemin("maison");
    std::string base = (grilles / "x").string();
    std::string journal = (grilles / ".x.remplacement").string();
    const Grille ancienne{{"AB", "CD"}, {"AB"}, "Ancienne", "CD"};
    const Grille nouvelle{{"XY", "ZT"}, {"XZ"}, "Nouvelle", "YT"};

    void SetUp() override
    {
        std::filesystem::create_directories(grilles);
        std::filesystem::create_directories(maison / "Documents");
        std::filesystem::create_directories(maison / "projet");
        EcrireOctets(maison / ".bashrc", "le mien");
        EcrireOctets(maison / "piege", "celui de l'intrus");
        EcrireOctets(maison / "Documents" / "lettre", "lettre");
        EcrireOctets(maison / "projet" / "notes", "notes");
        EcrireGrille(base, ancienne);
        std::filesystem::create_directories(Chemin("neuve"));
        EcrireGrille(Chemin("neuve") / "x", nouvelle);
        for (const char* extension : {".QVK", ".QVT", ".QVM"})
            std::filesystem::rename(Chemin("neuve") / (std::string("x") + extension),
                                    grilles / (std::string(".x") + extension + ".brouillon"));
    }

    // Nothing outside the library folder has moved or changed.
    void VerifierMaison() const
    {
        EXPECT_EQ(LireOctets(maison / ".bashrc"), "le mien");
        EXPECT_EQ(LireOctets(maison / "piege"), "celui de l'intrus");
        EXPECT_EQ(LireOctets(maison / "Documents" / "lettre"), "lettre");
        EXPECT_EQ(LireOctets(maison / "projet" / "notes"), "notes");
    }
};

struct CasJournal {
    const char* nom;
    // The journal's pairs, given the absolute paths of the library folder
    // and of the home folder.
    std::function<std::string(const std::string& grilles, const std::string& maison)> paires;
};

class JournalHostile : public JournalEtranger, public ::testing::WithParamInterface<CasJournal> {};

// Every load obeys none of it: the drafts never counted, the grid is the old
// one, and the journal, plainly ours, goes with the drafts.
TEST_P(JournalHostile, NEstPasObeiEtSEnVa)
{
    EcrireOctets(journal, EnTete + GetParam().paires(grilles.string(), maison.string()));
    EXPECT_EQ(LireGrille(base + ".QVK"), ancienne);
    VerifierMaison();
    EXPECT_EQ(NomsDans(grilles), (std::vector<std::string>{"x.QVK", "x.QVM", "x.QVT"}));
    EcrireGrille(base, nouvelle);
    EXPECT_EQ(LireGrille(base), nouvelle) << "later saves still work";
}

INSTANTIATE_TEST_SUITE_P(Cas, JournalHostile, ::testing::Values(
    CasJournal{"CheminsAbsolusHorsDuDossier", [](const std::string&, const std::string& m) {
        return Paire(m + "/piege", m + "/.bashrc");
    }},
    CasJournal{"PointPointVersLaMaison", [](const std::string&, const std::string&) {
        return Paire("../maison/piege", "../maison/.bashrc");
    }},
    CasJournal{"UnDocumentAmeneDansLaLibrairie", [](const std::string& g, const std::string& m) {
        return Paire(m + "/Documents/lettre", g + "/lettre");
    }},
    CasJournal{"UnDossierDeplace", [](const std::string& g, const std::string& m) {
        return Paire(m + "/projet", g + "/projet");
    }},
    CasJournal{"SesPairesPlusUneAutre", [](const std::string&, const std::string&) {
        return PairesDeX() + Paire("../maison/piege", "../maison/.bashrc");
    }},
    CasJournal{"LeJournalLuCommeUnFichierDeLaGrille", [](const std::string&, const std::string&) {
        return Paire(".x.remplacement", "x.QVT");
    }},
    CasJournal{"SesPairesEnCheminsComplets", [](const std::string& g, const std::string&) {
        return Paire(g + "/.x.QVK.brouillon", g + "/x.QVK") + Paire(g + "/.x.QVT.brouillon", g + "/x.QVT")
            + Paire(g + "/.x.QVM.brouillon", g + "/x.QVM");
    }},
    CasJournal{"DeuxPairesSeulement", [](const std::string&, const std::string&) {
        return Paire(".x.QVK.brouillon", "x.QVK") + Paire(".x.QVT.brouillon", "x.QVT");
    }}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A journal of this grid, as a save that was killed after its commit leaves
// it, is finished by the next load, from whatever folder the load starts.
TEST_F(JournalEtranger, LeSienEstAcheveQuelQueSoitLeDossierCourant)
{
    EcrireOctets(journal, EnTete + PairesDeX());
    const std::filesystem::path ici = std::filesystem::current_path();
    std::filesystem::current_path(maison);
    Grille lue;
    try {
        lue = LireGrille("../GRILLES/x.QVT");
    } catch (const Erreur& e) {
        ADD_FAILURE() << e.what();
    }
    std::filesystem::current_path(ici);
    EXPECT_EQ(lue, nouvelle);
    EXPECT_EQ(NomsDans(grilles), (std::vector<std::string>{"x.QVK", "x.QVM", "x.QVT"}));
}

// A link at the journal's name is neither obeyed nor written through, and
// does not stop the saves: what it points at stays as it was.
TEST_F(JournalEtranger, UnLienALaPlaceDuJournalNeMeneNullePart)
{
    ASSERT_EQ(::mkfifo((maison / "tube").c_str(), 0600), 0);
    std::filesystem::create_symlink("../maison/tube", journal);
    EXPECT_EQ(LireGrille(base), ancienne);
    EcrireGrille(base, nouvelle);
    EXPECT_EQ(LireGrille(base), nouvelle);
    EXPECT_TRUE(std::filesystem::is_fifo(maison / "tube"));
    EXPECT_EQ(NomsDans(grilles), (std::vector<std::string>{"x.QVK", "x.QVM", "x.QVT"}));
    VerifierMaison();
}

} // namespace
} // namespace lexivane
