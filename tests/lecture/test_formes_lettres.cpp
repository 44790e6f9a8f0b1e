// Letters that differ by a thin stroke, printed small in the faces where the
// reader confused them and taken as a scan or a photograph: the tail of a Q,
// the hook of a J, the bar of a T and the serifs of an I are the first
// strokes that blur and the threshold thin away.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "platform/core/Cp1252.h"
#include "support/PageGrille.h"

#include <QFont>
#include <QPainter>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

using essai::Prise;

struct CasFormes {
    const char* nom;
    const char* face;
    bool gras;
    Prise prise;
    const char* lettres; // the first row; each next row turns it by one letter
};

// A grid of letters alone, as large as those of a 12 by 12 grid on an A4 page.
std::vector<std::string> Dessiner(const CasFormes& cas, QImage& page)
{
    const std::string premiere = cas.lettres;
    const int cote = int(premiere.size());
    std::vector<std::string> rangees;
    for (int l = 0; l < cote; ++l)
        rangees.push_back(premiere.substr(size_t(l)) + premiere.substr(0, size_t(l)));
    page = QImage(1654, 2339, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    QPainter peintre(&page);
    peintre.setRenderHint(QPainter::Antialiasing);
    QFont police{QString::fromLatin1(cas.face)};
    constexpr double Pas = 80;
    police.setPixelSize(int(Pas * 0.6));
    police.setBold(cas.gras);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    for (int l = 0; l < cote; ++l)
        for (int c = 0; c < cote; ++c)
            peintre.drawText(QRectF(300 + c * Pas, 400 + l * Pas, Pas, Pas), Qt::AlignCenter,
                             DepuisCp1252(std::string_view(&rangees[size_t(l)][size_t(c)], 1)));
    return rangees;
}

class FormesLettres : public ::testing::TestWithParam<CasFormes> {};

TEST_P(FormesLettres, SeLisentMalgreLeFlou)
{
    const CasFormes& cas = GetParam();
    QImage page;
    const std::vector<std::string> rangees = Dessiner(cas, page);
    const ResultatLecture lu = LireImageGrille(essai::Prendre(page, cas.prise, 11), "page.png");
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, rangees) << essai::CasesFausses(lu.grille->rangees, rangees);
}

// Each pair both ways, so that a reader that always says one letter of a
// pair fails too.
INSTANTIATE_TEST_SUITE_P(
    Lecture, FormesLettres,
    ::testing::Values(CasFormes{"NimbusSansQetOScan", "Nimbus Sans", false, Prise::Scan, "QOQDQOGQOC"},
                      CasFormes{"NimbusSansQetOFloue", "Nimbus Sans", false, Prise::PhotoFloue, "QOQDQOGQOC"},
                      CasFormes{"GothicIetJScan", "URW Gothic", false, Prise::Scan, "IJIJTILJIE"},
                      CasFormes{"LiberationSerifTetIPhoto", "Liberation Serif", true, Prise::Photo, "TITJTIELTI"},
                      CasFormes{"LiberationSerifTetIFloue", "Liberation Serif", true, Prise::PhotoFloue,
                                "TITJTIELTI"}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace
} // namespace lexivane
