/*
 * Checks how a folder of description files becomes a list of paths and long names, and how a long
 * name is looked up in such a list. The fixture writes small files byte for byte into a test
 * folder, so each case controls its own line ends and encoding. ListerLibrairie is then compared
 * with what was written, while ChercherNomLong is tried on a list built by hand, with no disk
 * involved.
 */
#include "DossierTest.h"
#include "library/Librairie.h"
#include "platform/core/DossierProgramme.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

using test::EcrireOctets;

class LibrairieTest : public test::DossierTest {
protected:
    void Description(const std::string& nom, const std::string& contenu) { EcrireOctets(Chemin(nom), contenu); }

    // The description files in the order the file system gives them.
    std::vector<std::filesystem::path> OrdreDuDossier() const
    {
        // Serves as the reference order, so the folder must not change between this walk and the
        // listing compared with it.
        std::vector<std::filesystem::path> fichiers;
        for (const auto& entree : std::filesystem::directory_iterator(dossier))
            if (entree.is_regular_file())
                fichiers.push_back(entree.path());
        return fichiers;
    }
};

TEST_F(LibrairieTest, LeDossierEstGrillesDansLeDossierDuProgramme)
{
    DefinirDossierProgramme(dossier);
    EXPECT_EQ(DossierLibrairie().string(), dossier.string() + "/GRILLES/");
    Description("GRILLES", "");  // a file, not a folder: nothing to list
    EXPECT_TRUE(ListerLibrairie().empty());
    // The plain file has to go first, since a folder cannot be created under a name already taken.
    std::filesystem::remove(Chemin("GRILLES"));
    std::filesystem::create_directory(Chemin("GRILLES"));
    EcrireOctets(DossierLibrairie() / "a.QVK", "[Grille]\r\nNomLong=A\r\n");
    EXPECT_EQ(ListerLibrairie(), (Librairie{{DossierLibrairie() / "a.QVK", "A"}}));
    // The program folder outlives this test, so it is cleared for those that follow in the same
    // process.
    DefinirDossierProgramme({});
}

TEST_F(LibrairieTest, DossierAbsentNeListeRien)
{
    EXPECT_TRUE(ListerLibrairie(Chemin("absent/")).empty());
}

TEST_F(LibrairieTest, ListeToutesLesGrillesDansLOrdreDuDossier)
{
    for (int i = 0; i < 300; ++i)
        Description("grille" + std::to_string(i) + ".QVK", "[Grille]\r\nNomLong=Grille " + std::to_string(i) + "\r\n");
    const Librairie librairie = ListerLibrairie(dossier);
    const auto ordre = OrdreDuDossier();
    ASSERT_EQ(librairie.size(), 300u);
    for (std::size_t n = 0; n < librairie.size(); ++n) {
        EXPECT_EQ(librairie[n].Fichier, ordre[n]);
        // Dropping the six letters of "grille" leaves the number: "grille42" gives "42", hence
        // "Grille 42". This ties each long name to its own file.
        EXPECT_EQ(librairie[n].NomLong, "Grille " + ordre[n].stem().string().substr(6));
    }
}

TEST_F(LibrairieTest, NeGardeQueLesDescriptionsQuelleQueSoitLaCasse)
{
    // The last three names come close without having the extension: .QVKX is longer, .bak follows
    // .QVK, and a bare QVK has none.
    for (const char* nom : {"a.QVK", "b.qvk", "c.Qvk", "d.QVT", "e.QVM", "f.QVKX", "g.QVK.bak", "QVK"})
        Description(nom, "[Grille]\r\nNomLong=" + std::string(nom) + "\r\n");
    // A folder is left out even when its name ends like a description file.
    std::filesystem::create_directory(Chemin("h.QVK"));
    std::vector<std::string> noms;
    for (const EntreeLibrairie& entree : ListerLibrairie(dossier)) {
        EXPECT_EQ(entree.Fichier.filename().string(), entree.NomLong);
        noms.push_back(entree.NomLong);
    }
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"a.QVK", "b.qvk", "c.Qvk"}));
}

TEST_F(LibrairieTest, NomLongAbsentDonneSansNomMaisUnNomVideResteVide)
{
    Description("absent.QVK", "[Identification]\r\nType=Grille.\r\n");
    Description("vide.QVK", "[Grille]\r\nNomLong=\r\n");
    // The stem tells the two cases apart, as the listing order is not fixed.
    for (const EntreeLibrairie& entree : ListerLibrairie(dossier))
        EXPECT_EQ(entree.NomLong, entree.Fichier.stem() == "absent" ? "Sans Nom." : "") << entree.Fichier;
}

// Names from an old archive (Latin-1, code page 1252) are listed with their
// long names and their own bytes, ready to open.
TEST_F(LibrairieTest, ListeLesNomsQuiNeSontPasUtf8)
{
    Description("caf\xE9.QVK", "[Grille]\r\nNomLong=Caf\xE9\r\n");
    // The content starts with a UTF-8 byte order mark, so its two bytes C5 92 are expected back as
    // the single byte 8C of code page 1252. The file name must keep its bytes unchanged.
    Description("\x8C" "uvres.qvk", "\xEF\xBB\xBF[Grille]\r\nNomLong=\xC5\x92uvres\r\n");
    Librairie librairie = ListerLibrairie(dossier);
    // Strings compare as unsigned bytes, so 'C' (0x43) comes before 0x8C.
    std::sort(librairie.begin(), librairie.end(),
              [](const auto& a, const auto& b) { return a.NomLong < b.NomLong; });
    EXPECT_EQ(librairie, (Librairie{{Chemin("caf\xE9.QVK"), "Caf\xE9"}, {Chemin("\x8C" "uvres.qvk"), "\x8C" "uvres"}}));
}

TEST(ChercherNomLong, PremiereCorrespondanceExacte)
{
    const Librairie librairie = {
        {"/l/animaux.QVK", "Animaux"}, {"/l/fruits.QVK", "Fruits"}, {"/l/animaux2.QVK", "Animaux"},
        {"/l/pays.QVK", "Pays d'\xC9urope"},
    };
    ASSERT_NE(ChercherNomLong(librairie, "Animaux"), nullptr);
    EXPECT_EQ(ChercherNomLong(librairie, "Animaux")->Fichier, "/l/animaux.QVK");
    // The result points into the list itself rather than to a copy, so it is valid only as long as
    // that list.
    EXPECT_EQ(ChercherNomLong(librairie, "Pays d'\xC9urope"), &librairie[3]);
    // Case, a trailing space and a lost accent each prevent a match. The last literal is split
    // because the 'e' after \xE9 would be read as another hexadecimal digit.
    for (const char* absent : {"animaux", "Animaux ", "Pays d'Europe", "", "Aucune grille charg\xE9" "e."})
        EXPECT_EQ(ChercherNomLong(librairie, absent), nullptr) << absent;
}

} // namespace
} // namespace lexivane
