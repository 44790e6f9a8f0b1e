// The about box: its engraved texts and the OK area that closes it.
#include "ZoneClient.h"
#include "engine/Identite.h"
#include "forms/AProposDe.h"
#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using lexivane::TFAProposDe;
using lexivane::test::BornesClient;
using lexivane::test::ZoneClient;

// Examines the about box from outside: texts, places and colours of its controls, their stacking
// order, its answer to clicks, keys and the accessibility press, and finally its painted pixels.
// Positions are written in client-area coordinates; BornesClient takes the frame's offset away
// from a control's bounds, while the click and pixel tests add it back through ZoneClient. The
// tests that close the box build a new one for each input, since visibility and result() are the
// outcome they read.
TEST(AProposDe, TextesGravesEtDisposition)
{
    TFAProposDe boite;
    EXPECT_EQ(boite.windowTitle(), QStringLiteral("A propos de..."));
    EXPECT_EQ(boite.size(), QSize(304, 386));
    EXPECT_EQ(ZoneClient(boite).size(), QSize(TFAProposDe::LargeurClient, TFAProposDe::HauteurClient));
    // Grey one pixel to the left, white one to the right, black between.
    const QLabel* noms[] = {boite.Nom1, boite.Nom3, boite.Nom2};
    const QLabel* versions[] = {boite.VersionMajeure2, boite.VersionMajeure3, boite.VersionMajeure1};
    const QColor couleurs[] = {QColor(128, 128, 128), Qt::black, Qt::white};
    // The index is also the shift in pixels: grey at 80, black at 81, white at 82. The three
    // arrays must therefore stay in the same order.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(noms[i]->text(), QStringLiteral("Lexivane"));
        EXPECT_EQ(BornesClient(*noms[i]).topLeft(), QPoint(80 + i, 6));
        EXPECT_EQ(noms[i]->palette().color(QPalette::WindowText), couleurs[i]);
        EXPECT_EQ(versions[i]->text(), QStringLiteral("96"));
        EXPECT_EQ(BornesClient(*versions[i]), QRect(223 + i, 37, 54, 55));
        EXPECT_EQ(versions[i]->palette().color(QPalette::WindowText), couleurs[i]);
    }
    EXPECT_EQ(boite.VersionMineure->text(), QStringLiteral("Version 1.03"));
    EXPECT_EQ(boite.LabelDroits->text(), QString::fromUtf8(lexivane::DroitsAuteur));
    // The notice is not cut: it keeps the 201-pixel width and wraps below
    // when it is wider.
    EXPECT_EQ(BornesClient(*boite.LabelDroits).topLeft(), QPoint(12, 76));
    EXPECT_EQ(boite.LabelDroits->width(), 201);
    // A minimum only, as the wrapped height depends on the font.
    EXPECT_GE(boite.LabelDroits->height(), 17);
    EXPECT_LE(boite.LabelDroits->heightForWidth(201), boite.LabelDroits->height());
    EXPECT_EQ(BornesClient(*boite.OKPanel1), QRect(200, 235, 94, 122));
    // From here geometry() is relative to the parent panel. With OKPanel1 at (200, 235), this
    // offset of 2 puts OKPanel2 at (202, 237) in the client area, the origin used by the click
    // test.
    EXPECT_EQ(boite.OKPanel2->geometry(), QRect(2, 2, 90, 118));
    EXPECT_EQ(boite.Moi->geometry(), QRect(3, 3, 84, 112));
    EXPECT_EQ(boite.IconeLogo->geometry(), QRect(51, 83, 32, 32));
    EXPECT_EQ(boite.OK->text(), QStringLiteral("OK"));
    EXPECT_EQ(boite.OK->pos(), QPoint(64, 8));
}

TEST(AProposDe, OrdreDePeinture)
{
    TFAProposDe boite;
    // Qt paints sibling widgets in the order of this list, later ones on top, so the black Nom3
    // must come after the white Nom2 and the grey Nom1.
    const QObjectList enfants = boite.children();
    std::vector<QObject*> attendu = {boite.Nom2,         boite.Avance3,         boite.Nom1,
                                     boite.VersionMineure, boite.LabelDroits,   boite.Avance1,
                                     boite.Avance2,      boite.ProgramIcon,     boite.VersionMajeure1,
                                     boite.VersionMajeure2, boite.Nom3,         boite.VersionMajeure3,
                                     boite.OKPanel1};
    // Filled in the order of children(), keeping only the expected controls: other children of the
    // window do not disturb the comparison, and a missing one makes it fail.
    std::vector<QObject*> vus;
    for (QObject* o : enfants)
        if (std::find(attendu.begin(), attendu.end(), o) != attendu.end())
            vus.push_back(o);
    EXPECT_EQ(vus, attendu);
}

// Where the user clicks, in the client area's coordinates, and whether it closes.
struct Clic {
    const char* ou;
    QPoint point;
    bool ferme;
};

TEST(AProposDe, SeulLaZoneOKFerme)
{
    // Offsets add up from OKPanel2's origin: the small icon stands at (51, 83) and is 32 wide, so
    // adding 16 aims at its centre, (269, 336).
    const Clic clics[] = {
        {"bord du panneau OKPanel2", QPoint(202 + 1, 237 + 60), true},
        {"portrait", QPoint(202 + 3 + 20, 237 + 3 + 50), true},
        {"petite icône", QPoint(202 + 51 + 16, 237 + 83 + 16), true},
        {"mot OK", QPoint(202 + 64 + 3, 237 + 8 + 4), true},
        {"coin de la fenêtre", QPoint(5, 5), false},
        {"nom gravé", QPoint(100, 20), false},
        {"icônes", QPoint(35, 35), false},
        {"mention des droits", QPoint(40, 82), false},
        {"milieu de la fenêtre", QPoint(100, 250), false},
    };
    for (const Clic& c : clics) {
        TFAProposDe boite;
        boite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
        const QPoint point = c.point + ZoneClient(boite).topLeft();
        // QTest sends the click straight to the widget it is given, so the one under the point
        // must be found first. childAt returns null on bare background, and the box itself then
        // takes the click.
        QWidget* cible = boite.childAt(point);
        if (cible == nullptr)
            cible = &boite;
        // The event wants coordinates local to its target, hence the mapping from the box.
        QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&boite, point));
        EXPECT_EQ(!boite.isVisible(), c.ferme) << c.ou;
        EXPECT_EQ(boite.result() == QDialog::Accepted, c.ferme) << c.ou;
    }
}

TEST(AProposDe, LesTouchesDuBoutonParDefautFerment)
{
    // Escape is expected to accept like the others, whereas QDialog by itself rejects on that key.
    const std::pair<Qt::Key, bool> touches[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true},
                                                {Qt::Key_Escape, true}, {Qt::Key_Space, true},
                                                {Qt::Key_A, false},     {Qt::Key_Tab, false}};
    for (const auto& [touche, ferme] : touches) {
        TFAProposDe boite;
        boite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
        QTest::keyClick(&boite, touche);
        EXPECT_EQ(!boite.isVisible(), ferme) << QKeySequence(touche).toString().toStdString();
        EXPECT_EQ(boite.result() == QDialog::Accepted, ferme);
    }
}

TEST(AProposDe, LaZoneOKEstUnBoutonQueLAccessibilitePresse)
{
    TFAProposDe boite;
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(boite.OKPanel2);
    ASSERT_NE(acces, nullptr);
    EXPECT_EQ(acces->role(), QAccessible::Button);
    EXPECT_EQ(acces->text(QAccessible::Name), QStringLiteral("OK"));
    QAccessibleActionInterface* actions = acces->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The box must already be closed when this returns: no event loop runs before the checks.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(boite.isVisible());
    EXPECT_EQ(boite.result(), QDialog::Accepted);
}

TEST(AProposDe, FormShowPrevientLaFenetrePrincipale)
{
    TFAProposDe boite;
    // The spy has to be connected before show(), as the signal is expected during that call.
    QSignalSpy affichee(&boite, &TFAProposDe::Affichee);
    boite.show();
    EXPECT_EQ(affichee.count(), 1);
}

TEST(AProposDe, LesTroisIconesASousLIconeB)
{
    TFAProposDe boite;
    // grab() paints the box into an image without putting it on screen. The points below count
    // image pixels, which match widget coordinates at a device pixel ratio of 1.
    const QImage image = boite.grab().toImage();
    const QPoint o = ZoneClient(boite).topLeft();
    // Icon A's yellow tile shows where icon B's glass leaves it, left of the
    // lens and below it; icon B's white glass covers the middle.
    EXPECT_EQ(image.pixel(o + QPoint(15, 45)), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(o + QPoint(56, 40)), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(o + QPoint(36, 27)), qRgb(255, 255, 255));
}

} // namespace
