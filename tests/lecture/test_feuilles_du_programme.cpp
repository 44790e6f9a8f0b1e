// The program's own puzzle sheets, printed to PDF and read back: every
// letter and every word of the list must come back exactly, through the
// PDF route of the reader.
#include "lecture/LectureGrille.h"
#include "library/FichiersGrille.h"
#include "Ecarts.h"
#include "support/ExecutionProgramme.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

class LectureFeuille : public ::testing::TestWithParam<const char*> {};

TEST_P(LectureFeuille, SeRelitExactement)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString grille = QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/%1.QVK").arg(GetParam());
    const QString pdf = dossier.filePath(QStringLiteral("feuille.pdf"));
    const essai::Execution execution =
        essai::ExecuterProgramme({QStringLiteral("--resoudre"), grille, QStringLiteral("--vierge"),
                                  QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(execution.statut, 0) << execution.erreurs;

    const Grille attendue = LireGrille(grille.toStdString());
    const ResultatLecture lu = LireImageGrille(pdf);
    ASSERT_TRUE(lu.grille) << lu.erreur.toStdString();
    EXPECT_EQ(lu.grille->rangees, attendue.Cases) << essai::CasesFausses(lu.grille->rangees, attendue.Cases);
    EXPECT_EQ(lu.grille->mots, attendue.TousMots) << essai::MotsFaux(lu.grille->mots, attendue.TousMots);
}

INSTANTIATE_TEST_SUITE_P(Lecture, LectureFeuille, ::testing::Values("ANIMAUX", "JARDIN"));

} // namespace
} // namespace lexivane
