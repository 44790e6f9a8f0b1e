// A scanner saves TIFF, a web page WebP, an old program BMP: each is read
// from its file like a PNG, its format known from its bytes.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct Format {
    const char* nom;
    const char* extension;
};

class FormatImage : public ::testing::TestWithParam<Format> {};

TEST_P(FormatImage, SeLitCommeUnPng)
{
    const essai::PageGrille page = essai::DessinerPage({});
    QTemporaryDir dossier;
    // A misleading name: the bytes decide.
    const QString chemin =
        dossier.filePath(QStringLiteral("page.%1.jpg").arg(QLatin1String(GetParam().extension)));
    QImageWriter ecrivain(chemin, GetParam().nom);
    ASSERT_TRUE(ecrivain.write(page.image)) << ecrivain.errorString().toStdString();

    const ResultatLecture lu = LireImageGrille(chemin);
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, page.rangees) << essai::CasesFausses(lu.grille->rangees, page.rangees);
}

INSTANTIATE_TEST_SUITE_P(Lecture, FormatImage,
                         ::testing::Values(Format{"tiff", "tif"}, Format{"webp", "webp"}, Format{"bmp", "bmp"}),
                         [](const auto& cas) { return std::string(cas.param.extension); });

} // namespace
} // namespace lexivane
