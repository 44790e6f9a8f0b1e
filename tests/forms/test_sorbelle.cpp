// The thanks window: the OK button locked for 4 s, the alternating pictures
// and colours on the timer's beat, the inverting bars and the text blocks.
#include "ZoneClient.h"
#include "forms/Sorbelle.h"
#include "platform/controles/FormeInversee.h"
#include "platform/controles/Image.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using lexivane::TFSorbelle;

// The lines' colour at the start and after even beats; Rouge is the one after odd beats.
const QColor Bleu(0, 0, 255);
const QColor Rouge(255, 0, 0);

// The six lines that change colour together on the timer's beat; the window's other labels are
// left out.
std::vector<QLabel*> LignesSorbelle(TFSorbelle& f)
{
    return {f.Sorbelle1, f.Sorbelle2, f.Sorbelle3, f.Sorbelle4, f.Sorbelle5, f.Sorbelle6};
}

TEST(Sorbelle, EtatAuDepart)
{
    TFSorbelle f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Remerciements..."));
    EXPECT_EQ(f.size(), QSize(428, 320));
    // The form's 428 by 320 takes in the title bar and the frame; the client area inside them is
    // measured apart.
    EXPECT_EQ(lexivane::test::ZoneClient(f).size(), QSize(TFSorbelle::LargeurClient, TFSorbelle::HauteurClient));
    EXPECT_FALSE(f.OK->isEnabled());
    EXPECT_TRUE(f.OK->isDefault());
    EXPECT_EQ(f.OK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(f.OK->toolTip(), QStringLiteral("Quitter."));
    EXPECT_EQ(lexivane::test::BornesClient(*f.OK), QRect(345, 8, 66, 27));
    // isHidden rather than isVisible: the form has not been shown, so isVisible would be false for
    // both pictures, while isHidden tells which one was hidden on purpose.
    EXPECT_FALSE(f.ImageSorbelle->isHidden());
    EXPECT_TRUE(f.ImageTexte->isHidden());
    for (QLabel* l : LignesSorbelle(f))
        EXPECT_EQ(l->palette().color(QPalette::WindowText), Bleu) << l->text().toStdString();
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.Timer1->interval(), 4000);
}

TEST(Sorbelle, OKInutilisableAvantQuatreSecondes)
{
    TFSorbelle f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    // In a dialog, Return and Enter press the default button and Escape rejects, so each of them
    // could close the window if the lock did not hold.
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space}) {
        QTest::keyClick(&f, touche);
        EXPECT_TRUE(f.isVisible()) << touche;
    }
    // The keys above went to the form; this one goes straight to the button, which Space would
    // press if it were enabled.
    QTest::keyClick(f.OK, Qt::Key_Space);
    EXPECT_TRUE(f.isVisible());
}

TEST(Sorbelle, AlternanceToutesLesQuatreSecondes)
{
    TFSorbelle f;
    // The form must be shown, since isVisible below is false for a child of a window that is not.
    f.show();
    // Beat n comes at 4 n seconds: odd beats show the drawing and red lines,
    // even beats the emblem and blue lines.
    for (int battement = 1; battement <= 6; ++battement) {
        // The slot is called by hand, so six beats take no waiting. OK must stay enabled on all of
        // them, not just on the first.
        f.Timer1Timer();
        const bool impair = battement % 2 == 1;
        EXPECT_TRUE(f.OK->isEnabled()) << battement;
        EXPECT_EQ(f.ImageTexte->isVisible(), impair) << battement;
        EXPECT_EQ(f.ImageSorbelle->isVisible(), !impair) << battement;
        for (QLabel* l : LignesSorbelle(f))
            EXPECT_EQ(l->palette().color(QPalette::WindowText), impair ? Rouge : Bleu) << battement;
    }
}

TEST(Sorbelle, LeTimerSeDeclencheSeul)
{
    TFSorbelle f;
    // A new interval restarts a running timer, so it beats after 1 ms instead of 4000. Only OK is
    // checked: the number of beats in 50 ms is not fixed, and the pictures depend on whether it is
    // odd or even.
    f.Timer1->setInterval(1);
    QTest::qWait(50);
    EXPECT_TRUE(f.OK->isEnabled());
}

TEST(Sorbelle, OKFermeParClicOuEntreeUneFoisActive)
{
    {
        TFSorbelle f;
        f.show();
        f.Timer1Timer();
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        TFSorbelle f;
        f.show();
        f.Timer1Timer();
        // The key goes to the form, not to the button: Return reaches OK because it is the default
        // button, now that a beat has unlocked it.
        QTest::keyClick(&f, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    }
}

// Draws the window with the bars and again without them, then compares the two under each bar. No
// event loop runs between the captures, so a beat of the timer cannot swap the pictures in the
// meantime.
TEST(Sorbelle, LesBarresInversentCeQuiEstDessous)
{
    TFSorbelle f;
    f.show();
    const auto capture = [&f]() {
        QImage image(f.size(), QImage::Format_RGB32);
        f.render(&image);
        return image;
    };
    const QImage avec = capture();
    for (auto* barre : {f.Shape1, f.Shape2, f.Shape3})
        barre->hide();
    const QImage sans = capture();
    for (auto* barre : {f.Shape1, f.Shape2, f.Shape3}) {
        const QRect r = barre->geometry();
        EXPECT_EQ(r.height(), 2);
        // QRect's bottom and right are the last row and column inside, hence <=; a hidden bar
        // keeps its geometry. The mask drops alpha, which ~ would flip as well: C0C0C0 below must
        // show as 3F3F3F.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(avec.pixel(x, y) & 0xffffff, ~sans.pixel(x, y) & 0xffffff) << x << "," << y;
    }
    EXPECT_EQ(lexivane::test::BornesClient(*f.Shape1), QRect(293, 194, 104, 2));
    EXPECT_EQ(lexivane::test::BornesClient(*f.Shape3), QRect(174, 207, 54, 2));
    EXPECT_EQ(lexivane::test::BornesClient(*f.Shape2), QRect(174, 129, 80, 2));
}

TEST(Sorbelle, LesTextesTiennentDansLeursCadres)
{
    TFSorbelle f;
    for (QLabel* bloc : {f.Label7, f.Label1, f.Label2, f.Label5}) {
        EXPECT_TRUE(bloc->wordWrap());
        // A wrapped block is measured by the height its text needs at the label's own width; more
        // than the label's height would be cut off.
        EXPECT_LE(bloc->heightForWidth(bloc->width()), bloc->height()) << bloc->text().toStdString();
    }
    // These two are measured as single lines, so it is their natural width that must fit.
    for (QLabel* ligne : {f.Sorbelle5, f.Sorbelle6})
        EXPECT_LE(ligne->sizeHint().width(), ligne->width()) << ligne->text().toStdString();
}

} // namespace
