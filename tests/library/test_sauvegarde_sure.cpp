// Saving a grid when the machine fails: a disk that refuses bytes, a process
// killed in the middle of a save. The old grid stays whole, a reader sees
// the old grid or the new one, never a mix, and no draft is left behind.
#include "DossierTest.h"
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"
#include "support/PetitDisque.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lexivane {
namespace {

using test::EcrireOctets;
using test::LireOctets;

using test::NomsDans;

Grille GrandeGrille(char lettre, std::size_t mots)
{
    Grille grille{std::vector<std::string>(50, std::string(50, lettre)), {}, std::string("Grille ") + lettre,
                  std::string(1, lettre)};
    for (std::size_t i = 0; i < mots; ++i)
        grille.TousMots.push_back(std::string(12, lettre) + std::to_string(i));
    return grille;
}

struct CasDisque {
    const char* nom;
    std::size_t pagesLibres;
    rlim_t tailleMax;
    const char* message;   // followed by the file's path
    const char* extension; // the file named in the message
};

class SauvegardeSurDisqueQuiRefuse : public test::DossierTest, public ::testing::WithParamInterface<CasDisque> {};

TEST_P(SauvegardeSurDisqueQuiRefuse, LAncienneGrilleResteOctetPourOctet)
{
    const std::string base = Chemin("grille").string();
    const bool monte = test::DansUnPetitDisque(dossier, 64 * test::TaillePage, [&] {
        EcrireOctets(base + ".QVK", "[Grille]\r\nNomLong=Ancienne\r\nEnigme=A\r\n[Autre]\r\nCle=garde\r\n");
        EcrireOctets(base + ".QVT", "AB\r\nCD\r\n");
        EcrireOctets(base + ".QVM", "AB\r\nCD\r\n");
        const auto avant = std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")};
        test::Remplir(dossier, GetParam().pagesLibres);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{GetParam().tailleMax, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limite);

        std::string message = "(aucune erreur)";
        try {
            EcrireGrille(base, GrandeGrille('N', 2000));
        } catch (const Erreur& e) {
            message = e.what();
        }
        EXPECT_EQ(message, GetParam().message + base + GetParam().extension);
        EXPECT_EQ((std::vector{LireOctets(base + ".QVK"), LireOctets(base + ".QVT"), LireOctets(base + ".QVM")}),
                  avant);
        EXPECT_EQ(NomsDans(dossier), (std::vector<std::string>{"grille.QVK", "grille.QVM", "grille.QVT", "remplissage"}));
    });
    if (!monte)
        GTEST_SKIP() << "aucun tmpfs ne peut être monté ici (ni root, ni espace de noms utilisateur)";
}

INSTANTIATE_TEST_SUITE_P(Cas, SauvegardeSurDisqueQuiRefuse, ::testing::Values(
    CasDisque{"DisquePlein", 0, RLIM_INFINITY, "Ne peut \xC3\xA9" "crire dans ", ".QVK"},
    CasDisque{"UnePageLibre", 1, RLIM_INFINITY, "Ne peut cr\xC3\xA9" "er le fichier ", ".QVT"},
    CasDisque{"TailleLimitee", 1000, 4 * test::TaillePage, "Ne peut cr\xC3\xA9" "er le fichier ", ".QVM"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// A child saves the old and the new grid in turn, without end, and is killed
// at a random moment; the grid is then read back, by the path the child used
// or, when the child saves through a path relative to its own working
// folder, from another working folder.
class SauvegardeTuee : public test::DossierTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SauvegardeTuee, TueEnPleineSauvegardeLaGrilleEstLAncienneOuLaNouvelle)
{
    const bool relatif = GetParam();
    const std::string base = Chemin("grille").string();
    const Grille grilles[2] = {GrandeGrille('A', 3000), GrandeGrille('B', 6000)};
    // Kills fall within the first few saves whatever the speed of this build.
    EcrireGrille(base, grilles[1]);
    const auto debut = std::chrono::steady_clock::now();
    EcrireGrille(base, grilles[0]);
    const auto duree = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    std::mt19937 hasard(14);
    std::uniform_int_distribution<long> attente(0, 3 * duree.count() + 500);
    int vues[2] = {0, 0};
    // On a loaded machine a child may be killed before its first save ends,
    // so the trials go on, within a bound, until both versions have been met.
    for (int essai = 0; essai < 150 || (essai < 1000 && (vues[0] == 0 || vues[1] == 0)); ++essai) {
        int pret[2];
        ASSERT_EQ(::pipe(pret), 0);
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            ::close(pret[0]);
            std::string ecrite = base;
            if (relatif) {
                std::filesystem::current_path(dossier.parent_path());
                ecrite = (dossier.filename() / "grille").string();
            }
            const char octet = 1;
            if (::write(pret[1], &octet, 1) != 1)
                ::_exit(1);
            for (int n = 1;; ++n)
                EcrireGrille(ecrite, grilles[n % 2]);
        }
        ::close(pret[1]);
        // The wait starts once the child runs, not once it is forked.
        char octet = 0;
        ASSERT_EQ(::read(pret[0], &octet, 1), 1);
        ::close(pret[0]);
        ::usleep(useconds_t(attente(hasard)));
        ::kill(enfant, SIGKILL);
        ::waitpid(enfant, nullptr, 0);

        const Grille lue = LireGrille(base);
        const bool ancienne = lue == grilles[0];
        ASSERT_TRUE(ancienne || lue == grilles[1]) << "essai " << essai << " : un mélange des deux grilles";
        ++vues[ancienne ? 0 : 1];
        ASSERT_EQ(NomsDans(dossier), (std::vector<std::string>{"grille.QVK", "grille.QVM", "grille.QVT"}))
            << "essai " << essai;
    }
    // Both versions were met: the kills did fall inside saves.
    EXPECT_GT(vues[0], 0);
    EXPECT_GT(vues[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Chemin, SauvegardeTuee, ::testing::Bool(),
                         [](const auto& cas) { return std::string(cas.param ? "Relatif" : "Absolu"); });

} // namespace
} // namespace lexivane
