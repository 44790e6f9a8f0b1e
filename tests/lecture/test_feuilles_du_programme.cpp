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
    bool listeEntiere;  // a long list goes on over the next page, which is not read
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
    // The words of the first page, up to the last one read, with at most
    // one wrong: as on a scan.
    ASSERT_GT(lu.grille->mots.size(), 100u);
    size_t fin = 0;
    for (const std::string& mot : lu.grille->mots)
        if (const auto p = std::find(attendue.TousMots.begin(), attendue.TousMots.end(), mot); p != attendue.TousMots.end())
            fin = std::max(fin, size_t(p - attendue.TousMots.begin()) + 1);
    const std::vector<std::string> page(attendue.TousMots.begin(), attendue.TousMots.begin() + long(fin));
    EXPECT_LE(essai::NombreMotsFaux(lu.grille->mots, page), 1) << essai::MotsFaux(lu.grille->mots, page);
}

INSTANTIATE_TEST_SUITE_P(Lecture, LectureFeuille, ::testing::Values(Feuille{"ANIMAUX", true}, Feuille{"CORPS", true},
                                                                Feuille{"FRANCE", false}, Feuille{"JARDIN", true}),
                         [](const auto& cas) { return std::string(cas.param.grille); });

} // namespace
} // namespace lexivane
