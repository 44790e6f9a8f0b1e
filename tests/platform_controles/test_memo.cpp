// A one-line memo (the grid editor is 17 pixels high) shows the first line
// of any text the program puts in it, wherever the user had scrolled; a
// text of many thousand lines, or with lines longer than any reader, reads
// back whole and scrolls over all its lines.
#include "platform/controles/Memo.h"
#include "platform/dessin/PoliceEcran.h"

#include <QImage>
#include <algorithm>
#include <QTextDocument>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

// Counts the pixels darker than mid-grey (qGray below 128) in the widget as grab() renders it, so
// a test can tell drawn text from a blank field without a reference picture.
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
    // Both bars are hidden, as they would take up the 17 pixels; their value() still follows the
    // scrolling, which is what the test reads.
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setGeometry(0, 0, 216, 17);
    fond.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fond));
    memo.setFocus();
    // Typing, not loading, moves the caret: after two Returns it stands on a third line, which a
    // field one line high can only show by scrolling down.
    QTest::keyClicks(&memo, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QTest::keyClick(&memo, Qt::Key_Return);

    memo.DefinirTexte("LIGNE\r\nDEUX");
    QCoreApplication::processEvents();
    EXPECT_EQ(memo.verticalScrollBar()->value(), 0);
    EXPECT_EQ(memo.horizontalScrollBar()->value(), 0);
    // Scroll bars at 0 do not prove that a line is drawn; dark pixels do.
    EXPECT_GT(PixelsNoirs(memo), 20);
}

// Numbers the lines so that a lost or swapped one shows as a difference. The last line gets its
// break too: two lines with "\n" give "MOT0\nMOT1\n".
std::string Lignes(std::size_t nombre, const std::string& saut)
{
    std::string texte;
    for (std::size_t i = 0; i < nombre; ++i)
        texte += "MOT" + std::to_string(i) + saut;
    return texte;
}

struct TexteLu {
    const char* nom;
    std::string donne;
    std::string lu;  // line breaks as CR LF
};

class MemoGrandTexte : public ::testing::TestWithParam<TexteLu> {};

// Where two long texts part, and what follows there: a whole text of twenty
// thousand lines would drown the report.
std::string Ecart(const std::string& lu, const std::string& attendu)
{
    // The four-iterator form stops at the end of the shorter text. Both ends must be reached for
    // equality: "AB" against "ABC" parts at 2, with nothing left on the left-hand side.
    const auto ecart = std::mismatch(lu.begin(), lu.end(), attendu.begin(), attendu.end());
    if (ecart.first == lu.end() && ecart.second == attendu.end())
        return "";
    // A byte offset, at most the length of either text, so substr() accepts it even when one text
    // has run out and then gives "".
    const std::size_t n = std::size_t(ecart.first - lu.begin());
    return "au caract\xC3\xA8re " + std::to_string(n) + " : \"" + lu.substr(n, 20) + "\" au lieu de \""
           + attendu.substr(n, 20) + "\"";
}

TEST_P(MemoGrandTexte, SeRelitEntierEtSeSelectionneEntier)
{
    TMemo memo(nullptr);
    memo.resize(200, 100);
    memo.show();
    memo.DefinirTexte(GetParam().donne);
    QCoreApplication::processEvents();
    EXPECT_EQ(Ecart(memo.Texte(), GetParam().lu), "");
    // The selection is checked apart from Texte(): both must give CR LF line breaks and the long
    // lines unbroken.
    memo.selectAll();
    EXPECT_EQ(Ecart(memo.TexteSelectionne(), GetParam().lu), "");
}

const std::string Long(5000, 'L');
const std::string TresLong(100'000, 'T');

// Lone CR and lone LF both come back as CR LF, while "FIN", which ends without a break, gets none.
// The 5,000 and 100,000 character lines must come back with no break added inside them.
INSTANTIATE_TEST_SUITE_P(
    Memo, MemoGrandTexte,
    ::testing::Values(TexteLu{"VingtMilleLignes", Lignes(20'000, "\r\n"), Lignes(20'000, "\r\n")},
                      TexteLu{"SautsMelanges", Lignes(6'000, "\r") + Lignes(6'000, "\n") + "FIN",
                              Lignes(6'000, "\r\n") + Lignes(6'000, "\r\n") + "FIN"},
                      TexteLu{"UneLigneTropLongue", "A\r\n" + TresLong + "\r\nB", "A\r\n" + TresLong + "\r\nB"},
                      TexteLu{"LignesTropLonguesParmiVingtMille",
                              Lignes(10'000, "\n") + Long + "\n" + Long + "\n" + Lignes(10'000, "\n"),
                              Lignes(10'000, "\r\n") + Long + "\r\n" + Long + "\r\n" + Lignes(10'000, "\r\n")}),
    [](const ::testing::TestParamInfo<TexteLu>& info) { return info.param.nom; });

TEST(Memo, VingtMilleLignesSeDefilentToutes)
{
    TMemo memo(nullptr);
    memo.resize(200, 100);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    memo.DefinirTexte(Lignes(20'000, "\r\n"));
    QCoreApplication::processEvents();
    memo.resize(240, 120);
    QCoreApplication::processEvents();
    // 20,000 lines, each ended by a break, leave an empty last one, hence the ceiling of 20,001.
    // The bar counts in lines, and the floor of 19,990 allows for those already in view.
    EXPECT_GT(memo.verticalScrollBar()->maximum(), 19'990);
    EXPECT_LE(memo.verticalScrollBar()->maximum(), 20'001);
}

TEST(Memo, UnSautTapeDansUneLigneCoupeeLuiLaisseSaSuite)
{
    TMemo memo(nullptr);
    memo.show();
    memo.DefinirTexte("AB" + Long);
    // Undo is off while the memo holds this 5,002 character line, and loading the short "AB" below
    // must turn it on again.
    EXPECT_FALSE(memo.document()->isUndoRedoEnabled());
    QTextCursor curseur = memo.textCursor();
    // Position 1 lies between A and B. The Return typed there must be the only break read back,
    // with B and the 5,000 letters still one line.
    curseur.setPosition(1);
    memo.setTextCursor(curseur);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.Texte(), "A\r\nB" + Long);

    memo.DefinirTexte("AB");
    EXPECT_TRUE(memo.document()->isUndoRedoEnabled());
}

} // namespace
} // namespace lexivane
