// Hostile grid files: each refused at once with its message, reading no more
// than a grid can hold.
#include "DossierTest.h"
#include "engine/Erreur.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace lexivane {
namespace {

using test::EcrireOctets;

// preparer spoils one file of a good grid and returns the text the test must end with, because
// most messages contain the path, known only once the folder exists.
struct CasHostile {
    const char* nom;
    // Makes the grid of `base` hostile; returns the message expected.
    std::function<std::string(const std::string& base)> preparer;
};

class GrilleHostile : public test::DossierTest, public ::testing::WithParamInterface<CasHostile> {};

TEST_P(GrilleHostile, RefuseeAvecSonMessage)
{
    const std::string base = Chemin("grille").string();
    EcrireOctets(base + ".QVK", "[Grille]\r\nNomLong=Hostile\r\n");
    EcrireOctets(base + ".QVT", "AB\r\nCD\r\n");
    EcrireOctets(base + ".QVM", "AB\r\n");
    // Runs after the three good files are written, so whatever goes wrong comes from the one
    // change made here.
    const std::string attendu = GetParam().preparer(base);
    std::string message = "(aucune erreur)";
    try {
        const Grille grille = LireGrille(base);
        // A successful read also becomes text, which lets a case expect one: "lue : " followed by
        // the NomLong that was read.
        message = "lue : " + grille.NomLong;
    } catch (const Erreur& e) {
        message = e.what();
    }
    EXPECT_EQ(message, attendu);
}

// Growing an empty file fills it with zero bytes, so the large files made here are one endless
// line of NULs. The size message is expected all the same, not the one about a NUL.
void Creuse(const std::string& fichier, std::uintmax_t taille)
{
    EcrireOctets(fichier, "");
    std::filesystem::resize_file(fichier, taille);
}

const std::string NonOuvert = "Ne peut ouvrir le fichier ";

INSTANTIATE_TEST_SUITE_P(Cas, GrilleHostile, ::testing::Values(
    CasHostile{"UneLigneDe200Mo", [](const std::string& base) {
        Creuse(base + ".QVT", 200u << 20);  // sparse: no room taken
        return std::string(TexteGrilleTropGrande);
    }},
    CasHostile{"PremiereLigneTropLongueDansUnPetitFichier", [](const std::string& base) {
        // The file is only 302 bytes, so the refusal must come from the length of the row.
        EcrireOctets(base + ".QVT", std::string(300, 'A') + "\r\n");
        return std::string(TexteGrilleTropGrande);
    }},
    CasHostile{"CinquanteEtUneRangeesPuisDixMegaOctets", [](const std::string& base) {
        std::string lettres;
        for (int i = 0; i < 51; ++i)
            lettres += "AB\r\n";
        // The 51 short rows take 204 bytes; the bulk is a last line that never ends, met only
        // after good rows.
        EcrireOctets(base + ".QVT", lettres + std::string(10 << 20, 'A'));
        return std::string(TexteGrilleTropGrande);
    }},
    CasHostile{"DeuxMegaOctetsDeLignesVides", [](const std::string& base) {
        // One good row, then 2,097,152 line endings: no line is long, only their number is.
        EcrireOctets(base + ".QVT", "AB\r\n" + std::string(2 << 20, '\n'));
        return std::string(TexteGrilleTropGrande);
    }},
    CasHostile{"LettresLienVersDevZero", [](const std::string& base) {
        std::filesystem::remove(base + ".QVT");
        // A device that never runs out of bytes: it must be refused as unopened, since reading to
        // its end would not finish.
        std::filesystem::create_symlink("/dev/zero", base + ".QVT");
        return NonOuvert + base + ".QVT";
    }},
    CasHostile{"DescriptionLienVersDevZero", [](const std::string& base) {
        std::filesystem::remove(base + ".QVK");
        std::filesystem::create_symlink("/dev/zero", base + ".QVK");
        // The description is optional, so one that cannot be used does not stop the read; the
        // default name stands in.
        return "lue : " + NomLongParDefaut;
    }},
    CasHostile{"LettresTube", [](const std::string& base) {
        std::filesystem::remove(base + ".QVT");
        ::mkfifo((base + ".QVT").c_str(), 0600);
        return NonOuvert + base + ".QVT";
    }},
    CasHostile{"MotsDossier", [](const std::string& base) {
        std::filesystem::remove(base + ".QVM");
        std::filesystem::create_directory(base + ".QVM");
        return NonOuvert + base + ".QVM";
    }},
    CasHostile{"UnOctetNulALaLigneDeux", [](const std::string& base) {
        // The length is given because a plain literal would end at the NUL. Eight bytes stop at
        // the last CR, which is enough to end the line.
        EcrireOctets(base + ".QVT", std::string("AB\r\nC\0D\r\n", 8));
        return "Le fichier " + base + ".QVT contient \xC3\xA0 la ligne 2 un caract\xC3\xA8re nul, qu'une grille ne "
               "peut pas contenir.";
    }},
    CasHostile{"Utf16SansSaMarque", [](const std::string& base) {
        EcrireOctets(base + ".QVT", std::string("A\0B\0\r\0\n\0", 8));
        return "Le fichier " + base + ".QVT contient \xC3\xA0 la ligne 1 un caract\xC3\xA8re nul, qu'une grille ne "
               "peut pas contenir.";
    }},
    CasHostile{"Utf16Casse", [](const std::string& base) {
        EcrireOctets(base + ".QVT", std::string("\xFF\xFE" "A\0\x00\xD8", 6));  // a lone high surrogate
        return "Le fichier " + base + ".QVT commence comme un texte UTF-16 mais n'en est pas un.";
    }},
    CasHostile{"DeuxMillionsEtUnMots", [](const std::string& base) {
        // About 2 MB of empty words: it is their count that is too large, not the bytes.
        EcrireOctets(base + ".QVM", std::string(2'000'001, '\n'));
        return "Le fichier " + base + ".QVM est trop grand pour une liste de mots.";
    }},
    CasHostile{"ListeDe40Mo", [](const std::string& base) {
        // The reverse case: no line ending at all, so only the size, 41,943,040 bytes, can refuse
        // it.
        Creuse(base + ".QVM", 40u << 20);
        return "Le fichier " + base + ".QVM est trop grand pour une liste de mots.";
    }}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
