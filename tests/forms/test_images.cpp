// The pictures compiled into the program: their sizes, palettes and the
// greyed halves of the glyphs.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <set>

namespace {

// One picture compiled into the program: its resource path and the width and height in pixels it
// must load with.
struct Taille {
    const char* ressource;
    int largeur;
    int hauteur;
};

// The 32 by 16 entries are button glyphs holding two 16 by 16 halves side by side, the normal one
// on the left and the greyed one on the right.
const Taille Tailles[] = {
    {":/images/icone.png", 32, 32},       {":/images/iconeA.png", 32, 32},     {":/images/iconeB.png", 32, 32},
    {":/images/iconeC.png", 32, 32},      {":/images/avancement.png", 253, 232}, {":/images/moi.png", 84, 112},
    {":/images/sorbelle.png", 175, 194}, {":/images/dessin.png", 157, 183},   {":/images/main-gauche.png", 32, 16},
    {":/images/main-crayon.png", 32, 16}, {":/images/reessayer.png", 32, 16}, {":/images/ok.png", 32, 16},
    {":/images/texture.png", 32, 32},
};

TEST(Images, OntLesTaillesPrevues)
{
    for (const Taille& t : Tailles) {
        const QImage image(QString::fromLatin1(t.ressource));
        // A picture that fails to load is null and measures 0 by 0, so the test stops here with
        // its name rather than report two wrong sizes.
        ASSERT_FALSE(image.isNull()) << t.ressource;
        EXPECT_EQ(image.width(), t.largeur) << t.ressource;
        EXPECT_EQ(image.height(), t.hauteur) << t.ressource;
    }
}

// The sixteen colours of the standard VGA palette. qRgb sets alpha to 255, so a pixel must be made
// opaque before it is looked up here.
std::set<QRgb> Vga()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

TEST(Images, IconesEtGlyphesEnSeizeCouleurs)
{
    const std::set<QRgb> vga = Vga();
    for (const char* nom : {":/images/icone.png", ":/images/iconeA.png", ":/images/iconeB.png", ":/images/iconeC.png",
                            ":/images/main-gauche.png", ":/images/main-crayon.png", ":/images/reessayer.png",
                            ":/images/ok.png"}) {
        // One 32-bit format with alpha for all the pictures, whether the file stores a palette or
        // full colour.
        const QImage image = QImage(QString::fromLatin1(nom)).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // A fully transparent pixel shows nothing, so whatever colour it holds is not held
                // against the palette.
                if (qAlpha(p) == 0)
                    continue;
                // Transparency is all or nothing: a smoothed edge with an alpha of 128, say, fails
                // here even if its colour is in the palette.
                ASSERT_EQ(qAlpha(p), 255) << nom << " " << x << "," << y;
                ASSERT_TRUE(vga.count(p | 0xff000000u) == 1) << nom << " " << x << "," << y << " "
                                                              << QColor(p).name().toStdString();
            }
    }
}

TEST(Images, MoitieGriseeDesGlyphes)
{
    // The normal image has colour; the greyed one only the shadow grey and
    // the white of its etching.
    for (const char* nom : {":/images/main-gauche.png", ":/images/main-crayon.png", ":/images/reessayer.png",
                            ":/images/ok.png"}) {
        const QImage image = QImage(QString::fromLatin1(nom)).convertToFormat(QImage::Format_ARGB32);
        // These counts keep an empty half from passing: with transparent pixels alone, the colour
        // checks below would have nothing to refuse.
        int colores = 0, gris = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The same spot in both halves: (3, 5) in the normal image goes with (19, 5) in
                // the greyed one.
                const QRgb n = image.pixel(x, y), g = image.pixel(16 + x, y);
                // Coloured means that red, green and blue are not all equal: navy (0, 0, 128)
                // counts, while black, white and the greys do not.
                if (qAlpha(n) != 0 && !(qRed(n) == qGreen(n) && qGreen(n) == qBlue(n)))
                    ++colores;
                if (qAlpha(g) == 0)
                    continue;
                EXPECT_TRUE((g | 0xff000000u) == qRgb(128, 128, 128) || (g | 0xff000000u) == qRgb(255, 255, 255))
                    << nom << " " << x << "," << y;
                // White is allowed but not counted, so a greyed half made of etching alone,
                // without its shadow grey, fails the check below.
                if ((g | 0xff000000u) == qRgb(128, 128, 128))
                    ++gris;
            }
        EXPECT_GT(colores, 10) << nom;
        EXPECT_GT(gris, 10) << nom;
    }
}

// The two points compared at the end mirror each other about the tile's centre: on a 32-pixel side
// it lies at 15.5, and 12 and 19 are each 3.5 away.
TEST(Images, TuileDuBandeauGrisEntre132Et214)
{
    const QImage tuile = QImage(QStringLiteral(":/images/texture.png")).convertToFormat(QImage::Format_RGB32);
    // Each extreme starts at the opposite end of the range, so the first pixel read replaces both.
    int plusSombre = 255, plusClair = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = tuile.pixel(x, y);
            // Once the three channels are known to be equal, red alone can stand for the
            // brightness in the rest of the test.
            ASSERT_EQ(qRed(p), qGreen(p));
            ASSERT_EQ(qGreen(p), qBlue(p));
            plusSombre = std::min(plusSombre, qRed(p));
            plusClair = std::max(plusClair, qRed(p));
        }
    EXPECT_GE(plusSombre, 132);
    EXPECT_LE(plusClair, 214);
    // The ring in the centre is lit from the top left: its outer rim is
    // lighter above-left of the centre than below-right.
    EXPECT_GT(qRed(tuile.pixel(12, 12)), qRed(tuile.pixel(19, 19)));
}

} // namespace
