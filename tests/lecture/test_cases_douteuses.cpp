// The cells a user is asked to check: least sure first, ties in reading
// order, the sure ones left out.
#include "lecture/LectureGrille.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(CasesDouteuses, LesMoinsSuresDAbordPuisDansLOrdreDeLecture)
{
    GrilleLue grille;
    grille.lignes = 2;
    grille.colonnes = 3;
    grille.cases = {{'A', 'B', 0.9f}, {'O', 'Q', 0.2f}, {'E', '\xC9', 0.4f},
                    {'I', 'T', 0.2f}, {'L', 'E', 0.5f}, {'?', '?', 0.0f}};
    const std::vector<CaseDouteuse> douteuses = CasesDouteuses(grille);
    ASSERT_EQ(douteuses.size(), 4u);
    const int attendues[4][2] = {{1, 2}, {0, 1}, {1, 0}, {0, 2}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(douteuses[k].ligne, attendues[k][0]) << k;
        EXPECT_EQ(douteuses[k].colonne, attendues[k][1]) << k;
    }
    EXPECT_EQ(douteuses[1].lecture.lettre, 'O');
    EXPECT_EQ(douteuses[1].lecture.suivante, 'Q');
    EXPECT_TRUE(CasesDouteuses(grille, 0.0f).empty());
}

} // namespace
} // namespace lexivane
