// --importer through the real executable: a sheet of the program's own, as
// a PDF, becomes a grid that --resoudre solves whole; a picture without a
// grid, a file that is no picture and a picture too large to decode are
// refused with a message, exit status 1 and no file written.
#include "library/FichiersGrille.h"
#include "support/ExecutionProgramme.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace lexivane {
namespace {

using essai::Execution;

Execution Executer(const QStringList& arguments)
{
    return essai::ExecuterProgramme(arguments, 120'000);
}

// Names are the file system's bytes: a picture and a grid named in Latin-1,
// given as they are (QProcess would turn them into UTF-8 first), in a folder
// named so too.
TEST(Importer, UneImageEtUneGrilleAuxNomsQuiNeSontPasEnUtf8)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("feuille.pdf"));
    ASSERT_EQ(essai::ExecuterProgramme({"--resoudre",
                                        QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/ANIMAUX.QVK"),
                                        "--vierge", "--pdf", pdf})
                  .statut,
              0);
    const std::filesystem::path latin1 = std::filesystem::path(dossier.path().toStdString()) / "Caf\xE9";
    ASSERT_TRUE(std::filesystem::create_directory(latin1));
    const std::string image = (latin1 / "feuille \xE9t\xE9.pdf").string();
    const std::string sortie = (latin1 / "grille lue \xE9t\xE9.QVK").string();
    std::filesystem::rename(pdf.toStdString(), image);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        const int nul = ::open("/dev/null", O_WRONLY);
        ::dup2(nul, 1);
        ::execl(LEXIVANE_BINARY_DIR "/lexivane96", "lexivane96", "--importer", image.c_str(), "--sortie",
                sortie.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
    for (const char* extension : {".QVK", ".QVM", ".QVT"})
        EXPECT_TRUE(std::filesystem::is_regular_file(latin1 / ("grille lue \xE9t\xE9" + std::string(extension))))
            << extension;
    // QTemporaryDir cannot see a name that is not UTF-8.
    std::filesystem::remove_all(latin1);
}

int Compter(const std::string& texte, const std::string& motif)
{
    int n = 0;
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        ++n;
    return n;
}

TEST(Importer, UneFeuilleDuProgrammeDevientUneGrilleQueResoudreResout)
{
    QTemporaryDir dossier;
    const QString grille = QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/ANIMAUX.QVK");
    // A name that starts with a dash is a file, not an option, for pdftoppm too.
    const QString pdf = dossier.filePath(QStringLiteral("-feuille.pdf"));
    ASSERT_EQ(Executer({"--resoudre", grille, "--vierge", "--pdf", pdf}).statut, 0);

    const QString sortie = dossier.filePath(QStringLiteral("LUE.QVK"));
    const Execution import = Executer({"--importer", pdf, "--sortie", sortie, "--nom", "Animaux lus"});
    ASSERT_EQ(import.statut, 0) << import.erreurs;
    EXPECT_NE(import.sortie.find("10 colonnes, 10 lignes, 21 mots."), std::string::npos) << import.sortie;
    EXPECT_NE(import.sortie.find("  DFU\xC5\x92"
                                 "BBPASE\n"),
              std::string::npos)
        << import.sortie;

    const Grille originale = LireGrille(grille.toStdString());
    const Grille lue = LireGrille(sortie.toStdString());
    EXPECT_EQ(lue.Cases, originale.Cases);
    EXPECT_EQ(lue.TousMots, originale.TousMots);
    EXPECT_EQ(lue.NomLong, "Animaux lus");

    const Execution solution = Executer({"--resoudre", sortie});
    ASSERT_EQ(solution.statut, 0) << solution.erreurs;
    EXPECT_EQ(Compter(solution.sortie, "Trouv\xC3\xA9 : "), int(originale.TousMots.size()));
    EXPECT_NE(solution.sortie.find("Lettres restantes : BASSECOUR."), std::string::npos);
}

// A picture of the right kind but of no grid; a file named like a picture
// that is none; a PNG whose header gives 20000 by 20000 points (its pixels
// would take 400 MB) over the data of a single point.
struct Refus {
    const char* nom;
    QByteArray (*contenu)();
    const char* message;
};

QByteArray PageSansGrille()
{
    QImage image(800, 1100, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    for (int l = 0; l < 30; ++l)
        peintre.drawText(60, 80 + 30 * l, QStringLiteral("Une page de texte courant, sans grille de lettres."));
    peintre.end();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

QByteArray Texte()
{
    return "ceci n'est pas une image\n";
}

QByteArray PngImmense()
{
    QImage petite(1, 1, QImage::Format_Grayscale8);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    petite.save(&tampon, "PNG");
    // The header's width and height (and its checksum) rewritten.
    const uchar cote[4] = {0x00, 0x00, 0x4E, 0x20};
    octets.replace(16, 4, reinterpret_cast<const char*>(cote), 4);
    octets.replace(20, 4, reinterpret_cast<const char*>(cote), 4);
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
        crc ^= uchar(octets[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k)
        octets[29 + k] = char(crc >> (24 - 8 * k));
    return octets;
}

class ImporterRefuse : public ::testing::TestWithParam<Refus> {};

TEST_P(ImporterRefuse, SansRienEcrire)
{
    QTemporaryDir dossier;
    const QString image = dossier.filePath(QString::fromLatin1(GetParam().nom));
    QFile fichier(image);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(GetParam().contenu());
    fichier.close();

    const Execution import =
        Executer({"--importer", image, "--sortie", dossier.filePath(QStringLiteral("G.QVK"))});
    EXPECT_EQ(import.statut, 1);
    EXPECT_NE(import.erreurs.find(GetParam().message), std::string::npos) << import.erreurs;
    EXPECT_TRUE(import.sortie.empty());
    EXPECT_FALSE(std::filesystem::exists(dossier.filePath(QStringLiteral("G.QVK")).toStdString()));
    EXPECT_FALSE(std::filesystem::exists(dossier.filePath(QStringLiteral("G.QVT")).toStdString()));
    EXPECT_FALSE(std::filesystem::exists(dossier.filePath(QStringLiteral("G.QVM")).toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Importer, ImporterRefuse,
    ::testing::Values(
        Refus{"texte.png", PageSansGrille,
              "Aucune grille de lettres n'a \xC3\xA9t\xC3\xA9 trouv\xC3\xA9"
              "e dans l'image \xC2\xAB texte.png \xC2\xBB."},
        Refus{"faux.jpg", Texte,
              "Le fichier \xC2\xAB faux.jpg \xC2\xBB n'est pas une image PNG, JPEG, TIFF, WebP ou PDF lisible."},
        Refus{"vide.png", [] { return QByteArray(); },
              "Le fichier \xC2\xAB vide.png \xC2\xBB n'est pas une image PNG, JPEG, TIFF, WebP ou PDF lisible."},
        Refus{"faux.pdf", [] { return QByteArray("%PDF-1.4\ncoupé"); },
              "Le fichier \xC2\xAB faux.pdf \xC2\xBB n'est pas un PDF lisible."},
        Refus{"immense.png", PngImmense,
              "L'image \xC2\xAB immense.png \xC2\xBB est trop grande (20000 \xC3\x97 20000 points)"}),
    [](const auto& cas) {
        std::string nom = cas.param.nom;
        nom.erase(nom.find('.'), 1);
        return nom;
    });

TEST(Importer, SansSortieCestUnMauvaisUsage)
{
    const Execution import = Executer({"--importer", "page.png"});
    EXPECT_EQ(import.statut, 2);
    EXPECT_NE(import.erreurs.find("--importer IMAGE --sortie GRILLE.QVK"), std::string::npos);
}

} // namespace
} // namespace lexivane
