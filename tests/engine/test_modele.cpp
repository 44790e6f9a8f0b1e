/*
 * Checks the starting sizes of Metriques and what switching large letters on and off makes of
 * them.
 */
#include "engine/Modele.h"

#include <gtest/gtest.h>

namespace lexivane {
namespace {

TEST(Metriques, ValeursDeDepartEtGrandesLettres)
{
    Metriques mt;
    EXPECT_EQ(mt.TailleCase, 20);
    EXPECT_EQ(mt.DemiCase, 10);
    EXPECT_EQ(mt.MargeHaut, 16);
    EXPECT_EQ(mt.MotsParColonne, 16);
    EXPECT_EQ(mt.NomPolice, "Arial");
    mt.AppliquerGrandesLettres(true);
    EXPECT_EQ(mt.TailleCase, 25);
    EXPECT_EQ(mt.DemiCase, 12);
    EXPECT_EQ(mt.MargeHaut, 19);
    EXPECT_EQ(mt.MotsParColonne, 25);
    mt.AppliquerGrandesLettres(false);
    EXPECT_EQ(mt.TailleCase, 20);
    EXPECT_EQ(mt.DemiCase, 10);
    // Switching off does not bring back the starting 16: it gives 18.
    EXPECT_EQ(mt.MotsParColonne, 18);
}

} // namespace
} // namespace lexivane
