// The font table: Windows faces end up on the faces chosen for screen and
// paper, bitmap faces keep their strikes, and heights follow the sign rule.
#include "platform/dessin/Polices.h"
#include "support/NomDeCas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

// One Windows face name and the family expected for it on the plain screen, on paper and on a
// scaled screen.
struct CasFace {
    const char* windows;
    const char* ecran;
    const char* papier;
    const char* agrandi;
};

class FacePolice : public ::testing::TestWithParam<CasFace> {
protected:
    // The faces must be installed before any font is resolved, and a case can be run on its own.
    void SetUp() override { InstallerPolices(); }
};

// QFontInfo names the family really used, not the one asked for. A missing face or a lost
// substitution therefore shows up here, where QFont::family() could simply repeat the request.
TEST_P(FacePolice, EcranEtPapier)
{
    const CasFace c = GetParam();
    EXPECT_EQ(QFontInfo(CreerPolice(c.windows, -13, false, false, SupportPolice::Ecran, false))
                  .family(),
              QString::fromLatin1(c.ecran));
    EXPECT_EQ(QFontInfo(CreerPolice(c.windows, -13, false, false, SupportPolice::Papier, true))
                  .family(),
              QString::fromLatin1(c.papier));
    EXPECT_EQ(QFontInfo(CreerPolice(c.windows, -13, false, false, SupportPolice::EcranAgrandi, false))
                  .family(),
              QString::fromLatin1(c.agrandi));
}

// Small Fonts is the one row whose scaled screen face differs from its paper face: the narrow cut.
// The last row fixes the fallback for an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Table, FacePolice,
    ::testing::Values(CasFace{"Arial", "Liberation Sans", "Liberation Sans", "Liberation Sans"},
                      CasFace{"MS Sans Serif", "MS Sans Serif", "Liberation Sans", "Liberation Sans"},
                      CasFace{"Small Fonts", "Small Fonts", "Liberation Sans", "Liberation Sans Narrow"},
                      CasFace{"Fixedsys", "Fixedsys", "Liberation Mono", "Liberation Mono"},
                      CasFace{"System", "System", "Liberation Sans", "Liberation Sans"},
                      CasFace{"Chicago", "System", "Liberation Sans", "Liberation Sans"},
                      CasFace{"Face inconnue", "Liberation Sans", "Liberation Sans", "Liberation Sans"}),
    [](const auto& info) { return test::NomDeCas(info.param.windows); });

// On a scaled screen the outline face that stands for a bitmap face takes
// the same room: no wider than the bitmap face (the forms' boxes fit it),
// hardly narrower, and no higher.
TEST(Polices, LesFacesDUnEcranAgranditOntLesMesuresDesFacesMatricielles)
{
    InstallerPolices();
    struct Cas {
        const char* face;
        int hauteur;
        bool gras;
    };
    const Cas cas[] = {{"MS Sans Serif", -11, false}, {"MS Sans Serif", -11, true}, {"MS Sans Serif", -13, true},
                       {"Small Fonts", -9, false},    {"Fixedsys", -12, false},     {"System", -13, false},
                       {"Chicago", -12, false}};
    // Measuring against an image with a pixel ratio of 1 keeps the metrics apart from the ratio of
    // the screen that runs the tests.
    const QImage unPourUn(1, 1, QImage::Format_RGB32);
    const QString texte = QStringLiteral("Liste des mots à trouver.");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.hauteur) + (c.gras ? " gras" : ""));
        // The two fonts differ only in the support asked for, so any difference in size comes from
        // the replacement face.
        const QFont bitmap = CreerPolice(c.face, c.hauteur, c.gras, false, SupportPolice::Ecran, false);
        const QFont contour = CreerPolice(c.face, c.hauteur, c.gras, false, SupportPolice::EcranAgrandi, false);
        // A bitmap face cannot be scaled smoothly, so this fails if the scaled screen is still
        // given the strike.
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(QFontInfo(contour).family()));
        EXPECT_EQ(contour.bold(), bitmap.bold());
        const QFontMetrics mb(bitmap, &unPourUn);
        const QFontMetrics mc(contour, &unPourUn);
        // The limits are lopsided: at most one pixel over, but some way under. A text 120 pixels
        // wide in the bitmap face may take 96 to 121, and a 13-pixel cell may become 9 to 14, the
        // lower bounds being rounded down.
        EXPECT_LE(mc.horizontalAdvance(texte), mb.horizontalAdvance(texte) + 1);
        EXPECT_GE(mc.horizontalAdvance(texte), mb.horizontalAdvance(texte) * 8 / 10);
        EXPECT_LE(mc.height(), mb.height() + 1);
        EXPECT_GE(mc.height(), mb.height() * 3 / 4);
    }
}

TEST(Polices, UnDessinAUnPixelParPixelGardeLesFacesMatricielles)
{
    QImage simple(4, 4, QImage::Format_RGB32);
    QImage double_(8, 8, QImage::Format_RGB32);
    // With a ratio of 2 the 8 by 8 image has the same logical size as the 4 by 4 one, so the pixel
    // ratio is what sets them apart.
    double_.setDevicePixelRatio(2);
    EXPECT_EQ(SupportEcranPour(&simple), SupportPolice::Ecran);
    EXPECT_EQ(SupportEcranPour(&double_), SupportPolice::EcranAgrandi);
}

// Several tests and every drawing helper call the installation again in the same process, so
// repeating it must leave the faces as they were.
TEST(Polices, InstallerDeuxFoisNeChangeRien)
{
    InstallerPolices();
    const QString avant = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    InstallerPolices();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), avant);
}

// These fonts are built from the name alone, without CreerPolice. The names must therefore be
// known to Qt itself.
TEST(Polices, LesWidgetsQuiNommentUneFaceWindowsLaTrouvent)
{
    InstallerPolices();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Chicago"))).family(), QStringLiteral("System"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(),
              QStringLiteral("MS Sans Serif"));
}

TEST(Polices, ChicagoEtSystemSontGras)
{
    InstallerPolices();
    // Bold is not asked for, yet the face brings it on screen and on paper. Arial is the control:
    // there the request decides.
    EXPECT_TRUE(CreerPolice("Chicago", 12, false, false, SupportPolice::Ecran, false).bold());
    EXPECT_TRUE(CreerPolice("Chicago", 12, false, false, SupportPolice::Papier, true).bold());
    EXPECT_FALSE(CreerPolice("Arial", 12, false, false, SupportPolice::Ecran, false).bold());
}

// A positive height is the whole cell, ascent plus descent, so the em must come out smaller. One
// pixel of rounding is allowed, since the em is a whole number of pixels.
TEST(Polices, HauteurPositiveEstLaCellule)
{
    InstallerPolices();
    for (int cellule : {12, 14, 19, 50, 65}) {
        const QFont police = CreerPolice("Arial", cellule, true, false, SupportPolice::Ecran, false);
        EXPECT_NEAR(QFontMetrics(police).height(), cellule, 1) << cellule;
        EXPECT_LT(police.pixelSize(), cellule) << cellule;
    }
    // A negative height is the em itself.
    EXPECT_EQ(CreerPolice("Arial", -13, false, false, SupportPolice::Ecran, false).pixelSize(), 13);
}

TEST(Polices, LesFacesMatriciellesGardentLeursTailles)
{
    // The heights are compared exactly, without a tolerance: a strike that was scaled or replaced
    // would miss them.
    InstallerPolices();
    // The 8-point strike: 11-pixel em, 13-pixel cell.
    const QFont sansSerif = CreerPolice("MS Sans Serif", -11, false, false, SupportPolice::Ecran, false);
    EXPECT_EQ(QFontMetrics(sansSerif).height(), 13);
    const QFont petite = CreerPolice("Small Fonts", -9, false, false, SupportPolice::Ecran, false);
    EXPECT_EQ(QFontMetrics(petite).height(), 11);
    const QFont systeme = CreerPolice("System", -13, false, false, SupportPolice::Ecran, false);
    EXPECT_EQ(QFontMetrics(systeme).height(), 16);
    // Proportional faces keep their own advances.
    EXPECT_LT(QFontMetrics(sansSerif).horizontalAdvance(QLatin1Char('l')),
              QFontMetrics(sansSerif).horizontalAdvance(QLatin1Char('M')));
}

TEST(Polices, LEcranNeLissePas)
{
    InstallerPolices();
    // The strategy is a set of flags, so only the smoothing bit is isolated and the others may
    // have any value.
    EXPECT_EQ(CreerPolice("Arial", 13, false, false, SupportPolice::Ecran, false).styleStrategy()
                  & QFont::NoAntialias,
              QFont::NoAntialias);
}

} // namespace
} // namespace lexivane
