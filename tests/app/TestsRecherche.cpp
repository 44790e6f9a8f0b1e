// The search as the main window runs it: the progress band, the
// announcements, the commands held off while it runs, and the error of a
// grid too large.
#include "Banc.h"

#include "platform/services/BoiteMessageQt.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace lexivane::test {

namespace {

// Clicking Tout runs the whole search before the click returns, so a test looks inside it through
// what runs meanwhile: the responder's PendantBoite hook, a timer or an event filter. The fixture
// adds a snapshot of the window that can be taken at such a moment and checked afterwards.
class Recherche : public BancConteneur {
protected:
    // Held by value, since the window has gone back to rest by the time the checks read it.
    // Observer fills it by position, so the order of these fields must match the order of its
    // braces.
    struct Instant {
        bool bandeVisible;
        bool fondVisible;
        QString legende;
        int largeur;
        bool commandesActives;
    };

    Instant Observer(const TConteneur& c) const
    {
        // The ten commands are joined with "or": false proves that every one of them is disabled,
        // while true says only that at least one is enabled.
        const bool actives = c.Tout->isEnabled() || c.Liste->isEnabled() || c.Gros->isEnabled()
                             || c.Grilles->isEnabled() || c.M_NouvelleGrille->isEnabled()
                             || c.M_ChargerGrille->isEnabled() || c.M_SauverGrille->isEnabled()
                             || c.M_ImprimerGrille->isEnabled() || c.MConfigurer->isEnabled()
                             || c.M_Quitter->isEnabled();
        return {c.PAvance->isVisible(), c.fond->isVisible(), c.Mot->Legende(), c.Avancement->width(), actives};
    }
};

} // namespace

TEST_F(Recherche, BandeauDAvancementEtAnnoncesPendantLaRecherche)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    Taper(c.TousMots, "chat\nchien\ntset");
    Cliquer(c.Avertir);
    std::vector<Instant> instants;
    // One snapshot is taken for each announcement, with the search halted on that word.
    repondeur.PendantBoite = [&](const BoiteVue&) { instants.push_back(Observer(c)); };
    Cliquer(c.Tout);

    // The boxes follow the order of the list, found or not. TSET is found because the last row,
    // TEST, is also read backwards.
    EXPECT_EQ(repondeur.Textes(), (QStringList{QStringLiteral("CHAT a été découvert..."),
                                               QStringLiteral("CHIEN n'a pas pu être découvert..."),
                                               QStringLiteral("TSET a été découvert...")}));
    for (const BoiteVue& boite : repondeur.Boites) {
        EXPECT_EQ(boite.Titre, QStringLiteral("Lexivane 96"));
        EXPECT_EQ(boite.Boutons, BoutonsMessage::OkAnnuler);
        EXPECT_EQ(boite.Icone, IconeMessage::Aucune);
    }
    // S = 222 div (3 + 1) = 55; four steps before the first word.
    ASSERT_EQ(instants.size(), 3u);
    const int S = 55;
    const char* mots[] = {"CHAT", "CHIEN", "TSET"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(mots[i]);
        EXPECT_TRUE(instants[i].bandeVisible);
        EXPECT_FALSE(instants[i].fondVisible);
        EXPECT_EQ(instants[i].legende, QStringLiteral(" En cours : %1.").arg(QLatin1String(mots[i])));
        // The word's own step is already counted when it is announced: 4 + 1 steps give 275 for
        // CHAT, then 330 and 385.
        EXPECT_EQ(instants[i].largeur, (5 + i) * S);
        EXPECT_FALSE(instants[i].commandesActives);
    }

    const Instant apres = Observer(c);
    EXPECT_FALSE(apres.bandeVisible);
    EXPECT_TRUE(apres.fondVisible);
    EXPECT_EQ(apres.legende, QStringLiteral(" Aucun traitement en cours..."));
    EXPECT_EQ(apres.largeur, 0);
    EXPECT_TRUE(apres.commandesActives);
    EXPECT_EQ(LeModele().MotsNonTrouves, std::vector<std::string>{"CHIEN"});
}

// Escape in the announcement box stops the search there, as the end of the
// list would: the word announced counts, the others are left unsearched.
TEST_F(Recherche, EchapDansUneAnnonceArreteLaRecherche)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    Taper(c.TousMots, "chat\nchien\ntset");
    Cliquer(c.Avertir);
    // The scripted responder is set aside so that a real QMessageBox opens and receives a real key
    // press.
    InstallerRepondeurQt();
    QStringList vues;
    // The click on Tout does not return while the box is open, so the key must come from a timer
    // fired by the box's own event loop. Until a box is active the function schedules itself
    // again, which is why it needs a name. Once it has pressed Escape it stops, so it answers one
    // box only.
    std::function<void()> echap = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr) {
            QTimer::singleShot(10, echap);
            return;
        }
        vues << boite->text();
        QTest::keyClick(boite, Qt::Key_Escape);
    };
    QTimer::singleShot(0, echap);
    Cliquer(c.Tout);
    // Put back before the checks, because a failing ASSERT leaves the test at once.
    InstallerRepondeur(&repondeur);

    EXPECT_EQ(vues, QStringList{QStringLiteral("CHAT a été découvert...")});
    EXPECT_EQ(LeModele().NbTraites, 1);
    // CHIEN is not in the grid, yet it is not listed as missing: the search stopped before
    // reaching it.
    EXPECT_TRUE(LeModele().MotsNonTrouves.empty());
    ASSERT_FALSE(c.Dessin.isNull());
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : A terminer."));
    EXPECT_TRUE(c.Tout->isEnabled());
    EXPECT_FALSE(c.PAvance->isVisible());
}

TEST_F(Recherche, RienNeRentreDansUneRechercheEnCours)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    Taper(c.TousMots, "chat\ntac\ntset");
    Cliquer(c.Avertir);
    int questions = 0;
    repondeur.PendantBoite = [&](const BoiteVue& boite) {
        // Announcements carry OK and Cancel, so a Yes/No box here could only come from one of the
        // commands tried below.
        if (boite.Boutons == BoutonsMessage::OuiNon) {
            ++questions;
            return;
        }
        // Only the first of the three announcements tries the commands, while two words are still
        // to be searched.
        if (boite.Texte.startsWith(QStringLiteral("CHAT"))) {
            // A user at work while the first word is announced.
            Cliquer(c.Tout);
            Cliquer(c.Liste);
            c.M_NouvelleGrille->trigger();
            c.M_Quitter->trigger();
            c.close();
            Cliquer(c.Gros);
        }
    };
    repondeur.Reponses = {ReponseMessage::Oui, ReponseMessage::Oui};
    Cliquer(c.Tout);

    EXPECT_EQ(questions, 0);
    // Three announcements and nothing else: a second search started from inside the first would
    // have added its own.
    EXPECT_EQ(repondeur.Boites.size(), 3u);
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(c.Dessin.isNull());
    EXPECT_EQ(c.Gros->checkState(), Qt::Unchecked);
    EXPECT_EQ(LesMetriques().TailleCase, 20);
    // CHAT takes the first row, TSET the last, and TAC the first column read upwards, which uses
    // the A of ABCD and leaves BCD.
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : BCD."));
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("CHAT\r\nABCD\r\nTEST"));
    EXPECT_FALSE(c.RechercheEnCours());
}

TEST_F(Recherche, UneGrilleTropGrandeEstRefuseeDansLaBoiteDErreur)
{
    TConteneur& c = Ouvrir();
    std::vector<std::string> lignes(51, "AB");
    c.Cases->RemplacerLignes(lignes);
    Taper(c.TousMots, "ab");
    // A copy, so that the line count from before the refused search can be compared with the model
    // after it.
    const Modele avant = LeModele();
    Cliquer(c.Tout);

    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte, QString::fromUtf8(TexteGrilleTropGrande));
    EXPECT_EQ(repondeur.Boites[0].Titre, QStringLiteral("Lexivane 96"));
    EXPECT_EQ(repondeur.Boites[0].Icone, IconeMessage::Stop);
    // The refusal comes before the model takes the new grid, and the checks below show that the
    // error path also puts the window back to rest.
    EXPECT_EQ(LeModele().NbLignes, avant.NbLignes);
    EXPECT_FALSE(c.PAvance->isVisible());
    EXPECT_TRUE(c.fond->isVisible());
    EXPECT_TRUE(c.Tout->isEnabled());
    EXPECT_TRUE(c.M_Quitter->isEnabled());

    // A grid cut back to 50 lines is searched.
    lignes.resize(50);
    c.Cases->RemplacerLignes(lignes);
    Cliquer(c.Tout);
    EXPECT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(LeModele().NbLignes, 50);
}

TEST_F(Recherche, LesRecherchesSuivantesReprennentLaSeuleFenetreSolution)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat");
    Taper(c.TousMots, "chat");
    Cliquer(c.Tout);
    TDessin* premier = c.Dessin.data();
    Cliquer(c.Liste);
    Cliquer(c.Tout);
    EXPECT_EQ(c.Dessin.data(), premier);
    // The same pointer alone would not rule out a second frame opened beside the first.
    EXPECT_EQ(c.ClientMDI->subWindowList().size(), 1);
}

// Counts the events of one kind a widget receives, and looks at the window
// as each arrives.
class CompteurEvenements final : public QObject {
    Q_OBJECT

public:
    // The filter sees each event before the target handles it, so aChaque reads the state the
    // widget is about to paint.
    CompteurEvenements(QObject* cible, QEvent::Type type) : type_(type) { cible->installEventFilter(this); }
    int nombre = 0;
    std::function<void()> aChaque = [] {};

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == type_) {
            ++nombre;
            aChaque();
        }
        // Returning false lets the event go on to the widget; true would swallow it and the band
        // would never be painted.
        return false;
    }

private:
    QEvent::Type type_;
};

TEST_F(Recherche, LaBandeSePeintAuRythmeDeLEcranEtNonAChaqueMot)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    // S = 222 div (200 + 1) = 1.
    QString mots;
    // With S at 1 the width reads directly as a number of steps. By the formula above, 222 words
    // or more would bring S down to 0 and the width would no longer tell the words apart.
    for (int i = 0; i < 200; ++i)
        mots += QStringLiteral("MOT%1\n").arg(i);
    c.TousMots->setPlainText(mots);
    struct Vue {
        QString legende;
        int largeur;
    };
    std::vector<Vue> vues;
    CompteurEvenements peintures(c.Mot, QEvent::Paint);
    peintures.aChaque = [&] { vues.push_back({c.Mot->Legende(), c.Avancement->width()}); };
    Cliquer(c.Tout);

    // Each time it is painted, the band shows one word and the width reached
    // with it, or the end; far fewer times than there are words.
    ASSERT_FALSE(vues.empty());
    EXPECT_LT(vues.size(), 20u);
    EXPECT_EQ(vues.front().legende, QStringLiteral("Enregistrement de la grille."));
    // The four steps that come before the first word, at one pixel each.
    EXPECT_EQ(vues.front().largeur, 4);
    for (std::size_t n = 1; n < vues.size(); ++n) {
        if (vues[n].legende == QStringLiteral(" Aucun traitement en cours...")) {
            EXPECT_EQ(vues[n].largeur, 0);
            continue;
        }
        // The number starts at index 15, after the 12 characters of " En cours : " and the 3 of
        // MOT, and the final period is cut off. A legend of another form would parse wrongly, so
        // the next check rebuilds the whole text from the number.
        const int i = vues[n].legende.mid(15).chopped(1).toInt();
        EXPECT_EQ(vues[n].legende, QStringLiteral(" En cours : MOT%1.").arg(i));
        // The legend and the width must belong to the same word: MOT12 goes with 17.
        EXPECT_EQ(vues[n].largeur, 5 + i);
    }
}

TEST_F(Recherche, UneFenetreAuReposNeTravaillePas)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "chat\nabcd\ntest");
    Taper(c.TousMots, "chat\ntac");
    Cliquer(c.Tout);
    ASSERT_FALSE(c.Dessin.isNull());
    // Lets the paints and layouts left over from the search run out before the counters are
    // installed, so that they are not counted.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    // Once drawn, the solution window and its frame are left alone: no
    // repaint, no relayout, however often the event loop turns.
    QMdiSubWindow* sousFenetre = c.ClientMDI->subWindowList().at(0);
    CompteurEvenements peintures(c.Dessin->LReste, QEvent::Paint);
    // Qt posts LayoutRequest when a layout has to be redone, so a count above zero would mean the
    // frame keeps being laid out at rest.
    CompteurEvenements dispositions(sousFenetre, QEvent::LayoutRequest);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(peintures.nombre, 0);
    EXPECT_EQ(dispositions.nombre, 0);
}

} // namespace lexivane::test

#include "TestsRecherche.moc"
