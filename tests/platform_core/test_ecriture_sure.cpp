// Checked writes and bounded reads, on real failing devices and files.
#include "platform/core/FichierOctets.h"
#include "platform/core/LectureBornee.h"
#include "support/DossierFerme.h"
#include "support/PetitDisque.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace lexivane {
namespace {

// The stream is a temporary, closed at the end of the statement, so the bytes have left its buffer
// when the function returns. Earlier content is truncated.
void EcrireOctets(const std::filesystem::path& fichier, const std::string& octets)
{
    std::ofstream(fichier, std::ios::binary) << octets;
}

// A file that cannot be opened reads as "", the same as an empty one.
std::string LireOctets(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using test::NomsDans;

// The members depend on their order: dossier is built from temporaire, then fichier from dossier.
// QTemporaryDir removes the folder when the fixture is destroyed.
class EcritureSure : public ::testing::Test {
protected:
    QTemporaryDir temporaire;
    std::filesystem::path dossier{temporaire.path().toStdString()};
    std::filesystem::path fichier = dossier / "essai.ini";
};

TEST_F(EcritureSure, UnLienGardeSaPlaceEtSaCibleChange)
{
    EcrireOctets(dossier / "vrai.ini", "ancien");
    // The link's target is relative, so it is resolved from the link's own folder. Renaming a new
    // file onto the link's path would replace the link itself and leave vrai.ini with its old
    // text.
    std::filesystem::create_symlink("vrai.ini", fichier);
    EXPECT_TRUE(RemplacerFichier(fichier, "nouveau"));
    EXPECT_TRUE(std::filesystem::is_symlink(fichier));
    EXPECT_EQ(LireOctets(dossier / "vrai.ini"), "nouveau");
}

TEST_F(EcritureSure, UnBrouillonAbandonneEstRemplaceUnBrouillonVivantRespecte)
{
    EcrireOctets(fichier, "ancien");
    // A draft on which nobody holds a lock counts as abandoned: it must not block the write, nor
    // remain after it.
    EcrireOctets(Brouillon(fichier), "laissé par un processus tué");
    EXPECT_TRUE(RemplacerFichier(fichier, "nouveau"));
    EXPECT_EQ(LireOctets(fichier), "nouveau");
    EXPECT_EQ(NomsDans(dossier), std::vector<std::string>{"essai.ini"});

    // Another writer holds its draft: this write gives up and leaves it.
    EcrireOctets(Brouillon(fichier), "en cours");
    // flock() locks belong to the open file description, so a second open conflicts with this one
    // even inside one process. That lets the test stand in for another writer.
    const int autre = ::open(Brouillon(fichier).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(autre, LOCK_EX), 0);
    EXPECT_FALSE(RemplacerFichier(fichier, "perdu"));
    ::close(autre);
    EXPECT_EQ(LireOctets(fichier), "nouveau");
    // The refused write must neither empty nor delete the draft it did not own.
    EXPECT_EQ(LireOctets(Brouillon(fichier)), "en cours");
}

// Writers of one file at the same moment take turns through its draft: each
// write is whole or refused as busy, never half done nor lost to another's
// removal of its draft.
TEST_F(EcritureSure, DesEcrituresSimultaneesSontEntieresOuRefuseesCommeOccupees)
{
    constexpr int Ecrivains = 4;
    std::vector<std::string> contenus;
    // Each writer repeats a letter of its own 20,000 times, so a file mixing two writers would
    // equal none of the contents.
    for (int i = 0; i < Ecrivains; ++i)
        contenus.push_back(std::string(20'000, char('a' + i)));
    std::atomic<int> autres{0};
    std::vector<std::thread> fils;
    for (int i = 0; i < Ecrivains; ++i)
        fils.emplace_back([&, i] {
            // errno is looked at only after a failed write, and each thread has its own, so one
            // writer's EBUSY cannot hide another's failure.
            for (int n = 0; n < 150; ++n)
                if (!RemplacerFichier(fichier, contenus[std::size_t(i)]) && errno != EBUSY)
                    ++autres;
        });
    // Joined before the counter and the file are read, so that no write is still under way.
    for (std::thread& f : fils)
        f.join();
    EXPECT_EQ(autres, 0) << "failures other than a busy draft";
    // Which writer came last is not fixed; any one whole content will do.
    EXPECT_NE(std::find(contenus.begin(), contenus.end(), LireOctets(fichier)), contenus.end());
    EXPECT_EQ(NomsDans(dossier), std::vector<std::string>{"essai.ini"});
}

TEST_F(EcritureSure, UnFichierEnLectureSeuleNEstPasRemplace)
{
    EcrireOctets(fichier, "garde");
    ::chmod(fichier.c_str(), 0444);
    // Renaming a new file into place needs rights on the folder, not on the file it replaces. The
    // file's own mode therefore has to be respected separately, and EACCES reported.
    EXPECT_FALSE(RemplacerFichier(fichier, "perdu"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(LireOctets(fichier), "garde");
    EXPECT_EQ(NomsDans(dossier), std::vector<std::string>{"essai.ini"});
}

TEST_F(EcritureSure, UnPeripheriqueNEstPasRemplace)
{
    // /dev/full opens normally and fails writes for lack of space. The second check makes sure the
    // device node was not swapped for an ordinary file.
    EXPECT_FALSE(RemplacerFichier("/dev/full", "octets"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// Ways a disk refuses bytes: full to the last page, one page left, a file
// size limit (ulimit -f).
struct CasDisque {
    const char* nom;
    std::size_t pagesLibres;
    rlim_t tailleMax;  // RLIM_INFINITY: no limit
};

class DisqueQuiRefuse : public EcritureSure, public ::testing::WithParamInterface<CasDisque> {};

TEST_P(DisqueQuiRefuse, LAncienFichierResteOctetPourOctet)
{
    // The new content needs three pages, more than any case grants: none free, one free, or a file
    // size limit of two pages.
    const std::string ancien(3000, 'a');
    const std::string nouveau(3 * test::TaillePage, 'n');
    // The result tells whether the disk could be mounted; if not, the test is skipped below rather
    // than passed with nothing checked.
    const bool monte = test::DansUnPetitDisque(dossier, 64 * test::TaillePage, [&] {
        // The old file has to be written before Remplir takes the room it needs.
        EcrireOctets(fichier, ancien);
        test::Remplir(dossier, GetParam().pagesLibres);
        // The default action of SIGXFSZ ends the process. Once it is ignored, a write past the
        // limit fails with an error that RemplacerFichier can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{GetParam().tailleMax, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        EXPECT_FALSE(RemplacerFichier(fichier, nouveau));
        EXPECT_EQ(LireOctets(fichier), ancien);
        // Only the old file and the filler remain: a failed write takes its draft away.
        EXPECT_EQ(NomsDans(dossier), (std::vector<std::string>{"essai.ini", "remplissage"}));
    });
    if (!monte)
        GTEST_SKIP() << "aucun tmpfs ne peut être monté ici (ni root, ni espace de noms utilisateur)";
}

// A folder closed to new files gets its file rewritten in place: on a full
// disk that must fail before the old content is touched.
TEST_F(EcritureSure, SurPlaceSurUnDisquePleinLAncienContenuReste)
{
    // Root passes over permission bits and can mount the disk, so this test runs only with its
    // rights.
    if (::geteuid() != 0)
        GTEST_SKIP() << "un dossier fermé sur un petit disque demande root";
    const std::string ancien(3000, 'a');
    const bool monte = test::DansUnPetitDisque(dossier, 64 * test::TaillePage, [&] {
        EcrireOctets(fichier, ancien);
        test::Remplir(dossier, 0);
        // Growing from 3,000 to 9,000 bytes needs room the full disk lacks, and rewriting in place
        // keeps no second copy to fall back on. Room must be secured before the first old byte is
        // overwritten.
        EXPECT_FALSE(test::DansUnDossierFerme(dossier, [&] { return RemplacerFichier(fichier, std::string(9000, 'n')); }));
        EXPECT_EQ(LireOctets(fichier), ancien);
        // Five bytes fit in the space the file already holds, so the same full disk must accept
        // them.
        EXPECT_TRUE(test::DansUnDossierFerme(dossier, [&] { return RemplacerFichier(fichier, "court"); }));
        EXPECT_EQ(LireOctets(fichier), "court");
    });
    if (!monte)
        GTEST_SKIP() << "aucun tmpfs ne peut être monté ici";
}

// TailleLimitee asks for more free pages than the 64 of the disk, so the size limit alone is what
// refuses.
INSTANTIATE_TEST_SUITE_P(Cas, DisqueQuiRefuse, ::testing::Values(
    CasDisque{"DisquePlein", 0, RLIM_INFINITY},
    CasDisque{"UnePageLibre", 1, RLIM_INFINITY},
    CasDisque{"TailleLimitee", 1000, 2 * test::TaillePage}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// Hostile files: each refused at once, without reading what it would give.
struct CasHostile {
    const char* nom;
    // Makes the file inside the test's folder and returns the path to read.
    std::function<std::filesystem::path(const std::filesystem::path& dossier)> preparer;
    EtatLecture attendu;
};

class FichierHostile : public EcritureSure, public ::testing::WithParamInterface<CasHostile> {};

TEST_P(FichierHostile, RefuseSansBloquerNiToutLire)
{
    const std::filesystem::path chemin = GetParam().preparer(dossier);
    std::size_t lus = 0;
    // The limit is 1,048,576 bytes. The callback sees each piece as it is read and returns false
    // to stop; that stop is reported as TropGrand too.
    const Lecture lecture = LireFichierBorne(chemin, 1 << 20, [&](std::string_view morceau) {
        lus += morceau.size();
        return lus < 100'000;
    });
    EXPECT_EQ(lecture.Etat, GetParam().attendu);
    EXPECT_TRUE(lecture.Octets.empty());
    // The piece that passes 100,000 has already been counted, so the bound leaves room for one
    // more piece rather than asking for an exact stop.
    EXPECT_LE(lus, 200'000u);
}

std::filesystem::path Fifo(const std::filesystem::path& dossier)
{
    // Opening a pipe for reading normally waits for a writer, and none comes here: a plain open
    // would hang the test instead of failing it.
    const auto chemin = dossier / "tube";
    ::mkfifo(chemin.c_str(), 0600);
    return chemin;
}

std::filesystem::path LienVersZero(const std::filesystem::path& dossier)
{
    // Endless data behind a link: the kind of file has to be judged at the link's target, as no
    // end of file would ever stop the reading.
    const auto chemin = dossier / "zero";
    std::filesystem::create_symlink("/dev/zero", chemin);
    return chemin;
}

std::filesystem::path Dossier(const std::filesystem::path& dossier)
{
    return dossier;
}

std::filesystem::path Absent(const std::filesystem::path& dossier)
{
    return dossier / "absent";
}

// Sparse: a gigabyte that takes no room.
std::filesystem::path Enorme(const std::filesystem::path& dossier)
{
    const auto chemin = dossier / "enorme";
    // resize_file() works only on a file that exists, so an empty one is made first.
    EcrireOctets(chemin, "");
    std::filesystem::resize_file(chemin, std::uintmax_t(1) << 30);
    return chemin;
}

std::filesystem::path RefuseParLAppelant(const std::filesystem::path& dossier)
{
    // 900,000 bytes stay under the reader's limit, so only the callback's false can end this
    // reading.
    const auto chemin = dossier / "lignes";
    EcrireOctets(chemin, std::string(900'000, '\n'));
    return chemin;
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierHostile, ::testing::Values(
    CasHostile{"Tube", Fifo, EtatLecture::Illisible},
    CasHostile{"LienVersDevZero", LienVersZero, EtatLecture::Illisible},
    CasHostile{"Dossier", Dossier, EtatLecture::Illisible},
    CasHostile{"Absent", Absent, EtatLecture::Illisible},
    CasHostile{"UnGigaOctet", Enorme, EtatLecture::TropGrand},
    CasHostile{"ArreteParLAppelant", RefuseParLAppelant, EtatLecture::TropGrand}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(CompteurLignes, CompteCommeUnMemo)
{
    struct Cas {
        std::vector<std::string> morceaux;
        std::size_t lignes;
        std::size_t premiere;
    };
    // "AB\r" then "\nC" is one CR LF cut between two pieces: two lines, not three. "\r\r\n\n"
    // holds three breaks (CR, CR LF, LF) and so three empty lines. A final break opens no further
    // line: "ABC\n" counts 1.
    for (const Cas& cas : {Cas{{""}, 0, 0}, Cas{{"AB"}, 1, 2}, Cas{{"AB\r", "\nC"}, 2, 2},
                           Cas{{"\r\r\n\n"}, 3, 0}, Cas{{"ABC\n"}, 1, 3}, Cas{{"A", "B", "\n", "\n"}, 2, 2}}) {
        // A new counter for each case, since it carries its state from one piece to the next.
        CompteurLignes compteur;
        for (const std::string& morceau : cas.morceaux)
            compteur.Ajouter(morceau);
        EXPECT_EQ(compteur.Lignes(), cas.lignes) << cas.morceaux[0];
        EXPECT_EQ(compteur.LongueurPremiereLigne(), cas.premiere) << cas.morceaux[0];
    }
}

} // namespace
} // namespace lexivane
