// The start-up splash as the main window drives it.
#include "forms/Avancement.h"
#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using lexivane::TFAvancement;

// The picture and the bar stack without a gap inside a 2-pixel margin: 2 + 230 = 232 is where the
// bar starts, and 232 + 18 = 250 leaves 2 of the panel's 252 rows.
TEST(Avancement, FenetreSansBordAuPremierPlan)
{
    TFAvancement splash;
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash.size(), QSize(254, 252));
    EXPECT_EQ(splash.Panel1->geometry(), QRect(0, 0, 254, 252));
    EXPECT_EQ(splash.Image1->geometry(), QRect(2, 2, 250, 230));
    EXPECT_EQ(splash.Avancement->geometry(), QRect(2, 232, 250, 18));
    EXPECT_EQ(splash.Avancement->minimum(), 0);
    EXPECT_EQ(splash.Avancement->maximum(), 100);
    EXPECT_EQ(splash.Avancement->value(), 0);
}

// Share of the bar's inside that shows the navy blocks.
double PartRemplie(TFAvancement& splash)
{
    const QImage image = splash.grab().toImage();
    // Three columns are trimmed at each end, so the bar's edge stays out of the measure: 250 wide
    // becomes 244, from x = 5 to 248.
    const QRect barre = splash.Avancement->geometry().adjusted(3, 0, -3, 0);
    const int y = barre.center().y();
    int dernier = barre.left();
    // Keeps the last navy column instead of counting them, so gaps between blocks do not lower the
    // share. With no navy at all, dernier stays at the left end and the result is 0.
    for (int x = barre.left(); x <= barre.right(); ++x)
        if (image.pixel(x, y) == qRgb(0, 0, 128))
            dernier = x;
    return double(dernier - barre.left()) / barre.width();
}

TEST(Avancement, LaBarreSuitLesTroisEtapes)
{
    TFAvancement splash;
    splash.show();
    EXPECT_LT(PartRemplie(splash), 0.05);
    for (int position : {50, 75, 100}) {
        splash.Position(position);
        EXPECT_EQ(splash.Avancement->value(), position);
        // A tolerance rather than equality, since the fill is drawn in blocks: at 50 a share from
        // 0.44 to 0.56 passes.
        EXPECT_NEAR(PartRemplie(splash), position / 100.0, 0.06) << position;
    }
}

TEST(Avancement, MontreSonImage)
{
    TFAvancement splash;
    const QImage image = splash.grab().toImage();
    // The panel's raised bevel, then the picture's dark blue backdrop.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(253, 251), qRgb(128, 128, 128));
    EXPECT_LT(qRed(image.pixel(5, 100)), 10);
    EXPECT_GT(qBlue(image.pixel(5, 100)), 60);
}

} // namespace
