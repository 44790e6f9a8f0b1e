// Pictures that hold no grid, or hardly a picture: a clear message, no
// grid, no crash.
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(LectureHostile, UneImageVideEstDite)
{
    const ResultatLecture lu = LireImageGrille(QImage(), QStringLiteral("rien.png"));
    EXPECT_FALSE(lu.grille);
    EXPECT_EQ(lu.erreur, QStringLiteral("L'image « rien.png » est vide."));
}

TEST(LectureHostile, UnePageBlancheOuUniformeNaPasDeGrille)
{
    for (const QColor couleur : {QColor(Qt::white), QColor(Qt::black), QColor(128, 128, 128)}) {
        QImage page(1200, 1600, QImage::Format_Grayscale8);
        page.fill(couleur);
        const ResultatLecture lu = LireImageGrille(page, QStringLiteral("uni.png"));
        EXPECT_FALSE(lu.grille);
        EXPECT_EQ(lu.erreur, QStringLiteral("Aucune grille de lettres n'a été trouvée dans l'image « uni.png »."));
    }
}

// A photograph's JPEG cut short: the decoder fills the rest in grey; what is
// read is either a grid or a message, never a crash.
TEST(LectureHostile, UnJpegTronqueNePlantePas)
{
    essai::ModelePage modele;
    modele.graine = 11;
    const QImage photo = essai::Prendre(essai::DessinerPage(modele).image, essai::Prise::Photo, 11);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&tampon, "JPG", 80));
    QTemporaryDir dossier;
    for (const double part : {0.02, 0.3, 0.7}) {
        const QString chemin = dossier.filePath(QStringLiteral("coupee.jpg"));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(octets.left(int(octets.size() * part)));
        fichier.close();
        const ResultatLecture lu = LireImageGrille(chemin);
        EXPECT_TRUE(lu.grille || !lu.erreur.isEmpty()) << part;
    }
}

} // namespace
} // namespace lexivane
