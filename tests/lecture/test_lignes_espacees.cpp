// A grid set as lines of spaced capitals in a typewriter face, as a
// worksheet typed in a word processor is: the rows stand farther apart than
// the columns, and the letters must keep their shape to be read.
#include "Ecarts.h"
#include "lecture/LectureGrille.h"
#include "support/PageGrille.h"

#include <QFont>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>

namespace lexivane {
namespace {

struct Espacement {
    const char* nom;
    double interligne; // the rows' spacing, in letter heights
    essai::Prise prise;
    const char* police = "DejaVu Sans Mono";
};

class LignesEspacees : public ::testing::TestWithParam<Espacement> {};

std::vector<std::string> Rangees()
{
    std::mt19937 alea(7);
    std::vector<std::string> rangees(12);
    for (std::string& rangee : rangees)
        for (int c = 0; c < 14; ++c)
            rangee += char('A' + alea() % 26);
    return rangees;
}

QImage Feuille(const std::vector<std::string>& rangees, const Espacement& cas)
{
    QImage page(1654, 2339, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    {
        QPainter peintre(&page);
        peintre.setRenderHint(QPainter::Antialiasing);
        QFont police(QString::fromLatin1(cas.police));
        police.setPixelSize(52);
        peintre.setFont(police);
        peintre.drawText(QPointF(200, 200), QStringLiteral("MOTS CACHÉS"));
        for (size_t l = 0; l < rangees.size(); ++l) {
            QString ligne;
            for (const char c : rangees[l])
                ligne += QLatin1Char(c) + QStringLiteral(" ");
            peintre.drawText(QPointF(200, 340 + double(l) * 38 * cas.interligne), ligne.trimmed());
        }
    }
    return essai::Prendre(page, cas.prise, 7);
}

TEST_P(LignesEspacees, SeLisentCommeUneGrille)
{
    const std::vector<std::string> rangees = Rangees();
    const ResultatLecture lu = LireImageGrille(Feuille(rangees, GetParam()), QStringLiteral("feuille.png"));
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, rangees) << essai::CasesFausses(lu.grille->rangees, rangees);
}

INSTANTIATE_TEST_SUITE_P(Lecture, LignesEspacees,
                         ::testing::Values(Espacement{"InterligneDeuxEtDemi", 2.6, essai::Prise::Scan},
                                           Espacement{"InterligneDeuxEtDemiPhoto", 2.6, essai::Prise::Photo}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// In a proportional face the spaced capitals of a line drift off any
// lattice (an I is narrower than a W): the grid is read right or not at
// all, never read askew.
TEST(LignesEspaceesProportionnelles, NeDonnentPasUneGrilleFausse)
{
    const std::vector<std::string> rangees = Rangees();
    const Espacement cas{"Proportionnelle", 2.0, essai::Prise::Nette, "DejaVu Sans"};
    const ResultatLecture lu = LireImageGrille(Feuille(rangees, cas), QStringLiteral("feuille.png"));
    if (lu.grille)
        EXPECT_EQ(lu.grille->rangees, rangees) << essai::CasesFausses(lu.grille->rangees, rangees);
    else
        EXPECT_EQ(lu.erreur,
                  QStringLiteral("Aucune grille de lettres n'a été trouvée dans l'image « feuille.png »."));
}

} // namespace
} // namespace lexivane
