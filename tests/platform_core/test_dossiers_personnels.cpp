// Where a user's own files go: the program folder when a file can be made
// there, else the XDG base directories ($XDG_CONFIG_HOME, $XDG_DATA_HOME).
#include "platform/core/DossierProgramme.h"
#include "platform/core/DossiersPersonnels.h"

#include "support/DossierFerme.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace lexivane {
namespace {

// Gives each test a folder of its own and puts the environment back afterwards, since the tests
// change variables that the whole process shares.
class DossiersPersonnels : public ::testing::Test {
protected:
    std::filesystem::path dossier;

    void SetUp() override
    {
        // The process number and the test name keep apart test programs running at the same time,
        // and tests of one program.
        dossier = std::filesystem::temp_directory_path()
            / ("personnels-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dossier);
        // An unset variable is kept as nullopt, not as "", so that TearDown can unset it again
        // instead of leaving it empty.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            if (const char* valeur = std::getenv(variable))
                anciennes_.emplace_back(variable, std::string(valeur));
            else
                anciennes_.emplace_back(variable, std::nullopt);
    }

    void TearDown() override
    {
        for (const auto& [variable, valeur] : anciennes_)
            if (valeur)
                ::setenv(variable, valeur->c_str(), 1);
            else
                ::unsetenv(variable);
        // The program folder outlives the test, so it is cleared before the directory it may name
        // is removed.
        DefinirDossierProgramme({});
        std::filesystem::remove_all(dossier);
    }

    bool Vide() const { return std::filesystem::is_empty(dossier); }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> anciennes_;
};

TEST_F(DossiersPersonnels, UnDossierOuvertSeReconnaitSansTrace)
{
    // Vide() next checks that the probe leaves no file behind, whatever it does to find out.
    EXPECT_TRUE(DossierInscriptible(dossier));
    EXPECT_TRUE(Vide());
    EXPECT_FALSE(DossierInscriptible(dossier / "absent"));
    // Closed even to the super-user.
    EXPECT_FALSE(DossierInscriptible("/proc/self"));
    // Closed by its mode, tried by a user the mode applies to.
    EXPECT_TRUE(test::DansUnDossierFerme(dossier, [&] { return !DossierInscriptible(dossier); }));
    EXPECT_TRUE(Vide());
}

TEST_F(DossiersPersonnels, UnProgrammeInscriptibleGardeSesReglages)
{
    DefinirDossierProgramme(dossier);
    EXPECT_TRUE(ProgrammeInscriptible());
    EXPECT_EQ(DossierReglages(), dossier);
    // The imposed answer wins over the real state: the folder still takes files, yet the settings
    // move to the XDG folder.
    ImposerProgrammeInscriptible(false);
    ::setenv("XDG_CONFIG_HOME", "/ailleurs", 1);
    EXPECT_EQ(DossierReglages(), "/ailleurs/lexivane96");
    // Lifting the imposed answer makes the last check rest on the real state of /proc/self.
    ImposerProgrammeInscriptible(std::nullopt);
    DefinirDossierProgramme("/proc/self");
    EXPECT_EQ(DossierReglages(), "/ailleurs/lexivane96");
}

// One value goes into both variables. A null pointer unsets them and "" sets them empty: two
// different states that must give the same default folders.
struct CasXdg {
    const char* nom;
    const char* valeur;  // nullptr: unset
    const char* configuration;
    const char* donnees;
};

// WithParamInterface adds only the parameter, as the fixture already derives from ::testing::Test;
// the fixture's saving and restoring of variables applies to each case.
class VariablesXdg : public DossiersPersonnels, public ::testing::WithParamInterface<CasXdg> {};

TEST_P(VariablesXdg, DonnentLesDossiersDeLUtilisateur)
{
    ::setenv("HOME", "/maison/moi", 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        if (GetParam().valeur)
            ::setenv(variable, GetParam().valeur, 1);
        else
            ::unsetenv(variable);
    EXPECT_EQ(DossierConfigurationPersonnel(), GetParam().configuration);
    EXPECT_EQ(DossierDonneesPersonnel(), GetParam().donnees);
}

INSTANTIATE_TEST_SUITE_P(Cas, VariablesXdg, ::testing::Values(
    CasXdg{"Absentes", nullptr, "/maison/moi/.config/lexivane96", "/maison/moi/.local/share/lexivane96"},
    CasXdg{"Vides", "", "/maison/moi/.config/lexivane96", "/maison/moi/.local/share/lexivane96"},
    // A relative value is to be ignored, not taken from the current folder.
    CasXdg{"Relatives", "ici", "/maison/moi/.config/lexivane96", "/maison/moi/.local/share/lexivane96"},
    CasXdg{"Absolues", "/x", "/x/lexivane96", "/x/lexivane96"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
