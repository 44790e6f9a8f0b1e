// The import form: the doubtful cells marked, a cell corrected by a click
// and a typed letter, the word list edited, and what OK hands back.
#include "ZoneClient.h"
#include "forms/ApercuImage.h"
#include "forms/GrilleImportee.h"
#include "forms/Importation.h"
#include "platform/controles/Memo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace lexivane {
namespace {

const QColor Orange(255, 200, 90);
const QColor Vert(170, 230, 170);

// Three rows of four, read sure but for (0, 2) and (2, 3); the picture is a
// plain page whose grid sits at (100, 50)-(500, 350).
struct Lecture {
    QImage image{800, 600, QImage::Format_RGB32};
    GrilleLue grille;

    Lecture()
    {
        image.fill(Qt::white);
        grille.lignes = 3;
        grille.colonnes = 4;
        grille.rangees = {"CHAT", "IRIS", "ELAN"};
        for (const std::string& rangee : grille.rangees)
            for (char lettre : rangee)
                grille.cases.push_back({lettre, 'O', 0.95f});
        grille.cases[2] = {'A', 'R', 0.2f};
        grille.cases[11] = {'N', 'M', 0.3f};
        grille.mots = {"CHAT", "IRIS"};
        grille.coins = {QPointF(100, 50), QPointF(500, 50), QPointF(500, 350), QPointF(100, 350)};
    }
};

QColor CouleurDuFond(QWidget& vue, const QRect& boite)
{
    // A corner of the cell: its letter covers the middle.
    return vue.grab().toImage().pixelColor(boite.topLeft() + QPoint(3, 3));
}

TEST(Importation, LesCasesDouteusesSontEnCouleur)
{
    const Lecture lu;
    TFImportation forme(lu.image, lu.grille);
    TGrilleImportee& vue = *forme.Lettres;
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < 4; ++c) {
            const bool douteuse = (l == 0 && c == 2) || (l == 2 && c == 3);
            EXPECT_EQ(vue.Douteuse(l, c), douteuse) << l << "," << c;
            if (!(l == 0 && c == 2)) {  // the first doubtful cell starts chosen, framed
                EXPECT_EQ(CouleurDuFond(vue, vue.BoiteCase(l, c)), douteuse ? Orange : QColor(Qt::white))
                    << l << "," << c;
            }
        }
    EXPECT_EQ(forme.Douteuses->text(), QStringLiteral("2 cases douteuses, sur fond orange."));
    EXPECT_EQ(vue.LigneChoisie(), 0);
    EXPECT_EQ(vue.ColonneChoisie(), 2);
}

TEST(Importation, UnClicEtUneLettreCorrigentLaCase)
{
    const Lecture lu;
    TFImportation forme(lu.image, lu.grille);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    TGrilleImportee& vue = *forme.Lettres;
    QSignalSpy choix(&vue, &TGrilleImportee::CaseChoisie);

    QTest::mouseClick(&vue, Qt::LeftButton, {}, vue.BoiteCase(2, 3).center());
    ASSERT_EQ(choix.count(), 1);
    EXPECT_EQ(choix.at(0).at(0).toInt(), 2);
    EXPECT_EQ(choix.at(0).at(1).toInt(), 3);
    // A lower-case accented letter is the capital; a digit changes nothing.
    QTest::keyClicks(&vue, QStringLiteral("7"));
    EXPECT_EQ(vue.Rangees()[2], "ELAN");
    QKeyEvent eAigu(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    QApplication::sendEvent(&vue, &eAigu);
    EXPECT_EQ(vue.Rangees()[2], "ELA\xC9");
    EXPECT_TRUE(vue.Corrigee(2, 3));
    EXPECT_EQ(CouleurDuFond(vue, vue.BoiteCase(2, 3)), Vert);

    // The arrows move the choice; the next letter goes where it stands.
    QTest::mouseClick(&vue, Qt::LeftButton, {}, vue.BoiteCase(0, 0).center());
    QTest::keyClick(&vue, Qt::Key_Right);
    QTest::keyClick(&vue, Qt::Key_Down);
    QTest::keyClicks(&vue, QStringLiteral("O"));
    EXPECT_EQ(vue.Rangees()[1], "IOIS");
    EXPECT_EQ(forme.Rangees(), (std::vector<std::string>{"CHAT", "IOIS", "ELA\xC9"}));
}

TEST(Importation, LaListeLueSeCorrigeAussi)
{
    const Lecture lu;
    TFImportation forme(lu.image, lu.grille);
    EXPECT_EQ(forme.Mots(), (std::vector<std::string>{"CHAT", "IRIS"}));
    forme.MotsLus->DefinirTexte("CHAT\r\n\r\nIRIS\r\nELAN");
    EXPECT_EQ(forme.Mots(), (std::vector<std::string>{"CHAT", "IRIS", "ELAN"}));
}

TEST(Importation, LaGrilleTrouveeEstDessineeSurLImage)
{
    const Lecture lu;
    TFImportation forme(lu.image, lu.grille);
    TApercuImage& apercu = *forme.Apercu;
    const QImage vue = apercu.grab().toImage();
    const QTransform t = apercu.VersEcran();
    // The grid's lines are red over the white page, and the page between them stays white.
    const QPoint coin = t.map(QPointF(0, 0)).toPoint();
    const QPoint milieu = t.map(QPointF(1.5, 1.5)).toPoint();
    const QPoint ligne = t.map(QPointF(2, 1.5)).toPoint();
    EXPECT_GT(vue.pixelColor(coin).red(), 200);
    EXPECT_LT(vue.pixelColor(coin).green(), 100);
    EXPECT_EQ(vue.pixelColor(milieu), QColor(Qt::white));
    EXPECT_GT(vue.pixelColor(ligne).red(), 200);
    EXPECT_LT(vue.pixelColor(ligne).blue(), 100);
}

TEST(Importation, OKAccepteEtEchapAnnule)
{
    const Lecture lu;
    {
        TFImportation forme(lu.image, lu.grille);
        forme.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
        QTest::mouseClick(forme.OK, Qt::LeftButton);
        EXPECT_EQ(forme.result(), QDialog::Accepted);
    }
    {
        TFImportation forme(lu.image, lu.grille);
        forme.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
        QTest::keyClick(forme.Lettres, Qt::Key_Escape);
        EXPECT_EQ(forme.result(), QDialog::Rejected);
        EXPECT_FALSE(forme.isVisible());
    }
}

} // namespace
} // namespace lexivane
