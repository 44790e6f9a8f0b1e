// System metrics and colours: the classic values, pinned values, and the
// announcement of what changed.
#include "platform/dessin/Systeme.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexivane {

TEST(Systeme, MetriquesClassiques)
{
    // The table is shared by the whole process, so the test starts by dropping whatever an earlier
    // one may have pinned.
    RetablirMetriquesSysteme();
    const std::pair<int, int> attendues[] = {
        {SM_CXFRAME, 4},    {SM_CYFRAME, 4},    {SM_CYCAPTION, 19}, {SM_CYMENU, 19},
        {SM_CXVSCROLL, 16}, {SM_CYHSCROLL, 16}, {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3},
        {SM_CXBORDER, 1},   {SM_CYBORDER, 1},   {SM_CXICON, 32},    {SM_CYMINTRACK, 27},
    };
    for (const auto& [index, valeur] : attendues)
        EXPECT_EQ(MetriqueSysteme(index), valeur) << index;
    // An unpinned screen width has no fixed value to compare with, so it only has to be positive.
    // Once both sizes are pinned, the work area must be the whole screen from (0, 0).
    EXPECT_GT(MetriqueSysteme(SM_CXSCREEN), 0);
    DefinirMetriqueSysteme(SM_CXSCREEN, 800);
    DefinirMetriqueSysteme(SM_CYSCREEN, 600);
    EXPECT_EQ(ZoneTravailEcran(), QRect(0, 0, 800, 600));
    DefinirPixelsParPouce(120);
    EXPECT_EQ(PixelsParPouce(), 120);
    // Pinned values would otherwise carry over into the tests that follow.
    RetablirMetriquesSysteme();
    EXPECT_NE(PixelsParPouce(), 0);
}

TEST(Systeme, CouleursClassiquesEtCouleursDeLaBibliotheque)
{
    RetablirCouleursSysteme();
    EXPECT_EQ(CouleurSysteme(COLOR_BTNFACE), QColor(192, 192, 192));
    EXPECT_EQ(CouleurSysteme(COLOR_BTNHIGHLIGHT), QColor(255, 255, 255));
    EXPECT_EQ(CouleurSysteme(COLOR_BTNSHADOW), QColor(128, 128, 128));
    EXPECT_EQ(CouleurSysteme(COLOR_APPWORKSPACE), QColor(128, 128, 128));
    EXPECT_EQ(CouleurSysteme(COLOR_WINDOWTEXT), QColor(0, 0, 0));
    EXPECT_EQ(VersQColor(clBtnFace), QColor(192, 192, 192));
    EXPECT_EQ(VersQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(VersQColor(clBlue), QColor(0, 0, 255));
    EXPECT_EQ(VersQColor(clSilver), QColor(192, 192, 192));
    // Red sits in the low byte and blue in the third: 1, 2 and 3 give 0x030201.
    EXPECT_EQ(DepuisQColor(QColor(1, 2, 3)), Couleur(0x030201));
}

// Six calls give four announcements. The screen width is not a non-client metric, and the second
// reset of the colours finds nothing left to change.
TEST(Systeme, LesChangementsSontAnnonces)
{
    std::vector<ChangementSysteme> annonces;
    InstallerEcouteurChangementSysteme([&](ChangementSysteme c) { annonces.push_back(c); });
    DefinirCouleurSysteme(COLOR_BTNFACE, QColor(1, 2, 3));
    DefinirMetriqueSysteme(SM_CYCAPTION, 22);
    DefinirMetriqueSysteme(SM_CXSCREEN, 640);
    RetablirCouleursSysteme();
    RetablirCouleursSysteme();
    RetablirMetriquesSysteme();
    // The listener holds a reference to the local vector and must be removed before that vector
    // goes away.
    InstallerEcouteurChangementSysteme(nullptr);
    const std::vector<ChangementSysteme> attendues = {
        ChangementSysteme::Couleurs,
        ChangementSysteme::MetriquesNonClient,
        ChangementSysteme::Couleurs,
        ChangementSysteme::MetriquesNonClient,
    };
    EXPECT_EQ(annonces, attendues);
}

} // namespace lexivane
