// Message boxes on screen and the help viewer, as the main window's
// commands use them.
#include "Banc.h"

#include "platform/services/Aide.h"
#include "platform/services/BoiteMessageQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace lexivane::test {

namespace {

// Exercises the real message boxes and the help window through the event loop. For a box, a reply
// is queued first; Afficher then blocks, and the queued reply runs while the box is up, copies
// what it shows into a BoiteLue and clicks a button, which lets Afficher return. The help tests
// set the help path, open the main window, trigger the command and inspect what FenetreAide()
// returns or the box that was recorded. That window and that path outlive a single call, so the
// fixture resets both. The last test opens no window and checks the text of the help document
// itself.
struct BoiteLue {
    QString titre;
    QString texte;
    QStringList boutons;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Starts at a value other than PlainText, so the question test can pass only if the box was
    // really read.
    Qt::TextFormat format = Qt::AutoText;
};

// Reads the box once it is up, then presses the button with that caption.
void RepondrePlusTard(BoiteLue& lue, const QString& bouton)
{
    // The zero delay makes this run at the next turn of an event loop, which is the one the modal
    // box starts. The caption is copied because the caller may pass a temporary, while lue is held
    // by reference and must live until the box is answered.
    QTimer::singleShot(0, [&lue, bouton] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A fatal assertion returns from the lambda alone, so the calling test carries on after
        // it.
        ASSERT_NE(boite, nullptr);
        lue.titre = boite->windowTitle();
        lue.texte = boite->text();
        lue.icone = boite->icon();
        lue.format = boite->textFormat();
        for (QAbstractButton* b : boite->buttons())
            lue.boutons << b->text();
        // Clicking waits for a second loop because it ends the box; the captions have all been
        // collected by then. The caption must match exactly, ampersand included, or nothing is
        // pressed and Afficher keeps waiting.
        for (QAbstractButton* b : boite->buttons())
            if (b->text() == bouton)
                b->click();
    });
}

} // namespace

TEST(BoitesQt, LesQuestionsOntOuiEtNonEtMontrentLeTexteTelQuel)
{
    RepondeurQt repondeur;
    const struct {
        const char* bouton;
        ReponseMessage reponse;
    } cas[] = {{"&Oui", ReponseMessage::Oui}, {"&Non", ReponseMessage::Non}};
    for (const auto& c : cas) {
        // Made afresh in each round because boutons is appended to: a shared one would hold four
        // captions after the second question.
        BoiteLue lue;
        // This has to come before Afficher, which does not return until the box has been answered.
        RepondrePlusTard(lue, QString::fromUtf8(c.bouton));
        EXPECT_EQ(repondeur.Afficher(QStringLiteral("Lexivane 96"), QStringLiteral("<b>Quitter</b> ?"),
                                     BoutonsMessage::OuiNon, IconeMessage::Stop),
                  c.reponse);
        EXPECT_EQ(lue.titre, QStringLiteral("Lexivane 96"));
        EXPECT_EQ(lue.texte, QStringLiteral("<b>Quitter</b> ?"));
        // text() gives back the tags whatever the format, so it is the format that proves <b> is
        // shown as typed and not as bold.
        EXPECT_EQ(lue.format, Qt::PlainText);
        EXPECT_EQ(lue.boutons, (QStringList{"&Oui", "&Non"}));
        EXPECT_EQ(lue.icone, QMessageBox::Critical);
    }
}

TEST(BoitesQt, LesAvisOntUnSeulBoutonOk)
{
    RepondeurQt repondeur;
    // Stop is not in this table; the question test pairs it with Critical.
    const struct {
        IconeMessage demandee;
        QMessageBox::Icon montree;
    } icones[] = {{IconeMessage::Aucune, QMessageBox::NoIcon},
                  {IconeMessage::Question, QMessageBox::Question},
                  {IconeMessage::Information, QMessageBox::Information},
                  {IconeMessage::Avertissement, QMessageBox::Warning}};
    for (const auto& i : icones) {
        BoiteLue lue;
        RepondrePlusTard(lue, QStringLiteral("OK"));
        EXPECT_EQ(repondeur.Afficher(QStringLiteral("Lexivane 96"), QStringLiteral("CHAT a été découvert..."),
                                     BoutonsMessage::Ok, i.demandee),
                  ReponseMessage::Ok);
        EXPECT_EQ(lue.boutons, QStringList{"OK"});
        EXPECT_EQ(lue.icone, i.montree);
    }
}

namespace {

class Aide : public BancConteneur {
protected:
    void TearDown() override
    {
        // The help window is not a child of the main window, so closing the bench would not remove
        // it. Deleting null does nothing, which covers the test where no window was made.
        delete FenetreAide();
        // The path is set outside the fixture and would otherwise carry over into the next test.
        DefinirFichierAide({});
        BancConteneur::TearDown();
    }
};

} // namespace

TEST_F(Aide, UnDocumentManquantEstSignaleSimplement)
{
    DefinirFichierAide(Dossier() / "Lexivane 96.Hlp");
    TConteneur& c = Ouvrir();
    QTest::keyClick(&c, Qt::Key_F1);
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    // The path given ends in .Hlp, but the document looked for, and named in the message, has the
    // same base name with .html.
    EXPECT_TRUE(repondeur.Boites[0].Texte.contains(QStringLiteral("« Lexivane 96.html »")));
    EXPECT_EQ(repondeur.Boites[0].Titre, QStringLiteral("Lexivane 96"));
    EXPECT_EQ(repondeur.Boites[0].Boutons, BoutonsMessage::Ok);
    EXPECT_EQ(FenetreAide(), nullptr);
}

TEST_F(Aide, LeDocumentSOuvreALIntroduction)
{
    DefinirFichierAide(Dossier() / "Lexivane 96.Hlp");
    {
        // The inner block closes the file, and so writes it out, before the viewer reads it.
        QFile document(QString::fromStdString((Dossier() / "Lexivane 96.html").string()));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        QByteArray texte = "<html><head><title>Aide de Lexivane 96</title></head><body>";
        // The filler on both sides matters: the lines before put the heading below the first
        // screenful, and the lines after leave room to scroll to it.
        for (int i = 0; i < 200; ++i)
            texte += "<p>Ligne de remplissage.</p>";
        texte += "<h1 id=\"Introduction\"><a name=\"Introduction\"></a>Introduction</h1><p>Bienvenue.</p>";
        for (int i = 0; i < 200; ++i)
            texte += "<p>Suite.</p>";
        document.write(texte + "</body></html>");
    }
    TConteneur& c = Ouvrir();
    c.M_Aide->trigger();

    EXPECT_TRUE(repondeur.Boites.empty());
    QTextBrowser* visionneuse = FenetreAide();
    ASSERT_NE(visionneuse, nullptr);
    // A window of its own, not one of the main window's.
    QWidget* fenetre = visionneuse->window();
    EXPECT_NE(fenetre, static_cast<QWidget*>(&c));
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(visionneuse->source().fragment(), QStringLiteral("Introduction"));
    // The caption comes from the title element of the document.
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Aide de Lexivane 96"));
    // Scrolled down to the anchor, past the lines before it.
    EXPECT_GT(visionneuse->verticalScrollBar()->value(), 0);

    // A second call reuses the same window.
    c.M_Aide->trigger();
    EXPECT_EQ(FenetreAide(), visionneuse);
}

TEST_F(Aide, EchapEtCtrlWFermentLAide)
{
    DefinirFichierAide(Dossier() / "Lexivane 96.Hlp");
    {
        QFile document(QString::fromStdString((Dossier() / "Lexivane 96.html").string()));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("<html><body><h1 id=\"Introduction\">Introduction</h1></body></html>");
    }
    TConteneur& c = Ouvrir();
    for (const QKeyCombination touche : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        c.M_Aide->trigger();
        ASSERT_NE(FenetreAide(), nullptr);
        QWidget* fenetre = FenetreAide()->window();
        fenetre->activateWindow();
        // Activation is asynchronous, so the key is sent only once the window has become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre));
        QTest::keyClick(FenetreAide(), touche.key(), touche.keyboardModifiers());
        EXPECT_FALSE(fenetre->isVisible()) << QKeySequence(touche).toString().toStdString();
        // Delivers deletions still pending after the close, so the second key starts without the
        // old window. It must follow the visibility check, since fenetre may be gone afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(DocumentAide, LePremierDemarrageOuvreLaPremiereGrille)
{
    // The macro must expand to a string literal, as it is joined to the rest of the path at
    // compile time.
    QFile document(QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/aide/Lexivane 96.html"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(document.readAll());
    // The match is character for character, so wrapping this sentence in the HTML source would
    // fail the test.
    EXPECT_TRUE(texte.contains(QStringLiteral("au tout premier démarrage, quand aucune grille n'a encore été "
                                              "choisie, il ouvre la première grille de la librairie.")));
    EXPECT_FALSE(texte.contains(QStringLiteral("ce même message le signale")));
    EXPECT_TRUE(texte.contains(QStringLiteral("« *.QVK »")));
}

} // namespace lexivane::test
