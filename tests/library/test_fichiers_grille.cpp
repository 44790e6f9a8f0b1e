/*
 * Checks how a grid is saved to and read back from its three files, .QVT for the letters, .QVM for
 * the words and .QVK for the description, down to their exact bytes. The tests share a fixture
 * giving a fresh folder, a base path without extension and a sample grid; they save and read
 * through EcrireGrille and LireGrille, or plant raw bytes with EcrireOctets. MessageDe turns a
 * failure into text, so that its wording and the file it names are compared too. Where a save over
 * an existing grid is refused, the old bytes are compared and the folder's entries counted, to
 * show that the old grid is whole and no draft remains.
 */
#include "DossierTest.h"
#include "engine/Erreur.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"
#include "support/DossierFerme.h"
#include "support/PetitDisque.h"
#include "support/NomDeCas.h"

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace lexivane {
namespace {

using test::EcrireOctets;
using test::LireOctets;

const std::string Identification = "[Identification]\r\n"
                                   "Logiciel=Lexivane 96, version 1.03.\r\n"
                                   "Droits=\xA9 1996 Brevanic Software.\r\n"
                                   "Type=Grille.\r\n";

// Runs the action and returns the text of the Erreur it throws. With no error it returns a phrase
// that matches no expected message, so a missing failure shows up in the comparison. Other
// exceptions pass through and fail the test.
std::string MessageDe(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Erreur& e) {
        return e.what();
    }
    return "(aucune erreur)";
}

// The base path has no extension; the tests add one to reach a given file. Tests may change the
// grid freely, as gtest builds a new fixture for each.
class FichiersGrille : public test::DossierTest {
protected:
    // In order: the rows of letters, the words, the long name and the riddle. The empty word in
    // the middle is there to check that a blank line is kept and does not end the list.
    Grille grille{{"CHAT", "ABCD", "TEST"}, {"CHAT", "", "TAC"}, "Animaux", "BCD"};
    std::string base = Chemin("animaux").string();
};

TEST_F(FichiersGrille, EcritLesTroisFichiersOctetPourOctet)
{
    // Every line ends in CR LF, the last one included, and the empty word becomes a bare CR LF.
    EcrireGrille(base, grille);
    EXPECT_EQ(LireOctets(base + ".QVT"), "CHAT\r\nABCD\r\nTEST\r\n");
    EXPECT_EQ(LireOctets(base + ".QVM"), "CHAT\r\n\r\nTAC\r\n");
    EXPECT_EQ(LireOctets(base + ".QVK"), Identification + "[Grille]\r\nNomLong=Animaux\r\nEnigme=BCD\r\n");
}

TEST_F(FichiersGrille, GrilleVideDonneDesFichiersVidesEtUnNomLongVide)
{
    // No rows and no words give files of zero bytes, not one blank line. The description still
    // holds both keys with empty values, which is what the reading below relies on.
    EcrireGrille(base, Grille{});
    EXPECT_EQ(LireOctets(base + ".QVT"), "");
    EXPECT_EQ(LireOctets(base + ".QVM"), "");
    const Grille relue = LireGrille(base + ".QVK");
    EXPECT_EQ(relue, Grille{});  // present and empty: not the defaults
}

TEST_F(FichiersGrille, SeRelitParChacunDeSesNomsEtParSaBase)
{
    // Every byte but CR, LF and NUL survives, lower case and code page 1252
    // included.
    grille.Cases = {"chat\x80\x9F", "\xE9\xE8 \t", "\x01\x02\xFF"};
    // Like the accented rows above, these bytes are not valid UTF-8, so they can be read back as
    // code page 1252 without doubt.
    grille.Enigme = "\x8C\xE9nigme";
    EcrireGrille(base, grille);
    // A name with one of the three extensions, with none or with an unknown one leads to the same
    // grid.
    for (const char* nom : {".QVK", ".QVT", ".QVM", "", ".autre"})
        EXPECT_EQ(LireGrille(base + nom), grille) << nom;
}

TEST_F(FichiersGrille, LitLesFinsDeLigneCrLfEtCrLf)
{
    // CR alone, LF alone and CR LF each end one line, and the last line counts without any ending:
    // four rows.
    EcrireOctets(base + ".QVT", "AB\rCD\nEF\r\nGH");
    // LF followed by CR is two endings, not one, so an empty word stands between DEUX and TROIS.
    // The final CR LF adds no sixth word.
    EcrireOctets(base + ".QVM", "UN\r\n\r\nDEUX\n\rTROIS\r\n");
    const Grille relue = LireGrille(base + ".QVT");
    EXPECT_EQ(relue.Cases, (std::vector<std::string>{"AB", "CD", "EF", "GH"}));
    EXPECT_EQ(relue.TousMots, (std::vector<std::string>{"UN", "", "DEUX", "", "TROIS"}));
}

TEST_F(FichiersGrille, SansDescriptionOuSansSesClesLesValeursParDefaut)
{
    EcrireOctets(base + ".QVT", "AB\r\n");
    EcrireOctets(base + ".QVM", "A\r\n");
    // The null entry means no description at all and must come first, since the later rounds leave
    // their file in place. [Grilles] checks that a section whose name merely begins like [Grille]
    // is not taken for it.
    for (const char* description : std::initializer_list<const char*>{nullptr, "", "[Identification]\r\nType=Autre.\r\n", "[Grilles]\r\nNomLong=X\r\n"}) {
        if (description)
            EcrireOctets(base + ".QVK", description);
        const Grille relue = LireGrille(base);
        EXPECT_EQ(relue.NomLong, "Anonyme.");
        EXPECT_EQ(relue.Enigme, "Un mot, mais lequel ?");
    }
    // Section and key names are matched whatever their case.
    EcrireOctets(base + ".QVK", "[GRILLE]\r\nnomlong=Fruits\r\nENIGME=POMME\r\n");
    const Grille relue = LireGrille(base);
    EXPECT_EQ(relue.NomLong, "Fruits");
    EXPECT_EQ(relue.Enigme, "POMME");
}

TEST_F(FichiersGrille, ReecrireGardeToutLeResteDeLaDescription)
{
    // Has a comment, a key and a section that the program does not use, and no [Identification]
    // section. All of it must survive the save in its place.
    const std::string avant = "; notes de l'auteur\r\n"
                              "[Grille]\r\nAuteur=Moi\r\nnomlong=Ancien\r\nEnigme=Vieux\r\n\r\n"
                              "[Perso]\r\nCle=Valeur\r\n";
    EcrireOctets(base + ".QVK", avant);
    // Both old lists have one line more than the new ones, so a file written over without being
    // cut would show a leftover tail.
    EcrireOctets(base + ".QVT", "UNE\r\nLONGUE\r\nGRILLE\r\nANCIENNE\r\n");
    EcrireOctets(base + ".QVM", "BEAUCOUP\r\nDE\r\nMOTS\r\nANCIENS\r\n");
    EcrireGrille(base, grille);
    // The two known keys are changed where they stand, with nomlong respelled NomLong, and the
    // missing [Identification] section goes to the end of the file.
    EXPECT_EQ(LireOctets(base + ".QVK"), "; notes de l'auteur\r\n"
                                         "[Grille]\r\nAuteur=Moi\r\nNomLong=Animaux\r\nEnigme=BCD\r\n\r\n"
                                         "[Perso]\r\nCle=Valeur\r\n" + Identification);
    EXPECT_EQ(LireOctets(base + ".QVT"), "CHAT\r\nABCD\r\nTEST\r\n");
    EXPECT_EQ(LireOctets(base + ".QVM"), "CHAT\r\n\r\nTAC\r\n");
}

TEST_F(FichiersGrille, UnSautDeLigneDansUneValeurNeGardeQueLaPremiereLigne)
{
    // Written whole, the rest would start new keys or sections of its own.
    grille.NomLong = "Premier\r\nSecond";
    // Cut at the first CR or LF, whichever comes first: here the LF after Un, so the false section
    // never reaches the file.
    grille.Enigme = "Un\n[Identification]\r\nLogiciel=Pirate\rDeux";
    EcrireGrille(base, grille);
    EXPECT_EQ(LireOctets(base + ".QVK"), Identification + "[Grille]\r\nNomLong=Premier\r\nEnigme=Un\r\n");
    const Grille relue = LireGrille(base);
    EXPECT_EQ(relue.NomLong, "Premier");
    EXPECT_EQ(relue.Enigme, "Un");
}

TEST_F(FichiersGrille, FichierIllisibleArreteLaLectureAvecLeNomDuFichier)
{
    // The letters are read before the words, so with both missing the .QVT is named. A missing
    // .QVK is no error: it gives the default values.
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVT");
    EcrireOctets(base + ".QVT", "AB\r\n");
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVM");
    // On Linux a folder may be opened for reading and fail at the first read, a different case
    // from a missing file. The message must be the same.
    std::filesystem::create_directory(base + ".QVM");
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVM");
}

TEST_F(FichiersGrille, DossierImpossibleAEcrireEchoueSurLaDescription)
{
    // A path under a regular file fails for every user, root included.
    EcrireOctets(Chemin("fichier"), "");
    const std::string dessous = Chemin("fichier").string() + "/animaux";
    // The error names the .QVK, the first of the three to fail. Messages are in UTF-8, unlike the
    // grid's files. The literal is split after A9 because a hex escape takes in every hex digit
    // that follows, and the c of crire is one.
    EXPECT_EQ(MessageDe([&] { EcrireGrille(dessous, grille); }), "Ne peut \xC3\xA9" "crire dans " + dessous + ".QVK");
}

// Ends the message when it is the folder that refuses new files, as opposed to one file that
// cannot be replaced.
const std::string DossierFerme = " : le dossier n'accepte pas de nouveau fichier.";

TEST_F(FichiersGrille, DossierFermeSansLaGrilleEchoueSansRienLaisser)
{
    std::string message;
    test::DansUnDossierFerme(dossier, [&] {
        message = MessageDe([&] { EcrireGrille(base, grille); });
        return true;
    });
    // The child's message does not come back: check the folder, and the
    // message here where the folder refuses everything.
    EXPECT_TRUE(std::filesystem::is_empty(dossier));
    // The comparison is made inside the action, because its true or false is the result that comes
    // back.
    EXPECT_TRUE(test::DansUnDossierFerme(dossier, [&] {
        return MessageDe([&] { EcrireGrille(base, grille); }) == "Ne peut \xC3\xA9" "crire dans " + base + ".QVK" + DossierFerme;
    }));
}

// A save in place could be cut between two files and leave a mix of the old
// grid and the new for good: a folder that refuses new files refuses the
// save, even with the grid's three files writable, and says why.
TEST_F(FichiersGrille, DossierFermeAvecLaGrilleRefuseLaSauvegardeEtGardeLaGrille)
{
    EcrireGrille(base, grille);
    // Made different from what a save writes, with a section of its own, so that even a partial
    // rewrite would change the bytes compared below.
    EcrireOctets(base + ".QVK", "[Perso]\r\nCle=Valeur\r\n[Grille]\r\nNomLong=Ancien\r\n");
    const auto avant = std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")};
    const Grille nouvelle{{"XY", "ZT"}, {"XZ"}, "Nouvelle", "YT"};
    EXPECT_TRUE(test::DansUnDossierFerme(dossier, [&] {
        return MessageDe([&] { EcrireGrille(base, nouvelle); }) == "Ne peut \xC3\xA9" "crire dans " + base + ".QVK" + DossierFerme;
    }));
    EXPECT_EQ((std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")}), avant);
    // The names are expected in alphabetical order; exactly three means that neither draft nor
    // journal was left.
    EXPECT_EQ(test::NomsDans(dossier), (std::vector<std::string>{"animaux.QVK", "animaux.QVM", "animaux.QVT"}));
}

// The longest names a folder takes: the files' own 255 bytes leave no room
// for a longer hidden name beside them, so drafts and journal are cut short.
TEST_F(FichiersGrille, UnNomDeBaseJusquA251OctetsSEnregistre)
{
    // With the four bytes of an extension, 251 gives 255, the longest file name that common Linux
    // file systems take.
    for (const std::size_t longueur : {231u, 242u, 243u, 251u}) {
        const std::string b = Chemin(std::string(longueur, 'n')).string();
        EcrireGrille(b, grille);
        EXPECT_EQ(LireGrille(b + ".QVT"), grille) << longueur;
        // The first save created the files; this one replaces them, so both ways are tried at each
        // length.
        EcrireGrille(b, Grille{{"XY"}, {"X"}, "Autre", "Y"});
        EXPECT_EQ(LireGrille(b).NomLong, "Autre") << longueur;
    }
    // Four lengths with three files each.
    EXPECT_EQ(test::NomsDans(dossier).size(), 12u) << "no draft nor journal left";
}

// A grid's file that is a link is replaced itself, so a link in a library
// folder never leads a save out of it.
TEST_F(FichiersGrille, UnLienALaPlaceDUnFichierEstRemplaceSansToucherSaCible)
{
    std::filesystem::create_directories(Chemin("maison"));
    std::filesystem::create_directories(Chemin("GRILLES"));
    EcrireOctets(Chemin("maison") / "notes.txt", "MES\r\nNOTES\r\n");
    const std::string b = Chemin("GRILLES/x").string();
    EcrireGrille(b, grille);
    std::filesystem::remove(b + ".QVM");
    // The target is relative to the link's own folder, so it leads out of GRILLES to the notes.
    // The old file had to be removed first, as a link cannot be created over an existing name.
    std::filesystem::create_symlink("../maison/notes.txt", b + ".QVM");
    // Reading follows the link; the save below does not.
    EXPECT_EQ(LireGrille(b).TousMots, (std::vector<std::string>{"MES", "NOTES"}));
    EcrireGrille(b, grille);
    EXPECT_EQ(LireOctets(Chemin("maison") / "notes.txt"), "MES\r\nNOTES\r\n");
    EXPECT_FALSE(std::filesystem::is_symlink(b + ".QVM"));
    EXPECT_EQ(LireGrille(b), grille);
}

// A file the user made read-only is not replaced, even by root.
TEST_F(FichiersGrille, UnFichierEnLectureSeuleArreteLaSauvegarde)
{
    // Each file is made read-only in turn. The description has its own wording, and the other two
    // share theirs.
    for (const auto& [extension, message] : {std::pair{".QVK", "Ne peut \xC3\xA9" "crire dans "},
                                             {".QVT", "Ne peut cr\xC3\xA9" "er le fichier "},
                                             {".QVM", "Ne peut cr\xC3\xA9" "er le fichier "}}) {
        // Puts the same three files back at each round, which works because the round before gave
        // the write permission back.
        EcrireGrille(base, grille);
        const auto avant = std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")};
        std::filesystem::permissions(base + extension, std::filesystem::perms::owner_read
                                                           | std::filesystem::perms::group_read
                                                           | std::filesystem::perms::others_read);
        EXPECT_EQ(MessageDe([&] { EcrireGrille(base, Grille{{"XY"}, {"X"}, "Autre", "Y"}); }), message + base + extension);
        // The two writable files must be unchanged as well: even when the .QVM is the one refused,
        // nothing of the new grid stays in the others.
        EXPECT_EQ((std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")}), avant)
            << extension;
        EXPECT_EQ(test::NomsDans(dossier).size(), 3u) << extension;
        // Without this, the save that opens the next round would be refused in its turn.
        std::filesystem::permissions(base + extension, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

struct CasEchec {
    const char* extension;  // the file that cannot be replaced
    const char* message;
};

// Adds a parameter to the fixture, keeping its folder, base path and grid. The plain tests of
// FichiersGrille are not run again for it.
class EchecEnCoursDeSauvegarde : public FichiersGrille, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(EchecEnCoursDeSauvegarde, LaisseLAncienneGrilleEntiere)
{
    EcrireGrille(base, grille);
    // Kept before the blocking, to compare the two files that remain after the failed save.
    const std::string description = LireOctets(base + ".QVK");
    const std::string lettres = LireOctets(base + ".QVT");
    const std::string mots = LireOctets(base + ".QVM");

    // A folder in place of one file: it can be neither opened nor replaced.
    const std::string bloque = base + GetParam().extension;
    // The file must go first, as a folder cannot be created under a name already taken.
    std::filesystem::remove(bloque);
    std::filesystem::create_directory(bloque);

    Grille nouvelle{{"XYZ"}, {"X"}, "Nouvelle", "Z"};
    EXPECT_EQ(MessageDe([&] { EcrireGrille(base, nouvelle); }), GetParam().message + bloque);
    // The blocked name is skipped because it is now a folder with no bytes to compare.
    for (const auto& [extension, ancien] : {std::pair{".QVK", description}, {".QVT", lettres}, {".QVM", mots}})
        if (base + extension != bloque) {
            EXPECT_EQ(LireOctets(base + extension), ancien) << extension;
        }
    // Counts entries of any kind: the two files left and the folder that stands for the third.
    std::size_t fichiers = 0;
    for ([[maybe_unused]] const auto& entree : std::filesystem::directory_iterator(dossier))
        ++fichiers;
    EXPECT_EQ(fichiers, 3u) << "no draft left beside the grid";
}

// The extension goes through NomDeCas because its dot is not allowed in a gtest name.
INSTANTIATE_TEST_SUITE_P(ParFichier, EchecEnCoursDeSauvegarde, ::testing::Values(
    CasEchec{".QVK", "Ne peut \xC3\xA9" "crire dans "},
    CasEchec{".QVT", "Ne peut cr\xC3\xA9" "er le fichier "},
    CasEchec{".QVM", "Ne peut cr\xC3\xA9" "er le fichier "}),
    [](const auto& info) { return test::NomDeCas(info.param.extension); });

// A grid from an old archive: names in Latin-1 or code page 1252, not UTF-8.
TEST_F(FichiersGrille, NomsQuiNeSontPasUtf8SeLisentEtSEcrivent)
{
    // The first two names are not valid UTF-8. The third is, but has characters outside code page
    // 1252: that limit applies to what the files hold, not to their names.
    for (const std::string nom : {"caf\xE9", "\x8C" "uvres \x80", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x98\x83"}) {
        const std::string b = Chemin(nom).string();
        EcrireOctets(b + ".QVK", "[Grille]\r\nNomLong=Caf\xE9\r\n");
        EcrireOctets(b + ".QVT", "AB\r\n");
        EcrireOctets(b + ".QVM", "A\r\n");
        // The description has no Enigme key, so the default riddle is expected beside the name
        // that was read.
        EXPECT_EQ(LireGrille(b + ".QVT"), (Grille{{"AB"}, {"A"}, "Caf\xE9", "Un mot, mais lequel ?"})) << nom;
        EcrireGrille(b, grille);
        EXPECT_EQ(LireGrille(b + ".QVM"), grille) << nom;
    }
    // Three names with three files each make nine. A save that respelled a name would leave more.
    std::size_t fichiers = 0;
    for ([[maybe_unused]] const auto& entree : std::filesystem::directory_iterator(dossier))
        ++fichiers;
    EXPECT_EQ(fichiers, 9u) << "saved over the same files";
}

TEST_F(FichiersGrille, FichiersCompagnonsTrouvesQuelleQueSoitLaCasseDeLeurExtension)
{
    EcrireOctets(base + ".qvk", "[Grille]\r\nNomLong=Minuscules\r\n");
    EcrireOctets(base + ".Qvt", "AB\r\n");
    EcrireOctets(base + ".qvM", "A\r\n");
    // .QVT does not exist under that exact spelling and must still lead to .Qvt.
    for (const char* nom : {".qvk", ".Qvt", ".QVT", ""}) {
        const Grille relue = LireGrille(base + nom);
        EXPECT_EQ(relue.Cases, std::vector<std::string>{"AB"}) << nom;
        EXPECT_EQ(relue.NomLong, "Minuscules") << nom;
    }

    // Saving over it replaces those same files rather than adding a second grid.
    EcrireGrille(base, grille);
    // On a file system that tells case apart, these names would exist if the save had made new
    // files instead of replacing the old ones.
    EXPECT_FALSE(std::filesystem::exists(base + ".QVK"));
    EXPECT_FALSE(std::filesystem::exists(base + ".QVT"));
    EXPECT_EQ(LireOctets(base + ".Qvt"), "CHAT\r\nABCD\r\nTEST\r\n");
    EXPECT_EQ(LireGrille(base + ".qvk"), grille);

    // The exact name wins when both exist.
    EcrireOctets(base + ".QVT", "EXACT\r\n");
    // .Qvt is still there with the saved grid, so reading EXACT shows which of the two was chosen.
    EXPECT_EQ(LireGrille(base).Cases, std::vector<std::string>{"EXACT"});
}

// The same grid typed with an editor of this system (UTF-8, with or without a
// byte-order mark) or of the original platform (code page 1252) reads the
// same: one letter per cell. Saving writes code page 1252.
struct CasCodage {
    // Becomes the end of the test's name; the other three fields are the raw bytes planted in the
    // .QVK, the .QVT and the .QVM.
    const char* nom;
    std::string description;
    std::string lettres;
    std::string mots;
};

class CodageDesFichiers : public FichiersGrille, public ::testing::WithParamInterface<CasCodage> {};

// The expected grid in memory, one byte per letter in code page 1252. The first row is 4 bytes
// here but 6 in UTF-8, where each accented E takes two, so a reader that kept UTF-8 bytes would
// find cells too many.
const Grille GrilleAccentuee{{"\xC9T\xC9S", "\x8C" "UF\x80", "\xC0" "BCD"}, {"\xC9T\xC9", "\x8C" "UF", "\x80"},
                             "L'\xE9t\xE9", "\xC0 la plage"};

TEST_P(CodageDesFichiers, MemeGrilleQuelQueSoitLeCodage)
{
    EcrireOctets(base + ".QVK", GetParam().description);
    EcrireOctets(base + ".QVT", GetParam().lettres);
    EcrireOctets(base + ".QVM", GetParam().mots);
    EXPECT_EQ(LireGrille(base), GrilleAccentuee);
    // A list read on its own goes through the same conversion as a list read with its grid.
    EXPECT_EQ(LireLignesFichier(base + ".QVM"), GrilleAccentuee.TousMots);

    // Saves over the planted files what was just read from them, so a UTF-8 grid must come out in
    // code page 1252.
    EcrireGrille(base, LireGrille(base));
    EXPECT_EQ(LireOctets(base + ".QVT"), "\xC9T\xC9S\r\n\x8C" "UF\x80\r\n\xC0" "BCD\r\n");
    const std::string description = LireOctets(base + ".QVK");
    EXPECT_NE(description.find("NomLong=L'\xE9t\xE9"), std::string::npos) << description;
    // C3 begins the UTF-8 form of both accented letters used in the description, and EF begins the
    // byte-order mark. Neither byte occurs in the same text in code page 1252.
    EXPECT_EQ(description.find_first_of("\xC3\xEF"), std::string::npos) << "no UTF-8 left: " << description;
    EXPECT_EQ(LireGrille(base), GrilleAccentuee);
}

// The UTF-8 byte-order mark. It must be dropped on reading, or it would add letters to the first
// row and hide the [Grille] section.
const std::string Bom = "\xEF\xBB\xBF";

// One grid in three encodings. The plain UTF-8 case also ends its lines with LF alone, where the
// other two use CR LF.
INSTANTIATE_TEST_SUITE_P(Cas, CodageDesFichiers, ::testing::Values(
    CasCodage{"Cp1252", "[Grille]\r\nNomLong=L'\xE9t\xE9\r\nEnigme=\xC0 la plage\r\n",
              "\xC9T\xC9S\r\n\x8C" "UF\x80\r\n\xC0" "BCD\r\n", "\xC9T\xC9\r\n\x8C" "UF\r\n\x80\r\n"},
    CasCodage{"Utf8", "[Grille]\nNomLong=L'\xC3\xA9t\xC3\xA9\nEnigme=\xC3\x80 la plage\n",
              "\xC3\x89T\xC3\x89S\n\xC5\x92UF\xE2\x82\xAC\n\xC3\x80" "BCD\n",
              "\xC3\x89T\xC3\x89\n\xC5\x92UF\n\xE2\x82\xAC\n"},
    CasCodage{"Utf8AvecMarque", Bom + "[Grille]\r\nNomLong=L'\xC3\xA9t\xC3\xA9\r\nEnigme=\xC3\x80 la plage\r\n",
              Bom + "\xC3\x89T\xC3\x89S\r\n\xC5\x92UF\xE2\x82\xAC\r\n\xC3\x80" "BCD\r\n",
              Bom + "\xC3\x89T\xC3\x89\r\n\xC5\x92UF\r\n\xE2\x82\xAC\r\n"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A list named on its own may be any file: one holding a NUL byte (a
// picture, UTF-16 without its mark) is refused, where a grid's own list
// file with the same bytes still loads as it always did.
TEST_F(FichiersGrille, UneListeSeuleQuiNEstPasDuTexteEstRefusee)
{
    EcrireOctets(base + ".QVT", "AB\r\n");
    // The length is given because the text holds NUL bytes, at the first of which a string built
    // from a plain literal would stop.
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    for (const auto& [octets, ligne] : {std::pair{png, 3}, std::pair{std::string("C\0H\0A\0T\0", 8), 1}}) {
        EcrireOctets(base + ".QVM", octets);
        EXPECT_EQ(MessageDe([&] { LireLignesFichier(base + ".QVM"); }),
                  "Le fichier " + base + ".QVM n'est pas un fichier texte : il contient \xC3\xA0 la ligne "
                      + std::to_string(ligne) + " un caract\xC3\xA8re nul.");
        // The same bytes, read as the grid's own list, raise no error and give at least one word.
        EXPECT_FALSE(LireGrille(base).TousMots.empty());
    }
}

TEST_F(FichiersGrille, UnCaractereHorsDeLaPageDeCodeEstNommeAvecSaLigne)
{
    EcrireOctets(base + ".QVT", "AB\r\nCD\r\n");
    EcrireOctets(base + ".QVM", "CHAT\nBONHOMME \xE2\x98\x83\n");
    // The snowman is on the second line of the list. The message gives the character itself and
    // its code point, and is the same for a grid and for a list read alone.
    const std::string message = "Le fichier " + base + ".QVM contient \xC3\xA0 la ligne 2 le caract\xC3\xA8re "
        "\xC2\xAB \xE2\x98\x83 \xC2\xBB (U+2603) qu'une grille ne peut pas contenir : seuls les caract\xC3\xA8res de "
        "la page de code 1252 y ont place.";
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), message);
    EXPECT_EQ(MessageDe([&] { LireLignesFichier(base + ".QVM"); }), message);
    EcrireOctets(base + ".QVM", "CHAT\r\n");
    EcrireOctets(base + ".QVK", "[Grille]\r\nNomLong=\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n");
    EXPECT_TRUE(MessageDe([&] { LireGrille(base); })
                    .starts_with("Le fichier " + base + ".QVK contient \xC3\xA0 la ligne 2 le caract\xC3\xA8re \xC2\xAB \xC5\x81 \xC2\xBB"));
    // Reading the long name alone does not fail: the first and last letters, outside the code
    // page, become question marks, while the accented o becomes its single byte F3. The default
    // given is not used, since the key is there.
    EXPECT_EQ(LireNomLong(base + ".QVK", "Sans Nom."), "?\xF3" "d?");
}

TEST_F(FichiersGrille, FichiersDeToutContenuSeLisentSansPlanter)
{
    // Every byte but NUL, which no letters file holds.
    std::string octets;
    // Counts with an int, as a char could not reach 256 and the loop would not end.
    for (int i = 1; i < 256; ++i)
        octets.push_back(char(i));
    const std::string longue(3'000'000, 'A');
    // A content planted in the files, the number of lines it must give, and whether it can also
    // serve as a grid's letters.
    struct Cas {
        std::string contenu;
        std::size_t lignes;
        bool grillePossible;  // else the letters file is refused for its size
    };
    // The 255 bytes hold one LF and one CR, apart from each other, hence 3 lines. Each of the
    // 100,000 CR ends an empty line, whereas the NUL bytes end none and make a single line.
    for (const Cas& cas : {Cas{octets, 3, true}, Cas{longue, 1, false}, Cas{std::string(100'000, '\r'), 100'000, true},
                           Cas{std::string(100'000, '\0'), 1, false}}) {
        // A content too large for a grid is first tried as words and description alone, beside a
        // small grid that loads.
        EcrireOctets(base + ".QVT", cas.grillePossible ? cas.contenu : "AB\r\n");
        EcrireOctets(base + ".QVM", cas.contenu);
        EcrireOctets(base + ".QVK", "[Grille]\r\nNomLong=" + cas.contenu);
        const Grille relue = LireGrille(base);
        EXPECT_EQ(relue.TousMots.size(), cas.lignes);
        if (cas.grillePossible) {
            // Both files hold the same bytes here, so letters and words must be split and
            // converted alike.
            EXPECT_EQ(relue.TousMots, relue.Cases);
        }
        // However long the value, 3,000,000 letters included, the name read is at most 1023 bytes.
        EXPECT_LE(relue.NomLong.size(), 1023u);
        // The second half of the round: the content now takes the place of the letters, and those
        // too large must be refused by message, not by a crash.
        EcrireOctets(base + ".QVT", cas.contenu);
        if (!cas.grillePossible) {
            EXPECT_EQ(MessageDe([&] { LireGrille(base); }), TexteGrilleTropGrande);
        }
    }
    EcrireOctets(base + ".QVT", "AB\r\n");
    // The word list is still the one from the last case. All its NUL bytes are kept in one word,
    // so none was taken for the end of the text.
    EXPECT_EQ(LireGrille(base + ".QVM").TousMots[0].size(), 100'000u);
}

} // namespace
} // namespace lexivane
