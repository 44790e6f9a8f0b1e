// Screenshots of the three windows and of the help on a real X server, for looking at them:
// LEXIVANE_CAPTURES=<folder> with QT_QPA_PLATFORM=xcb and DISPLAY set. The
// test is skipped otherwise.
#include "forms/AProposDe.h"
#include "forms/Avancement.h"
#include "forms/Sorbelle.h"
#include "platform/services/Aide.h"

#include <QDir>
#include <QProcess>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Saves two pictures of a window: its own rendering, then the whole screen as the X server shows
// it. The ASSERT needs a void function and leaves only this one; the calling test goes on.
void Photographier(QWidget& fenetre, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("LEXIVANE_CAPTURES");
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    // Exposure only tells that the window has reached the screen; the pause gives the painting
    // time to settle before the captures.
    QTest::qWait(400);
    fenetre.grab().save(QDir(dossier).filePath(nom + QStringLiteral("-fenetre.png")));
    // Blocks until the import command ends. A command that cannot start gives a negative code, so
    // the check for 0 fails on that too.
    const int fin = QProcess::execute(QStringLiteral("import"),
                                      {QStringLiteral("-window"), QStringLiteral("root"),
                                       QDir(dossier).filePath(nom + QStringLiteral("-ecran.png"))});
    EXPECT_EQ(fin, 0);
    fenetre.hide();
}

TEST(Captures, LesTroisFenetres)
{
    if (qEnvironmentVariableIsEmpty("LEXIVANE_CAPTURES") || QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "LEXIVANE_CAPTURES et un serveur X sont nécessaires";
    QDir().mkpath(qEnvironmentVariable("LEXIVANE_CAPTURES"));
    {
        lexivane::TFAvancement splash;
        splash.Position(75);
        Photographier(splash, QStringLiteral("avancement"));
    }
    {
        lexivane::TFAProposDe boite;
        Photographier(boite, QStringLiteral("apropos"));
    }
    {
        lexivane::TFSorbelle merci;
        Photographier(merci, QStringLiteral("sorbelle"));
        // Calling the timer's slot by hand gives the state after the first beat without the
        // 4-second wait.
        merci.Timer1Timer();
        Photographier(merci, QStringLiteral("sorbelle-4s"));
    }
    lexivane::DefinirFichierAide(std::filesystem::path(LEXIVANE_BINARY_DIR) / "Lexivane 96.Hlp");
    lexivane::AideSujet(QStringLiteral("Introduction"));
    QTextBrowser* aide = lexivane::FenetreAide();
    ASSERT_NE(aide, nullptr);
    // window() climbs from the text browser to the top-level window that holds it, so the capture
    // takes in the whole help window.
    Photographier(*aide->window(), QStringLiteral("aide"));
}

} // namespace
