// A one-line memo (the grid editor is 17 pixels high) shows the first line
// of any text the program puts in it, wherever the user had scrolled.
#include "platform/controles/Memo.h"
#include "platform/dessin/PoliceEcran.h"

#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

int PixelsNoirs(QWidget& memo)
{
    const QImage image = memo.grab().toImage();
    int noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            noirs += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return noirs;
}

TEST(Memo, UnTexteChargeMontreSaPremiereLigne)
{
    QWidget fond;
    fond.resize(240, 17);
    TMemo memo(&fond);
    memo.setFont(PoliceEcran("Fixedsys", 12));
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setGeometry(0, 0, 216, 17);
    fond.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
    memo.setFocus();
    QTest::keyClicks(&memo, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QTest::keyClick(&memo, Qt::Key_Return);

    memo.DefinirTexte("LIGNE\r\nDEUX");
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo.horizontalScrollBar()->value(), 0);
    EXPECT_GT(PixelsNoirs(memo), 20);
}

} // namespace
} // namespace lexivane
