// The command line's manners, through the real executable: help and version
// on standard output, an unknown option named, a reader that stops early.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "commande/OptionsConnues.h"
#include "support/ExecutionProgramme.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace lexivane {
namespace {

using essai::Execution;
using essai::ExecuterProgramme;

// Starts the built program as a child process with chosen arguments and compares its exit status,
// output and error text with the expected wording. Most cases go through ExecuterProgramme, which
// hands back statut, sortie and erreurs; the last test uses ExecuterSansLecteur, whose status
// tells a death by signal from an ordinary exit. One test also walks the option table and looks
// for each name in the help and in two files of the source tree. The tests share no state, but the
// cases of the last one must run in their listed order, since one reads a file an earlier one
// wrote.
QProcessEnvironment OffScreen()
{
    // Default-constructed, so it holds nothing of the test's own environment, just the variable
    // inserted below.
    QProcessEnvironment variables;
    // Qt's offscreen platform needs no display, so a case that gets as far as starting Qt can run
    // on a machine without one.
    variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return variables;
}

TEST(Manieres, AideEtVersionSurLaSortieStandard)
{
    for (const char* option : {"--help", "-h"}) {
        const Execution e = ExecuterProgramme({QString::fromLatin1(option)});
        EXPECT_EQ(e.statut, 0) << option;
        EXPECT_EQ(e.erreurs, "") << option;
        EXPECT_TRUE(e.sortie.starts_with("Usage : lexivane96 --resoudre FICHIER")) << e.sortie;
        // Searched anywhere in the text, so the help may be reordered or realigned as long as
        // these pieces stay whole.
        for (const char* ligne : {"--toutes-occurrences", "--fabriquer SORTIE", "--verifier GRILLE",
                                  "lexivane96 [GRILLE.QVK]", "-V, --version", "Code de retour : 0"})
            EXPECT_NE(e.sortie.find(ligne), std::string::npos) << option << " : " << ligne;
    }
    for (const char* option : {"--version", "-V"}) {
        const Execution e = ExecuterProgramme({QString::fromLatin1(option)});
        EXPECT_EQ(e.statut, 0) << option;
        EXPECT_EQ(e.sortie, "Lexivane 96 1.03\n") << option;
        EXPECT_EQ(e.erreurs, "") << option;
    }
}

TEST(Manieres, UneOptionInconnueEstNommeeAvantLeModeDEmploi)
{
    const QString grille = QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/ANIMAUX.QVK");
    for (const QStringList& arguments : {
             // The unknown option stands alone, after a complete command, between a value and the
             // next option, then ahead of --help, which must not win over it.
             QStringList{"--foo"},
             QStringList{"--resoudre", grille, "--foo"},
             QStringList{"--fabriquer", "x.QVK", "--foo", "--mots", "m.txt"},
             QStringList{"--verifier", grille, "--foo", "--help"},
         }) {
        const Execution e = ExecuterProgramme(arguments);
        EXPECT_EQ(e.statut, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(e.sortie, "");
        EXPECT_TRUE(e.erreurs.starts_with("Option inconnue : --foo\nUsage : lexivane96 --resoudre FICHIER"))
            << e.erreurs;
    }
    // With one dash, what Qt does not take for its own is no grid's name.
    for (const char* option : {"-x", "-platform=offscreen"}) {
        const Execution e = ExecuterProgramme({QString::fromLatin1(option)}, 60'000, OffScreen());
        EXPECT_EQ(e.statut, 2) << option;
        // Unlike the two-dash cases, the error text may hold other lines around this one, and it
        // points to --help instead of printing the usage.
        EXPECT_NE(e.erreurs.find("Option inconnue : " + std::string(option) + "\nlexivane96 --help donne les options.\n"),
                  std::string::npos)
            << e.erreurs;
    }
    // A value is never taken for an option, whatever it looks like.
    const Execution e = ExecuterProgramme({QStringLiteral("--resoudre"), grille, QStringLiteral("--mots"),
                                           QStringLiteral("-h")});
    // Status 1, not the 0 of a help request nor the 2 of a bad command line: -h was taken as the
    // word file's name and could not be opened. The run therefore needs a working directory with
    // no file of that name.
    EXPECT_EQ(e.statut, 1);
    EXPECT_EQ(e.erreurs, "Ne peut ouvrir le fichier -h\n");
}

std::string Lire(const std::string& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    // A file that cannot be opened gives an empty string, since the stream iterator then equals
    // the end at once; callers must check for it.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// An option added to the table is also in the help, the manual page and the
// completion, or a user never learns of it.
TEST(Manieres, ChaqueOptionEstDecriteParLAideLeManuelEtLaCompletion)
{
    const std::string aide = ExecuterProgramme({QStringLiteral("--help")}).sortie;
    const std::string manuel = Lire(LEXIVANE_SOURCE_DIR "/resources/bureau/lexivane96.1");
    const std::string completion = Lire(LEXIVANE_SOURCE_DIR "/resources/bureau/lexivane96.bash");
    // Stops the test here, so an unreadable file is reported once and not again for every option.
    ASSERT_FALSE(manuel.empty());
    ASSERT_FALSE(completion.empty());
    for (const OptionConnue& option : OptionsConnues) {
        const std::string nom(option.Nom);
        // groff writes a minus sign as "\-".
        std::string enGroff;
        // Each dash becomes two characters: --help is looked for as \-\-help.
        for (const char c : nom)
            enGroff += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(aide.find(nom), std::string::npos) << nom << " absente de --help";
        EXPECT_NE(manuel.find(enGroff), std::string::npos) << nom << " absente du manuel";
        // One-dash names such as -V are required in the help and the manual, but not in the
        // completion.
        if (nom.starts_with("--")) {
            EXPECT_NE(completion.find(nom), std::string::npos) << nom << " absente de la compl\xC3\xA9tion";
        }
    }
}

TEST(Manieres, UnLecteurQuiSArreteFinitLeProgrammeSansMessage)
{
    QTemporaryDir temporaire;
    const std::string dossier = temporaire.path().toStdString();
    const std::string grille = LEXIVANE_SOURCE_DIR "/resources/GRILLES/ANIMAUX.QVK";
    for (const std::vector<std::string>& arguments : {
             // Order matters: the third case writes v.pdf, which the --importer case reads.
             std::vector<std::string>{"--resoudre", grille},
             std::vector<std::string>{"--resoudre", grille, "--pdf", dossier + "/s.pdf"},
             std::vector<std::string>{"--resoudre", grille, "--vierge", "--pdf", dossier + "/v.pdf"},
             std::vector<std::string>{"--resoudre", grille, "--image", dossier + "/s.png"},
             // The puzzle sheet just written, read back.
             std::vector<std::string>{"--importer", dossier + "/v.pdf", "--sortie", dossier + "/lue.QVK"},
             std::vector<std::string>{"--verifier", grille},
             std::vector<std::string>{"--help"},
             std::vector<std::string>{"--version"},
         }) {
        const auto [statut, erreurs] = essai::ExecuterSansLecteur(arguments, dossier);
        // The last argument labels a failure; the plain --resoudre case and --verifier both end
        // with the grid, so they share a label.
        const std::string cas = arguments.back();
        // WTERMSIG has a meaning only once WIFSIGNALED holds, hence the order. A program that
        // caught the broken pipe and exited, even with 0, would fail here.
        EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGPIPE) << cas << " : statut " << statut;
        EXPECT_EQ(erreurs, "") << cas;
    }
    // The exports and the grid read were written all the same.
    EXPECT_TRUE(std::filesystem::exists(dossier + "/s.pdf"));
    // Also vouches for v.pdf, from which this grid was read.
    EXPECT_TRUE(std::filesystem::exists(dossier + "/lue.QVK"));
}

} // namespace
} // namespace lexivane
