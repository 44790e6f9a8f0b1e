// A phone photograph stored as its sensor saw it, with an EXIF orientation
// saying how to show it: the picture is opened the way up it was taken.
#include "lecture/ChargementImage.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

// A JPEG whose APP1 segment holds only the EXIF orientation tag.
QByteArray JpegOriente(const QImage& image, char orientation)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 95);
    static const char exif[] = {
        '\xFF', '\xE1', 0, 34,                          // APP1, 34 bytes with the length
        'E', 'x', 'i', 'f', 0, 0,                       //
        'M', 'M', 0, 42, 0, 0, 0, 8,                    // big-endian TIFF, first IFD at 8
        0, 1,                                           // one entry:
        1, 0x12, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0,          // orientation, one SHORT
        0, 0, 0, 0};                                    // no next IFD
    QByteArray segment(exif, sizeof exif);
    segment[29] = orientation;
    return octets.insert(2, segment);
}

struct CasOrientation {
    const char* nom;
    char orientation;
    QSize taille;
    QPoint noir;  // a point of the dark half once shown
};

class ChargementOriente : public ::testing::TestWithParam<CasOrientation> {};

TEST_P(ChargementOriente, LaPhotoEstOuverteCommeElleAEtePrise)
{
    // The left half dark, as the sensor stored it.
    QImage capteur(80, 40, QImage::Format_Grayscale8);
    capteur.fill(Qt::white);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            capteur.setPixel(x, y, qRgb(0, 0, 0));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("photo.jpg"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(JpegOriente(capteur, GetParam().orientation));
    fichier.close();

    QString erreur;
    const std::optional<QImage> image = ChargerImage(chemin, erreur);
    ASSERT_TRUE(image) << erreur.toStdString();
    EXPECT_EQ(image->size(), GetParam().taille);
    const QPoint noir = GetParam().noir;
    EXPECT_LT(qGray(image->pixel(noir)), 60);
    // The point opposite through the centre is in the light half.
    EXPECT_GT(qGray(image->pixel(image->width() - 1 - noir.x(), image->height() - 1 - noir.y())), 200);
}

INSTANTIATE_TEST_SUITE_P(Lecture, ChargementOriente,
                         ::testing::Values(CasOrientation{"Droite", 1, QSize(80, 40), QPoint(10, 20)},
                                           // Shown turned a quarter clockwise: the left half on top.
                                           CasOrientation{"QuartHoraire", 6, QSize(40, 80), QPoint(20, 10)},
                                           CasOrientation{"DemiTour", 3, QSize(80, 40), QPoint(70, 20)},
                                           CasOrientation{"QuartAntihoraire", 8, QSize(40, 80), QPoint(20, 70)}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
