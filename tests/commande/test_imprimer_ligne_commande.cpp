// --imprimer through the real executable and a private spooler: the job is
// the --pdf sheet, the exit status says whether the spooler took it, and
// standard error holds the program's own message and nothing of Qt's.
#include "support/EncrePdf.h"
#include "support/ExecutionProgramme.h"
#include "support/SpouleurPrive.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace lexivane {
namespace {

using essai::Execution;

// Runs the real program with --resoudre and --imprimer against a CUPS spooler of its own, then
// reads the result on both sides: exit status and messages from the process, printed sheet and job
// count from the queue. Each test gets a fresh spooler and a fresh temporary folder; SetUp writes
// a small grid and its word list there, and Resoudre solves that grid with the options under test.
// The queues a test needs must be added before the run, because the program looks for them while
// it runs. Refusals are expected to end with status 1 and one French message, wrong arguments with
// status 2 and the usage text.
class ImprimerEnLigneDeCommande : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its spooler.
        ASSERT_TRUE(spouleur.Pret()) << spouleur.Erreur().toStdString();
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the program starts. CHIEN is not in the grid, which puts a word that is not found on the
        // sheet too.
        std::ofstream(dossier.filePath(QStringLiteral("grille.QVT")).toStdString(), std::ios::binary)
            << "CHAT\r\nABCD\r\nTEST\r\n";
        std::ofstream(dossier.filePath(QStringLiteral("grille.QVM")).toStdString(), std::ios::binary)
            << "CHAT\r\nTAC\r\nTSET\r\nCHIEN\r\n";
    }

    // Without XDG_RUNTIME_DIR, where Qt would complain on standard error.
    Execution Resoudre(const QStringList& options, const QProcessEnvironment& variables = {})
    {
        // The grid goes right after --resoudre, so a test gives only the options that follow it.
        return essai::ExecuterProgramme(
            QStringList{QStringLiteral("--resoudre"), dossier.filePath(QStringLiteral("grille.QVT"))} + options,
            60'000, variables);
    }

    essai::SpouleurPrive spouleur;
    QTemporaryDir dossier;
};

TEST_F(ImprimerEnLigneDeCommande, LaFeuilleVaALaFileParDefautOuALaFileNommee)
{
    // The second argument makes the queue the default one: bureau must get the job that names no
    // queue, atelier only the one addressed to it.
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), true));
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("atelier"), false));
    const QString pdf = dossier.filePath(QStringLiteral("export.pdf"));
    // The sheet exported by --pdf serves as the reference for the printed one, and its text output
    // as the reference for standard output.
    const Execution exporte = Resoudre({QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(exporte.statut, 0) << exporte.erreurs;

    const Execution e = Resoudre({QStringLiteral("--imprimer")});
    EXPECT_EQ(e.statut, 0);
    EXPECT_EQ(e.erreurs, "");
    EXPECT_EQ(e.sortie, exporte.sortie);
    // The program may end before the spooler has finished the job, so the test waits for the
    // printed file; an empty path means that none came.
    const QString imprime = spouleur.AttendreSortie(QStringLiteral("bureau"));
    ASSERT_FALSE(imprime.isEmpty());
    const essai::Encre papier = essai::EncrePdf(imprime);
    const essai::Encre reference = essai::EncrePdf(pdf);
    // Two blank sheets would also match, so the reference must first show that it holds a real
    // drawing.
    ASSERT_GT(reference.Pixels, 1000);
    EXPECT_TRUE(essai::MemePlace(papier, reference, 3))
        << essai::Decrire(papier) << " / " << essai::Decrire(reference);

    const Execution nommee = Resoudre({QStringLiteral("--imprimer"), QStringLiteral("atelier")});
    EXPECT_EQ(nommee.statut, 0) << nommee.erreurs;
    EXPECT_FALSE(spouleur.AttendreSortie(QStringLiteral("atelier")).isEmpty());
    // Still the single job of the first run: naming atelier must not send a copy to the default
    // queue.
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("bureau")), 1);
}

// A reader that stops early after the sheet is printed: the quiet end of
// every mode, though the printing code ignores SIGPIPE.
TEST_F(ImprimerEnLigneDeCommande, UnLecteurQuiSArreteNeDonneAucunMessage)
{
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), true));
    const auto [statut, erreurs] = essai::ExecuterSansLecteur(
        {"--resoudre", dossier.filePath(QStringLiteral("grille.QVT")).toStdString(), "--imprimer"},
        dossier.path().toStdString());
    // The raw wait status is examined, since the process must die of SIGPIPE itself; a normal exit
    // with an error code would fail here.
    EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGPIPE) << "statut " << statut;
    EXPECT_EQ(erreurs, "");
    // The broken output costs only the text: the job was handed over before it and still comes
    // out.
    EXPECT_FALSE(spouleur.AttendreSortie(QStringLiteral("bureau")).isEmpty());
}

TEST_F(ImprimerEnLigneDeCommande, SansImprimanteUnMessageEtLeStatut1)
{
    const Execution e = Resoudre({QStringLiteral("--imprimer")});
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "");
    // No queue was added in this test. The literal is cut after \xA9 because the next letter, e,
    // is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(e.erreurs, "Aucune imprimante n'est install\xC3\xA9" "e.\n");
}

// The user's own defaults (lpoptions, in their home folder) reach the job.
TEST_F(ImprimerEnLigneDeCommande, LesOptionsDeLUtilisateurVontAuTravail)
{
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), true));
    const QTemporaryDir maison;
    // An output stream does not create folders, so .cups must exist before lpoptions is written.
    ASSERT_TRUE(QDir(maison.path()).mkpath(QStringLiteral(".cups")));
    std::ofstream(maison.filePath(QStringLiteral(".cups/lpoptions")).toStdString())
        << "Dest bureau sides=two-sided-long-edge\n";
    QProcessEnvironment variables;
    // A home folder made for the test keeps the result independent of the lpoptions of whoever
    // runs it.
    variables.insert(QStringLiteral("HOME"), maison.path());
    const Execution e = Resoudre({QStringLiteral("--imprimer")}, variables);
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    ASSERT_FALSE(spouleur.AttendreSortie(QStringLiteral("bureau")).isEmpty());
    // The option is read back from the job held by the spooler, which proves that it travelled
    // with the sheet and was not merely parsed.
    EXPECT_EQ(spouleur.AttributsTravail(spouleur.DernierTravail(QStringLiteral("bureau")))["sides"],
              "two-sided-long-edge");
}

TEST_F(ImprimerEnLigneDeCommande, SansFileParDefautLeMessageNommeLesFiles)
{
    // The queue exists but is not the default: the program must not pick it by itself, even though
    // it is the only one.
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), false));
    const Execution e = Resoudre({QStringLiteral("--imprimer")});
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreurs, "Aucune imprimante n'est choisie par d\xC3\xA9" "faut ; nommez l'une de celles-ci : "
                         "\xC2\xAB bureau \xC2\xBB.\n");
}

TEST_F(ImprimerEnLigneDeCommande, SansServiceDImpressionLeMessageLeDit)
{
    QProcessEnvironment variables;
    // Nothing creates this socket, so the program finds no server although the private spooler is
    // running.
    variables.insert(QStringLiteral("CUPS_SERVER"), dossier.filePath(QStringLiteral("personne.sock")));
    const Execution e = Resoudre({QStringLiteral("--imprimer")}, variables);
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreurs, "Le service d'impression (CUPS) ne r\xC3\xA9pond pas.\n");
}

// One refused queue: nom ends the test's name, file is the argument of --imprimer, and message is
// the expected text without its final newline.
struct CasRefus {
    const char* nom;
    const char* file;
    const char* message;
};

class FileRefusee : public ImprimerEnLigneDeCommande, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(FileRefusee, MessageFrancaisEtStatut1)
{
    // The stopped queue is also the default. In the absente case it is there to show that an
    // unknown name does not fall back on the default queue, hence the count of 0 jobs below.
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("arretee"), true));
    ASSERT_TRUE(spouleur.ArreterFile(QStringLiteral("arretee")));
    const Execution e = Resoudre({QStringLiteral("--imprimer"), QString::fromUtf8(GetParam().file)});
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(e.erreurs, std::string(GetParam().message) + "\n");
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("arretee")), 0);
}

// The names given by nom must be unique and made of letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Cas, FileRefusee,
    ::testing::Values(CasRefus{"FileAbsente", "absente", "L'imprimante \xC2\xAB absente \xC2\xBB n'existe pas."},
                      CasRefus{"FileArretee", "arretee",
                               "L'imprimante \xC2\xAB arretee \xC2\xBB est arr\xC3\xAAt\xC3\xA9" "e."}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(ImprimerEnLigneDeCommande, UnPdfImpossibleAEcrireNeDitQueLeMessageDuProgramme)
{
    // The folder absent is never created, so the sheet has nowhere to go.
    const QString pdf = dossier.filePath(QStringLiteral("absent/feuille.pdf"));
    const Execution e = Resoudre({QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(e.statut, 1);
    // Nothing of Qt's "QPainter::begin(): Returned false".
    EXPECT_EQ(e.erreurs, "Le fichier \xC2\xAB " + pdf.toStdString()
                             + " \xC2\xBB n'a pas pu \xC3\xAAtre \xC3\xA9" "crit : dossier introuvable.\n");
}

TEST_F(ImprimerEnLigneDeCommande, DeuxFoisImprimerEstUnMauvaisUsage)
{
    // There is no queue named a, which alone would give status 1; status 2 shows that the repeated
    // option is what gets reported.
    const Execution e = Resoudre({QStringLiteral("--imprimer"), QStringLiteral("a"), QStringLiteral("--imprimer")});
    EXPECT_EQ(e.statut, 2);
    EXPECT_TRUE(e.erreurs.starts_with("Usage : lexivane96 --resoudre FICHIER")) << e.erreurs;
}

} // namespace
} // namespace lexivane
