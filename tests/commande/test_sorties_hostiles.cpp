// Output files of the command line met by what a user or another process may
// have put in their way: a second export of the same file at the same time,
// a file size limit, a link at the draft's name, a read-only file, a folder
// that makes no files, names as long as a folder takes.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/PetitDisque.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace lexivane {
namespace {

// What a finished run leaves to check: its exit code and everything it wrote on standard error.
struct Fin {
    int statut = -1;  // -1: killed or not ended
    std::string erreurs;
};

// Starts the program and returns at once, so that two runs can overlap. The caller owns the
// process and must hand it to Attendre, which deletes it. Standard output goes to the null device
// unless a file is given; standard error stays readable through the process.
QProcess* Demarrer(const QStringList& arguments, rlim_t tailleMax = RLIM_INFINITY,
                   const QString& sortie = QProcess::nullDevice())
{
    auto* processus = new QProcess;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The child keeps the rest of the environment but never sees this variable, whatever session
    // runs the tests.
    environnement.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    processus->setProcessEnvironment(environnement);
    processus->setStandardOutputFile(sortie);
    // As `ulimit -f` would set it for the program.
    processus->setChildProcessModifier([tailleMax] {
        // This runs in the child between fork and exec, so the limit binds the program and not the
        // test process. The value is in bytes, and setting the hard limit too keeps the program
        // from raising it again.
        const rlimit limite{tailleMax, tailleMax};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    });
    processus->start(QStringLiteral(LEXIVANE_BINARY_DIR "/lexivane96"), arguments);
    return processus;
}

// Takes ownership of the process: after this call the pointer is dead. A run longer than two
// minutes is recorded as a failure of the test.
Fin Attendre(QProcess* processus)
{
    EXPECT_TRUE(processus->waitForFinished(120'000));
    // An exit code means something only after a normal exit. A run ended by a signal becomes -1,
    // which matches neither the 0 nor the 1 the tests expect, so a crash cannot pass for a
    // reported error.
    Fin fin{processus->exitStatus() == QProcess::NormalExit ? processus->exitCode() : -1,
            processus->readAllStandardError().toStdString()};
    delete processus;
    return fin;
}

Fin Lancer(const QStringList& arguments, rlim_t tailleMax = RLIM_INFINITY)
{
    return Attendre(Demarrer(arguments, tailleMax));
}

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string Octets(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Relies on pdfinfo being installed: if it cannot start, waitForFinished returns false and the
// sheet counts as unreadable.
bool PdfLisible(const std::filesystem::path& fichier)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {QString::fromStdString(fichier.string())});
    return pdfinfo.waitForFinished(30'000) && pdfinfo.exitStatus() == QProcess::NormalExit && pdfinfo.exitCode() == 0;
}

QString Q(const std::filesystem::path& chemin)
{
    return QString::fromStdString(chemin.string());
}

// UTF-8 bytes. The literal is cut after \xA9 because the c of "crit" is a hexadecimal digit and
// would be read as part of the escape.
const std::string NonEcrit = "n'a pas pu \xC3\xAA" "tre \xC3\xA9" "crit : ";

// Each test gets its own temporary folder, deleted with the fixture. The members are initialised
// in the order they are declared, and dossier and grille are built from the ones before them, so
// that order must stay.
class SortiesHostiles : public ::testing::Test {
protected:
    QTemporaryDir temporaire;
    std::filesystem::path dossier{temporaire.path().toStdString()};
    std::filesystem::path grille = dossier / "grille.QVT";

    // These two files are all the folder holds at the start, which is why the tests list it
    // afterwards: a draft left behind would appear as an extra name.
    void SetUp() override
    {
        std::ofstream(dossier / "grille.QVT", std::ios::binary) << "CHAT\r\nABCD\r\nTEST\r\n";
        std::ofstream(dossier / "grille.QVM", std::ios::binary) << "CHAT\r\nTAC\r\nTSET\r\n";
    }

    QStringList Resoudre(const char* option, const std::filesystem::path& sortie) const
    {
        return {QStringLiteral("--resoudre"), Q(grille), QString::fromUtf8(option), Q(sortie)};
    }

    // The complete expected standard error for a refused output, from the path between French
    // quotation marks to the final newline, so that an extra line also fails the comparison.
    std::string Message(const std::filesystem::path& sortie, const std::string& raison) const
    {
        return "Le fichier \xC2\xAB " + sortie.string() + " \xC2\xBB " + NonEcrit + raison + ".\n";
    }
};

// Two exports of one sheet at once: each ends with a whole sheet, or says
// that another process is writing it; never a broken file nor a false success.
TEST_F(SortiesHostiles, DeuxFeuillesDansLeMemeFichierEnMemeTemps)
{
    const std::filesystem::path pdf = dossier / "feuille.pdf";
    const std::string occupe = Message(pdf, "un autre processus est en train d'\xC3\xA9" "crire ce fichier");
    int reussis = 0;
    for (int paire = 0; paire < 12; ++paire) {
        // Both are started before either is waited for; using Lancer here would run them one after
        // the other and test nothing.
        QProcess* a = Demarrer(Resoudre("--pdf", pdf));
        QProcess* b = Demarrer(Resoudre("--pdf", pdf));
        for (const Fin& fin : {Attendre(a), Attendre(b)}) {
            if (fin.statut == 0) {
                ++reussis;
                EXPECT_EQ(fin.erreurs, "");
            } else {
                EXPECT_EQ(fin.statut, 1);
                // The loser may fail only for this reason. Which of the two loses, or whether
                // either does, depends on timing, so both outcomes are accepted.
                EXPECT_EQ(fin.erreurs, occupe) << "paire " << paire;
            }
        }
        // Checked after each pair, since from the second pair on the file already exists and is
        // being replaced.
        EXPECT_TRUE(PdfLisible(pdf)) << "paire " << paire;
        EXPECT_EQ(test::NomsDans(dossier), (std::vector<std::string>{"feuille.pdf", "grille.QVM", "grille.QVT"}))
            << "paire " << paire;
    }
    // Twelve pairs with at least one success each give at least 12; no contention at all would
    // give 24.
    EXPECT_GE(reussis, 12);
}

// Past the file size limit the write fails and says why, the old file stays
// and no draft is left; the program is not killed.
TEST_F(SortiesHostiles, LimiteDeTailleDesFichiers)
{
    for (const char* option : {"--image", "--pdf"}) {
        // The third character tells the options apart: "--image" has i there and gets .png,
        // "--pdf" has p and gets .pdf.
        const std::filesystem::path sortie = dossier / (std::string("ancienne") + (option[2] == 'i' ? ".png" : ".pdf"));
        std::ofstream(sortie, std::ios::binary) << "ancienne";
        // The limit is 1024 bytes, which the exported picture or sheet must exceed for the write
        // to fail.
        const Fin fin = Lancer(Resoudre(option, sortie), 1024);
        EXPECT_EQ(fin.statut, 1) << option;
        EXPECT_EQ(fin.erreurs, Message(sortie, "fichier trop grand pour ce disque")) << option;
        EXPECT_EQ(Octets(sortie), "ancienne") << option;
        // Removed so that the final listing expects only the two files from SetUp, and any draft
        // from this loop would show.
        std::filesystem::remove(sortie);
    }
    // The same limit on a made grid, down to 16 bytes. Only the exit code is checked here, then
    // that neither faite.QVK nor a draft remains.
    const Fin fin = Lancer({QStringLiteral("--fabriquer"), Q(dossier / "faite.QVK"), QStringLiteral("--mots"),
                            Q(dossier / "grille.QVM"), QStringLiteral("--enigme"), QStringLiteral("BCD"),
                            QStringLiteral("--lignes"), QStringLiteral("3"), QStringLiteral("--colonnes"),
                            QStringLiteral("4"), QStringLiteral("--graine"), QStringLiteral("1")},
                           16);
    EXPECT_EQ(fin.statut, 1) << fin.erreurs;
    EXPECT_EQ(test::NomsDans(dossier), (std::vector<std::string>{"grille.QVM", "grille.QVT"}));
}

// The name becomes the end of the test's name, so it may hold only letters and digits and must
// differ from the others.
struct CasObstacle {
    const char* nom;
    // Puts something in the way of writing `sortie`; gives the reason said.
    std::function<std::string(const std::filesystem::path& sortie)> preparer;
};

class SortieEmpechee : public SortiesHostiles, public ::testing::WithParamInterface<CasObstacle> {};

TEST_P(SortieEmpechee, ExitUnEtLaRaison)
{
    for (const char* option : {"--image", "--pdf"}) {
        // The two options write to different names, so the obstacle set for the first does not
        // stand in the way of setting the second.
        const std::filesystem::path sortie = dossier / (std::string("sortie") + (option[2] == 'i' ? ".png" : ".pdf"));
        // The obstacle must be in place before the program starts, and the reason it returns
        // depends on the output's name.
        const std::string raison = GetParam().preparer(sortie);
        const Fin fin = Lancer(Resoudre(option, sortie));
        EXPECT_EQ(fin.statut, 1) << option;
        EXPECT_EQ(fin.erreurs, Message(sortie, raison)) << option;
    }
}

INSTANTIATE_TEST_SUITE_P(Cas, SortieEmpechee, ::testing::Values(
    CasObstacle{"LienAuNomDuBrouillon", [](const std::filesystem::path& sortie) {
        // For sortie.png the draft is .sortie.png.brouillon, in the same folder. The link's target
        // does not exist, so a plain existence check that follows links would miss it.
        const std::string brouillon = "." + sortie.filename().string() + ".brouillon";
        std::filesystem::create_symlink("ailleurs", sortie.parent_path() / brouillon);
        return "un lien symbolique occupe le nom de son brouillon \xC2\xAB " + brouillon + " \xC2\xBB";
    }},
    CasObstacle{"DossierAuNomDuBrouillon", [](const std::filesystem::path& sortie) {
        const std::string brouillon = "." + sortie.filename().string() + ".brouillon";
        std::filesystem::create_directory(sortie.parent_path() / brouillon);
        return "autre chose qu'un fichier occupe le nom de son brouillon \xC2\xAB " + brouillon + " \xC2\xBB";
    }},
    CasObstacle{"FichierEnLectureSeule", [](const std::filesystem::path& sortie) {
        // The content is written first, since the permissions set next would refuse it.
        std::ofstream(sortie) << "garde";
        std::filesystem::permissions(sortie, std::filesystem::perms::owner_read | std::filesystem::perms::group_read
                                                 | std::filesystem::perms::others_read);
        return std::string("le fichier est en lecture seule");
    }}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// /proc holds files but makes none.
TEST_F(SortiesHostiles, UnDossierQuiNeFaitPasDeFichiers)
{
    // The first file exists and cannot be written; the second does not exist and cannot be
    // created. Each has its own reason.
    for (const auto& [sortie, raison] : {std::pair{"/proc/version", "le fichier est en lecture seule"},
                                         {"/proc/feuille.pdf", "ce dossier n'accepte pas de nouveau fichier"}}) {
        const Fin fin = Lancer(Resoudre("--pdf", sortie));
        EXPECT_EQ(fin.statut, 1);
        EXPECT_EQ(fin.erreurs, Message(sortie, raison));
    }
}

// A report that cannot be written fails the command, as --resoudre does.
TEST_F(SortiesHostiles, RapportVersDevFull)
{
    // CHAT and TAC take 4 + 3 = 7 cells when they do not cross, and the five letters of BCDEF fill
    // the rest of the 3 by 4 grid.
    std::ofstream(dossier / "mots.txt") << "CHAT\nTAC\n";
    const QStringList fabriquer{QStringLiteral("--fabriquer"), Q(dossier / "faite.QVK"), QStringLiteral("--mots"),
                                Q(dossier / "mots.txt"), QStringLiteral("--enigme"), QStringLiteral("BCDEF"),
                                QStringLiteral("--lignes"), QStringLiteral("3"), QStringLiteral("--colonnes"),
                                QStringLiteral("4"), QStringLiteral("--graine"), QStringLiteral("1")};
    // This first run has a working output. It proves the arguments are good, so that the later
    // failure comes from the report, and it makes the grid that --verifier reads.
    ASSERT_EQ(Lancer(fabriquer).statut, 0);
    for (const QStringList& arguments : {fabriquer, QStringList{QStringLiteral("--verifier"), Q(dossier / "faite.QVK")},
                                         QStringList{QStringLiteral("--resoudre"), Q(grille)}}) {
        // Opening /dev/full succeeds but writing to it fails as on a full disk, so the error
        // appears only when the report is written out.
        const Fin fin = Attendre(Demarrer(arguments, RLIM_INFINITY, QStringLiteral("/dev/full")));
        EXPECT_EQ(fin.statut, 1) << arguments.first().toStdString();
        EXPECT_EQ(fin.erreurs, "Ne peut \xC3\xA9" "crire le r\xC3\xA9sultat.\n") << arguments.first().toStdString();
    }
}

// 255 bytes: as long as a name can be, with no room for ".brouillon".
TEST_F(SortiesHostiles, UnNomDe255Octets)
{
    for (const char* extension : {".png", ".pdf"}) {
        // 251 letters and the four characters of the extension make 255.
        const std::filesystem::path sortie = dossier / (std::string(251, 's') + extension);
        // Both extensions begin with p, so the letter after it decides between --image and --pdf.
        const Fin fin = Lancer(Resoudre(extension[1] == 'p' && extension[2] == 'n' ? "--image" : "--pdf", sortie));
        EXPECT_EQ(fin.statut, 0) << fin.erreurs;
        EXPECT_TRUE(std::filesystem::is_regular_file(sortie));
        std::filesystem::remove(sortie);
    }
    // Whatever name the draft took, nothing of it may remain.
    EXPECT_EQ(test::NomsDans(dossier), (std::vector<std::string>{"grille.QVM", "grille.QVT"}));
}

} // namespace
} // namespace lexivane
