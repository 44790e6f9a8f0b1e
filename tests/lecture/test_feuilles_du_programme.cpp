// The program's own puzzle sheets, printed to PDF and read back: every
// letter and every word of the list must come back exactly, through the
// PDF route of the reader.
#include "lecture/LectureGrille.h"
#include "library/FichiersGrille.h"
#include "Ecarts.h"
#include "support/ExecutionProgramme.h"

#include <QDir>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

struct Feuille {
    const char* grille;
    bool listeEntiere;  // the whole list is on the first page, which is the one read
};

class LectureFeuille : public ::testing::TestWithParam<Feuille> {};

TEST_P(LectureFeuille, SeRelitExactement)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString grille = QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/%1.QVK").arg(GetParam().grille);
    const QString pdf = dossier.filePath(QStringLiteral("feuille.pdf"));
    const essai::Execution execution =
        essai::ExecuterProgramme({QStringLiteral("--resoudre"), grille, QStringLiteral("--vierge"),
                                  QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(execution.statut, 0) << execution.erreurs;

    const Grille attendue = LireGrille(grille.toStdString());
    const ResultatLecture lu = LireImageGrille(pdf);
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, attendue.Cases) << essai::CasesFausses(lu.grille->rangees, attendue.Cases);
    if (GetParam().listeEntiere) {
        EXPECT_EQ(lu.grille->mots, attendue.TousMots) << essai::MotsFaux(lu.grille->mots, attendue.TousMots);
        return;
    }
    // A grid that fills its page has its list overleaf, which is not read:
    // what is read of the first page is of the list.
    for (const std::string& mot : lu.grille->mots)
        EXPECT_NE(std::find(attendue.TousMots.begin(), attendue.TousMots.end(), mot), attendue.TousMots.end()) << mot;
}

INSTANTIATE_TEST_SUITE_P(Lecture, LectureFeuille, ::testing::Values(Feuille{"ANIMAUX", true}, Feuille{"CORPS", true},
                                                                Feuille{"FRANCE", false}, Feuille{"JARDIN", true}),
                         [](const auto& cas) { return std::string(cas.param.grille); });

} // namespace
} // namespace lexivane
