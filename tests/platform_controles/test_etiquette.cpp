// Labels in a bitmap face: bold is made by striking each character twice,
// and a label sized to its text leaves room for the extra pixel of each one.
#include "platform/controles/Etiquette.h"
#include "platform/dessin/PoliceEcran.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

int PixelsNoirs(QWidget& fond)
{
    QImage image(fond.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    fond.render(&image);
    int noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            noirs += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return noirs;
}

TEST(Etiquette, LeGrasDUneFonteMatricielleEstFrappeDeuxFois)
{
    const QString texte = QStringLiteral("Sorbelle S.A.");
    QWidget fondMaigre;
    fondMaigre.resize(200, 30);
    QLabel* maigre = Etiquette(&fondMaigre, QRect(0, 0, 0, 0), texte, PoliceEcran("MS Sans Serif", 11), Qt::black);
    QWidget fondGras;
    fondGras.resize(200, 30);
    QLabel* gras = Etiquette(&fondGras, QRect(0, 0, 0, 0), texte, PoliceEcran("MS Sans Serif", 11, true), Qt::black);

    EXPECT_GT(PixelsNoirs(fondGras), PixelsNoirs(fondMaigre) * 3 / 2);
    // Sized to its text: one more pixel per character than the plain face.
    EXPECT_EQ(gras->width(), maigre->width() + texte.size());
}

} // namespace
} // namespace lexivane
