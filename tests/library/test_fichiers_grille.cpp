#include "DossierTest.h"
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"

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

std::string MessageDe(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Erreur& e) {
        return e.what();
    }
    return "(aucune erreur)";
}

class FichiersGrille : public test::DossierTest {
protected:
    Grille grille{{"CHAT", "ABCD", "TEST"}, {"CHAT", "", "TAC"}, "Animaux", "BCD"};
    std::string base = Chemin("animaux").string();
};

TEST_F(FichiersGrille, EcritLesTroisFichiersOctetPourOctet)
{
    EcrireGrille(base, grille);
    EXPECT_EQ(LireOctets(base + ".QVT"), "CHAT\r\nABCD\r\nTEST\r\n");
    EXPECT_EQ(LireOctets(base + ".QVM"), "CHAT\r\n\r\nTAC\r\n");
    EXPECT_EQ(LireOctets(base + ".QVK"), Identification + "[Grille]\r\nNomLong=Animaux\r\nEnigme=BCD\r\n");
}

TEST_F(FichiersGrille, GrilleVideDonneDesFichiersVidesEtUnNomLongVide)
{
    EcrireGrille(base, Grille{});
    EXPECT_EQ(LireOctets(base + ".QVT"), "");
    EXPECT_EQ(LireOctets(base + ".QVM"), "");
    const Grille relue = LireGrille(base + ".QVK");
    EXPECT_EQ(relue, Grille{});  // present and empty: not the defaults
}

TEST_F(FichiersGrille, SeRelitParChacunDeSesNomsEtParSaBase)
{
    // Every byte but CR and LF survives, lower case and code page 1252 included.
    grille.Cases = {"chat\x80\x9F", "\xE9\xE8 \t", std::string("\0\x01\xFF", 3)};
    grille.Enigme = "\x8C\xE9nigme";
    EcrireGrille(base, grille);
    for (const char* nom : {".QVK", ".QVT", ".QVM", "", ".autre"})
        EXPECT_EQ(LireGrille(base + nom), grille) << nom;
}

TEST_F(FichiersGrille, LitLesFinsDeLigneCrLfEtCrLf)
{
    EcrireOctets(base + ".QVT", "AB\rCD\nEF\r\nGH");
    EcrireOctets(base + ".QVM", "UN\r\n\r\nDEUX\n\rTROIS\r\n");
    const Grille relue = LireGrille(base + ".QVT");
    EXPECT_EQ(relue.Cases, (std::vector<std::string>{"AB", "CD", "EF", "GH"}));
    EXPECT_EQ(relue.TousMots, (std::vector<std::string>{"UN", "", "DEUX", "", "TROIS"}));
}

TEST_F(FichiersGrille, SansDescriptionOuSansSesClesLesValeursParDefaut)
{
    EcrireOctets(base + ".QVT", "AB\r\n");
    EcrireOctets(base + ".QVM", "A\r\n");
    for (const char* description : std::initializer_list<const char*>{nullptr, "", "[Identification]\r\nType=Autre.\r\n", "[Grilles]\r\nNomLong=X\r\n"}) {
        if (description)
            EcrireOctets(base + ".QVK", description);
        const Grille relue = LireGrille(base);
        EXPECT_EQ(relue.NomLong, "Anonyme.");
        EXPECT_EQ(relue.Enigme, "Un mot, mais lequel ?");
    }
    EcrireOctets(base + ".QVK", "[GRILLE]\r\nnomlong=Fruits\r\nENIGME=POMME\r\n");
    const Grille relue = LireGrille(base);
    EXPECT_EQ(relue.NomLong, "Fruits");
    EXPECT_EQ(relue.Enigme, "POMME");
}

TEST_F(FichiersGrille, ReecrireGardeToutLeResteDeLaDescription)
{
    const std::string avant = "; notes de l'auteur\r\n"
                              "[Grille]\r\nAuteur=Moi\r\nnomlong=Ancien\r\nEnigme=Vieux\r\n\r\n"
                              "[Perso]\r\nCle=Valeur\r\n";
    EcrireOctets(base + ".QVK", avant);
    EcrireOctets(base + ".QVT", "UNE\r\nLONGUE\r\nGRILLE\r\nANCIENNE\r\n");
    EcrireOctets(base + ".QVM", "BEAUCOUP\r\nDE\r\nMOTS\r\nANCIENS\r\n");
    EcrireGrille(base, grille);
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
    grille.Enigme = "Un\n[Identification]\r\nLogiciel=Pirate\rDeux";
    EcrireGrille(base, grille);
    EXPECT_EQ(LireOctets(base + ".QVK"), Identification + "[Grille]\r\nNomLong=Premier\r\nEnigme=Un\r\n");
    const Grille relue = LireGrille(base);
    EXPECT_EQ(relue.NomLong, "Premier");
    EXPECT_EQ(relue.Enigme, "Un");
}

TEST_F(FichiersGrille, FichierIllisibleArreteLaLectureAvecLeNomDuFichier)
{
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVT");
    EcrireOctets(base + ".QVT", "AB\r\n");
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVM");
    std::filesystem::create_directory(base + ".QVM");
    EXPECT_EQ(MessageDe([&] { LireGrille(base); }), "Ne peut ouvrir le fichier " + base + ".QVM");
}

TEST_F(FichiersGrille, DossierImpossibleAEcrireEchoueSurLaDescription)
{
    // A path under a regular file fails for every user, root included.
    EcrireOctets(Chemin("fichier"), "");
    const std::string dessous = Chemin("fichier").string() + "/animaux";
    EXPECT_EQ(MessageDe([&] { EcrireGrille(dessous, grille); }), "Ne peut \xC3\xA9" "crire dans " + dessous + ".QVK");
}

TEST_F(FichiersGrille, DossierEnLectureSeuleEchoueSansRienLaisser)
{
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool contourne = access(dossier.c_str(), W_OK) == 0;  // root ignores the mode bits
    std::string message;
    if (!contourne)
        message = MessageDe([&] { EcrireGrille(base, grille); });
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all);
    if (contourne)
        GTEST_SKIP() << "les droits du dossier ne s'appliquent pas à cet utilisateur";
    EXPECT_EQ(message, "Ne peut \xC3\xA9" "crire dans " + base + ".QVK");
    EXPECT_TRUE(std::filesystem::is_empty(dossier));
}

struct CasEchec {
    const char* extension;  // the file that cannot be replaced
    const char* message;
};

class EchecEnCoursDeSauvegarde : public FichiersGrille, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(EchecEnCoursDeSauvegarde, LaisseLAncienneGrilleEntiere)
{
    EcrireGrille(base, grille);
    const std::string description = LireOctets(base + ".QVK");
    const std::string lettres = LireOctets(base + ".QVT");
    const std::string mots = LireOctets(base + ".QVM");

    // A folder in place of one file: it can be neither opened nor replaced.
    const std::string bloque = base + GetParam().extension;
    std::filesystem::remove(bloque);
    std::filesystem::create_directory(bloque);

    Grille nouvelle{{"XYZ"}, {"X"}, "Nouvelle", "Z"};
    EXPECT_EQ(MessageDe([&] { EcrireGrille(base, nouvelle); }), GetParam().message + bloque);
    for (const auto& [extension, ancien] : {std::pair{".QVK", description}, {".QVT", lettres}, {".QVM", mots}})
        if (base + extension != bloque) {
            EXPECT_EQ(LireOctets(base + extension), ancien) << extension;
        }
    std::size_t fichiers = 0;
    for ([[maybe_unused]] const auto& entree : std::filesystem::directory_iterator(dossier))
        ++fichiers;
    EXPECT_EQ(fichiers, 3u) << "no draft left beside the grid";
}

INSTANTIATE_TEST_SUITE_P(ParFichier, EchecEnCoursDeSauvegarde, ::testing::Values(
    CasEchec{".QVK", "Ne peut \xC3\xA9" "crire dans "},
    CasEchec{".QVT", "Ne peut cr\xC3\xA9" "er le fichier "},
    CasEchec{".QVM", "Ne peut cr\xC3\xA9" "er le fichier "}));

TEST_F(FichiersGrille, FichiersCompagnonsTrouvesQuelleQueSoitLaCasseDeLeurExtension)
{
    EcrireOctets(base + ".qvk", "[Grille]\r\nNomLong=Minuscules\r\n");
    EcrireOctets(base + ".Qvt", "AB\r\n");
    EcrireOctets(base + ".qvM", "A\r\n");
    for (const char* nom : {".qvk", ".Qvt", ".QVT", ""}) {
        const Grille relue = LireGrille(base + nom);
        EXPECT_EQ(relue.Cases, std::vector<std::string>{"AB"}) << nom;
        EXPECT_EQ(relue.NomLong, "Minuscules") << nom;
    }

    // Saving over it replaces those same files rather than adding a second grid.
    EcrireGrille(base, grille);
    EXPECT_FALSE(std::filesystem::exists(base + ".QVK"));
    EXPECT_FALSE(std::filesystem::exists(base + ".QVT"));
    EXPECT_EQ(LireOctets(base + ".Qvt"), "CHAT\r\nABCD\r\nTEST\r\n");
    EXPECT_EQ(LireGrille(base + ".qvk"), grille);

    // The exact name wins when both exist.
    EcrireOctets(base + ".QVT", "EXACT\r\n");
    EXPECT_EQ(LireGrille(base).Cases, std::vector<std::string>{"EXACT"});
}

TEST_F(FichiersGrille, FichiersDeToutContenuSeLisentSansPlanter)
{
    std::string octets;
    for (int i = 0; i < 256; ++i)
        octets.push_back(char(i));
    const std::string longue(3'000'000, 'A');
    struct Cas {
        std::string contenu;
        std::size_t lignes;
    };
    for (const Cas& cas : {Cas{octets, 3}, Cas{longue, 1}, Cas{std::string(100'000, '\r'), 100'000},
                           Cas{std::string(100'000, '\0'), 1}}) {
        EcrireOctets(base + ".QVT", cas.contenu);
        EcrireOctets(base + ".QVM", cas.contenu);
        EcrireOctets(base + ".QVK", "[Grille]\r\nNomLong=" + cas.contenu);
        const Grille relue = LireGrille(base);
        EXPECT_EQ(relue.Cases.size(), cas.lignes);
        EXPECT_EQ(relue.TousMots, relue.Cases);
        EXPECT_LE(relue.NomLong.size(), 1023u);
    }
    EXPECT_EQ(LireGrille(base + ".QVT").Cases[0].size(), 100'000u);
    EcrireOctets(base + ".QVT", longue);
    EXPECT_EQ(LireGrille(base).Cases[0], longue);
}

} // namespace
} // namespace lexivane
