/*
 * Replaces and reads back small files through RemplacerFichier and LireOctetsFichier in a folder
 * made for each test. The checks look past the content: the exact bytes of the name, the file's
 * mode and the number of entries left in the folder, which would reveal a forgotten draft.
 */
#include "platform/core/FichierOctets.h"

#include "support/DossierFerme.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {
namespace {

class FichierOctets : public ::testing::Test {
protected:
    std::filesystem::path dossier;

    void SetUp() override
    {
        dossier = std::filesystem::temp_directory_path()
            / ("octets-" + std::to_string(::getpid()) + "-"
               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    std::size_t NombreDeFichiers() const
    {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier))
            ++n;
        return n;
    }
};

// Names that are not UTF-8 (Latin-1, code page 1252, broken sequences), made
// with the raw bytes: Qt could neither make nor open them.
TEST_F(FichierOctets, UnNomQuiNEstPasUtf8SeLitEtSEcritTelQuel)
{
    // The literal is split before "d" because a hexadecimal escape takes in all the hex digits
    // that follow it.
    for (const char* nom : {"caf\xE9.QVT", "\x8C" "uvre \x80.QVM", "\xC3(\xFF\xFE.QVK", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x98\x83.QVT"}) {
        const std::filesystem::path fichier = dossier / nom;
        ASSERT_TRUE(RemplacerFichier(fichier, "ABC\r\n")) << nom;
        EXPECT_EQ(LireOctetsFichier(fichier), "ABC\r\n") << nom;
        struct stat etat {};
        EXPECT_EQ(::stat((dossier.string() + "/" + nom).c_str(), &etat), 0) << "the very bytes name the file";
        // The second write goes over an existing file, a different case from the creation above.
        ASSERT_TRUE(RemplacerFichier(fichier, "D")) << nom;
        EXPECT_EQ(LireOctetsFichier(fichier), "D") << nom;
    }
    EXPECT_EQ(NombreDeFichiers(), 4u) << "no draft left";
}

TEST_F(FichierOctets, RemplacerGardeLesDroitsDuFichier)
{
    const std::filesystem::path fichier = dossier / "g.QVK";
    ASSERT_TRUE(RemplacerFichier(fichier, "1"));
    ::chmod(fichier.c_str(), 0640);
    // Content put in place through a new file would bring that file's mode, so the old 0640 has to
    // be carried over.
    ASSERT_TRUE(RemplacerFichier(fichier, "2"));
    struct stat etat {};
    ASSERT_EQ(::stat(fichier.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0640u);
}

TEST_F(FichierOctets, UnFichierAbsentNeSeLitPas)
{
    EXPECT_EQ(LireOctetsFichier(dossier / "absent"), std::nullopt);
    // A folder exists but has no bytes to give: it reads as nullopt, like a missing file, not as
    // empty content.
    EXPECT_EQ(LireOctetsFichier(dossier), std::nullopt);
}

// A folder that takes no new file: an existing writable file is rewritten in
// place, a new one cannot be made.
TEST_F(FichierOctets, DossierFermeAuxNouveauxFichiers)
{
    const std::filesystem::path fichier = dossier / "r\xE9glages.INI";
    ASSERT_TRUE(RemplacerFichier(fichier, "ancien contenu plus long"));
    // Both results are joined inside the callback, while the folder is still closed.
    EXPECT_TRUE(test::DansUnDossierFerme(dossier, [&] {
        return RemplacerFichier(fichier, "nouveau") && !RemplacerFichier(dossier / "nouveau.INI", "x");
    }));
    // The old text is 24 bytes and the new one 7: writing in place must also cut off the tail.
    EXPECT_EQ(LireOctetsFichier(fichier), "nouveau");
    EXPECT_EQ(NombreDeFichiers(), 1u);
}

} // namespace
} // namespace lexivane
