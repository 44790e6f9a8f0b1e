// The main window as built: controls in their pixel places, their texts and
// hints, the menu, the tab order, and what start-up and quitting do.
#include "Banc.h"

#include "frame/TransForm.h"
#include "platform/fenetres/Fenetre.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QStyle>

namespace lexivane::test {

namespace {

class FenetrePrincipale : public BancConteneur {};

// One row of the geometry table. The rectangle is in the parent's coordinates, as
// QWidget::geometry() gives it, so a row means something only together with its parent. The name
// serves the failure trace.
struct Place {
    const char* nom;
    QWidget* controle;
    QWidget* parent;
    QRect bornes;
};

} // namespace

TEST_F(FenetrePrincipale, LesControlesSontASaPlace)
{
    TConteneur& c = Ouvrir();
    QWidget* client = c.centralWidget();
    // The scroll bar's thickness belongs to the style in use, so it is asked for and not written
    // down. With a bar of 16 pixels, SelectionMots would be expected at 127 - 16 - 22 + 2 = 91.
    const int W = c.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c.TousMots);
    // Framed panels leave one pixel around what they hold: PEnigme is 240 x 17 and Enigme inside
    // it 238 x 15 at (1, 1). EffGrille starts at -2 and is 22 high in a panel of 17, so the panel
    // clips it on purpose of the expected numbers. Avancement is expected with no width at all,
    // one pixel inside the corner of Avancement1.
    const Place places[] = {
        {"Text", c.Text, client, {1, 102, 32, 32}},
        {"AProp", c.AProp, c.Panel1, {39, 4, 32, 32}},
        {"Bevel8", c.Bevel8, c.Panel1, {425, 54, 5, 27}},
        {"Label3", c.Label3, c.Panel1, {21, 54, 71, 25}},
        {"Label4", c.Label4, c.Panel1, {21, 37, 78, 14}},
        {"Label6", c.Label6, c.Panel1, {113, 56, 58, 11}},
        {"Label9", c.Label9, c.Panel1, {319, 58, 33, 11}},
        {"Label7", c.Label7, c.Panel1, {113, 4, 65, 11}},
        {"Label1", c.Label1, c.Panel1, {362, 4, 102, 11}},
        {"Label2", c.Label2, c.Panel1, {490, 4, 70, 11}},
        {"Label5", c.Label5, c.Panel1, {21, 80, 84, 14}},
        {"Liste", c.Liste, c.Panel1, {489, 63, 128, 25}},
        {"Tout", c.Tout, c.Panel1, {360, 63, 129, 25}},
        {"Avertir", c.Avertir, c.Panel1, {5, 53, 13, 16}},
        {"Gros", c.Gros, c.Panel1, {5, 37, 13, 16}},
        {"Grilles", c.Grilles, c.Panel1, {113, 15, 238, 21}},
        {"Doublons", c.Doublons, c.Panel1, {5, 79, 13, 16}},
        {"PEnigme", c.PEnigme, client, {113, 71, 240, 17}},
        {"Enigme", c.Enigme, c.PEnigme, {1, 1, 238, 15}},
        {"PGrille", c.PGrille, client, {113, 38, 240, 17}},
        {"Cases", c.Cases, c.PGrille, {1, 1, 238, 15}},
        {"EffGrille", c.EffGrille, c.PGrille, {219, -2, 23, 22}},
        {"PListe", c.PListe, client, {360, 18, 129, 46}},
        {"TousMots", c.TousMots, c.PListe, {1, 1, 127, 44}},
        // Against the memos' scroll bars.
        {"SelectionMots", c.SelectionMots, c.PListe, {127 - W - 22 + 2, 1, 22, 22}},
        {"EffListe", c.EffListe, c.PListe, {127 - W - 22 + 2, 23, 22, 22}},
        {"PMots", c.PMots, client, {490, 18, 127, 46}},
        {"MotsRecherche", c.MotsRecherche, c.PMots, {1, 1, 125, 44}},
        {"EffRech", c.EffRech, c.PMots, {125 - W - 22 + 2, 1, 22, 44}},
        {"PAvance", c.PAvance, client, {0, 2, 750, 98}},
        {"Avancement1", c.Avancement1, c.PAvance, {244, 38, 222, 21}},
        {"Image4", c.Image4, c.PAvance, {12, 31, 32, 32}},
        {"Avancement", c.Avancement, c.PAvance, {245, 39, 0, 19}},
        {"Mot", c.Mot, c.PAvance, {59, 38, 182, 21}},
    };
    // The loop shares two expectations between the rows, so the trace is what tells which control
    // failed.
    for (const Place& p : places) {
        SCOPED_TRACE(p.nom);
        // The parent is checked along with the rectangle, since the same numbers under another
        // parent would be another place on the screen.
        EXPECT_EQ(p.controle->parentWidget(), p.parent);
        EXPECT_EQ(p.controle->geometry(), p.bornes);
    }

    // The bands aligned to the top follow the client area's width; the
    // multiple-document area takes the rest.
    EXPECT_EQ(c.Bevel1->geometry(), QRect(0, 0, client->width(), 2));
    // The heights add up from the top: Bevel1 covers rows 0 and 1, Panel1 the 97 rows from 2 to
    // 98, and ClientMDI starts at 99. A change to one band's height moves the others' expected
    // values.
    EXPECT_EQ(c.Panel1->geometry(), QRect(0, 2, client->width(), 97));
    EXPECT_EQ(c.fond->geometry(), QRect(0, 0, client->width(), 97));
    EXPECT_EQ(c.ClientMDI->geometry(), QRect(0, 99, client->width(), client->height() - 99));
    // PAvance lies over the same rows as Panel1, from 2 down, so it would cover the controls if it
    // were visible at rest.
    EXPECT_FALSE(c.PAvance->isVisible());
}

TEST_F(FenetrePrincipale, RedimensionnerEtireLesLignesDuBasDesDeuxBandeaux)
{
    // The two lines end at 93 + 5 = 98 and 97 + 2 = 99, the second meeting the top edge expected
    // of ClientMDI. Their width must be the new 812, while Panel1 is compared with the central
    // widget whatever its width.
    TConteneur& c = Ouvrir();
    c.resize(812, 500);
    EXPECT_EQ(c.Bevel2->geometry(), QRect(0, 93, 812, 5));
    EXPECT_EQ(c.Bevel14->geometry(), QRect(0, 97, 812, 2));
    EXPECT_EQ(c.Panel1->width(), c.centralWidget()->width());
}

TEST_F(FenetrePrincipale, LegendesEtBulles)
{
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Lexivane 96 v.1.03."));
    // Pairs the text read from a control with the one expected, kept as UTF-8 bytes until the
    // comparison.
    struct Texte {
        QString lu;
        const char* attendu;
    };
    // The texts are read while the table is being built, so the loop compares one snapshot of the
    // window. A label and the check box beside it are expected to carry the same hint, so that
    // pointing at either one explains the option.
    const Texte textes[] = {
        {c.Label3->text(), "Avertir de la découverte."},
        {c.Label4->text(), "Grandes lettres."},
        {c.Label6->text(), "Grille chargée."},
        {c.Label9->text(), "Enigme."},
        {c.Label7->text(), "Liste des grilles."},
        {c.Label1->text(), "Liste des mots à trouver."},
        {c.Label2->text(), "Mots à chercher."},
        {c.Label5->text(), "Ignorer doublons."},
        {c.Liste->text(), "&Rechercher liste."},
        {c.Tout->text(), "&Tout rechercher."},
        {c.Grilles->currentText(), "Aucune grille chargée."},
        {c.Mot->Legende(), " Impression en cours..."},
        {c.AProp->toolTip(), "A Propos de..."},
        {c.Image4->toolTip(), "A Propos de..."},
        {c.Label3->toolTip(), "Avertir lors de la découverte de chaque mot."},
        {c.Avertir->toolTip(), "Avertir lors de la découverte de chaque mot."},
        {c.Label4->toolTip(), "Grilles de grande taille."},
        {c.Gros->toolTip(), "Grilles de grande taille."},
        {c.Label5->toolTip(), "Ne marquer que la première occurrence de chaque mot."},
        {c.Doublons->toolTip(), "Ne marquer que la première occurrence de chaque mot."},
        {c.Liste->toolTip(), "Chercher un ou plusieurs mots dans la grille."},
        {c.Tout->toolTip(), "Résoudre la grille."},
        {c.Grilles->toolTip(), "Ouvrir une grille."},
        {c.Enigme->toolTip(), "Enigme."},
        {c.Cases->toolTip(), "Editer la grille en cours."},
        {c.EffGrille->toolTip(), "Effacer la grille."},
        {c.TousMots->toolTip(), "Liste des mots à découvrir."},
        {c.SelectionMots->toolTip(), "Ajouter la sélection à la liste des mots à rechercher."},
        {c.EffListe->toolTip(), "Effacer la liste des mots à découvrir."},
        {c.MotsRecherche->toolTip(), "Liste des mots à rechercher."},
        {c.EffRech->toolTip(), "Effacer la liste des mots à rechercher."},
        {c.Avancement1->toolTip(), "Avancement de la recherche."},
        {c.Avancement->toolTip(), "Avancement de la recherche."},
    };
    // fromUtf8 is needed for the accented letters, which take two bytes each in the literals.
    for (const Texte& t : textes)
        EXPECT_EQ(t.lu, QString::fromUtf8(t.attendu));
    // The delay, in milliseconds, is asked of the application's style and not of the window,
    // because that is where Qt looks it up before showing a hint.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1500);
}

TEST_F(FenetrePrincipale, PolicesDesControles)
{
    // pixelSize() returns -1 for a font sized in points, so these checks also require that the
    // sizes were set in pixels and do not vary with the screen's resolution.
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.font().pixelSize(), 13);
    EXPECT_EQ(c.Cases->font().pixelSize(), 12);
    EXPECT_EQ(c.TousMots->font().pixelSize(), 9);
    EXPECT_EQ(c.MotsRecherche->font().pixelSize(), 9);
    EXPECT_EQ(c.Enigme->font().pixelSize(), 11);
    EXPECT_EQ(c.Liste->font().pixelSize(), 11);
    EXPECT_EQ(c.Label1->font().pixelSize(), 9);
    EXPECT_EQ(c.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(c.Label3->font().pixelSize(), 11);
    EXPECT_EQ(c.Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
    // alignment() also carries the vertical flags. The mask leaves the horizontal part, which
    // alone is compared.
    EXPECT_EQ(c.Label7->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(FenetrePrincipale, EntreesDeMenuEtRaccourcis)
{
    TConteneur& c = Ouvrir();
    const QList<QAction*> menus = c.menuBar()->actions();
    // An ASSERT, because the lines below index the list and would read past its end if a menu were
    // missing.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Fichiers"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Aide"));

    QStringList entrees;
    // Flattens the menu to one string per entry, so that a single comparison covers texts,
    // shortcuts, order and separators. An entry without a shortcut keeps the joining space at its
    // end, hence "&Fabriquer une grille... " in the expected list.
    for (QAction* action : menus[0]->menu()->actions())
        entrees << (action->isSeparator() ? QStringLiteral("-")
                                          : action->text() + QLatin1Char(' ') + action->shortcut().toString());
    EXPECT_EQ(entrees, (QStringList{"&Nouvelle grille Ctrl+N", "&Charger une grille Ctrl+O",
                                    "&Sauver la grille Ctrl+S", "Importer une image de &grille... ",
                                    "&Fabriquer une grille... ", "-",
                                    "&Configurer l'imprimante Ctrl+I",
                                    "&Imprimer la grille Ctrl+P", "-", "&Quitter Ctrl+Q"}));
    const QList<QAction*> aide = menus[1]->menu()->actions();
    ASSERT_EQ(aide.size(), 1);
    EXPECT_EQ(aide[0]->text(), QStringLiteral("&Aide"));
    EXPECT_EQ(aide[0]->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(FenetrePrincipale, LesRaccourcisMarchentDansChaqueEtat)
{
    TConteneur& c = Ouvrir();
    TTransForm* cadre = TrouverCadre(&c);
    Fenetre* fenetre = Fenetre::De(&c);
    ASSERT_NE(cadre, nullptr);
    // The states run in this order and each starts from what the one before left. That is why the
    // third unrolls the window before minimising it, and why the last goes straight from minimised
    // to maximised.
    const std::pair<const char*, std::function<void()>> etats[] = {
        {"normale", [&] { fenetre->DefinirEtat(EtatFenetre::Normal); cadre->SetFeuilleReduire(false); }},
        {"réduite à sa barre de titre", [&] { cadre->SetFeuilleReduire(true); }},
        {"en bas de l'écran", [&] { cadre->SetFeuilleReduire(false); fenetre->DefinirEtat(EtatFenetre::Minimise); }},
        {"en plein écran", [&] { fenetre->DefinirEtat(EtatFenetre::Maximise); }},
    };
    for (const auto& [nom, mettre] : etats) {
        SCOPED_TRACE(nom);
        mettre();
        // Lets the change of state reach the window before the key does.
        QCoreApplication::processEvents();
        // Emptied on each turn, so that the count of one below concerns this state's question and
        // not those before.
        repondeur.Boites.clear();
        // Answering no keeps the window open, which the next state needs. The answer must be
        // queued before the key, since the question is asked while keyClick runs.
        repondeur.Reponses = {ReponseMessage::Non};
        QTest::keyClick(&c, Qt::Key_Q, Qt::ControlModifier);
        ASSERT_EQ(repondeur.Boites.size(), 1u);
        EXPECT_EQ(repondeur.Boites[0].Boutons, BoutonsMessage::OuiNon);
        EXPECT_TRUE(c.isVisible());
    }
}

TEST_F(FenetrePrincipale, LesControlesPortentLeNomDeLeurEtiquette)
{
    TConteneur& c = Ouvrir();
    // The first eight controls take the text of a label as their name. The four buttons at the end
    // have no label and are expected to use the same sentence as their hint.
    const std::pair<QWidget*, QString> noms[] = {
        {c.Gros, "Grandes lettres."},
        {c.Avertir, "Avertir de la découverte."},
        {c.Doublons, "Ignorer doublons."},
        {c.Grilles, "Liste des grilles."},
        {c.Cases, "Grille chargée."},
        {c.Enigme, "Enigme."},
        {c.TousMots, "Liste des mots à trouver."},
        {c.MotsRecherche, "Mots à chercher."},
        {c.EffGrille, "Effacer la grille."},
        {c.SelectionMots, "Ajouter la sélection à la liste des mots à rechercher."},
        {c.EffListe, "Effacer la liste des mots à découvrir."},
        {c.EffRech, "Effacer la liste des mots à rechercher."},
    };
    for (const auto& [controle, nom] : noms) {
        EXPECT_EQ(controle->accessibleName(), nom);
        // An editable combo box reads out its text on this system, and its
        // label through the relation below.
        if (controle == c.Grilles)
            continue;
        // accessibleName() is just the property. The interface gives what assistive tools receive,
        // so both are compared.
        QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(controle);
        ASSERT_NE(acces, nullptr) << nom.toStdString();
        EXPECT_EQ(acces->text(QAccessible::Name), nom);
    }
    // The labels are linked to what they name.
    for (const auto& [etiquette, controle] :
         {std::pair<QLabel*, QWidget*>{c.Label4, c.Gros}, {c.Label3, c.Avertir}, {c.Label5, c.Doublons},
          {c.Label7, c.Grilles}}) {
        // The buddy is Qt's link from a label to its control. The relation read next is the same
        // link seen from the control's side, which is how a screen reader finds the label.
        EXPECT_EQ(etiquette->buddy(), controle) << etiquette->text().toStdString();
        const auto relations = QAccessible::queryAccessibleInterface(controle)->relations(QAccessible::Label);
        // Stops here if the relation is absent, as the next line takes the first element.
        ASSERT_EQ(relations.size(), 1);
        EXPECT_EQ(relations[0].first->object(), etiquette);
    }
}

TEST_F(FenetrePrincipale, LOrdreDeTabulationSuitLaForme)
{
    TConteneur& c = Ouvrir();
    const QWidget* attendus[] = {c.Liste, c.Tout, c.Avertir, c.Gros, c.Grilles, c.Doublons, c.Cases,
                                 c.EffGrille, c.Enigme, c.TousMots, c.SelectionMots, c.EffListe,
                                 c.MotsRecherche, c.EffRech};
    // The walk starts at Liste and follows the widgets it finds, not those expected, so one
    // misplaced control can make several of the following steps fail too.
    QWidget* courant = c.Liste;
    for (std::size_t i = 1; i < std::size(attendus); ++i) {
        QWidget* suivant = courant->nextInFocusChain();
        // The focus chain also holds widgets that are not in the table, such as panels and labels,
        // and these are stepped over. The chain is a ring, so the search ends at the latest when
        // it comes back to a listed control.
        while (std::find(std::begin(attendus), std::end(attendus), suivant) == std::end(attendus))
            suivant = suivant->nextInFocusChain();
        EXPECT_EQ(suivant, attendus[i]) << "after " << i;
        courant = suivant;
    }
}

TEST_F(FenetrePrincipale, PremierDemarrageSansReglages)
{
    TConteneur& c = Ouvrir(false);
    // The whole list is compared, so the order counts: the three steps lie between "ouvrir" and
    // "fermer", and "apropos" comes after the closing.
    EXPECT_EQ(annexes.Appels, (QStringList{"ouvrir", "50", "75", "100", "fermer", "apropos"}));
    EXPECT_EQ(c.pos(), QPoint(0, 0));
    EXPECT_EQ(c.size(), QSize(635, 460));
    // With no settings to read, the boxes show their defaults, and these are not alike: Doublons
    // starts checked, the other two do not.
    EXPECT_EQ(c.Avertir->checkState(), Qt::Unchecked);
    EXPECT_EQ(c.Gros->checkState(), Qt::Unchecked);
    EXPECT_EQ(c.Doublons->checkState(), Qt::Checked);
    EXPECT_EQ(LesMetriques().MotsParColonne, 16);
    // No grid stored: loading the empty path reports a missing grid.
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte, QStringLiteral("Cette grille n'existe pas."));
    EXPECT_EQ(repondeur.Boites[0].Titre, QStringLiteral("Lexivane 96"));
    EXPECT_EQ(repondeur.Boites[0].Icone, IconeMessage::Aucune);
}

TEST_F(FenetrePrincipale, QuitterRepondreNonNeChangeRien)
{
    TConteneur& c = Ouvrir();
    // Typed as a witness: the text must still be there once the question has been refused.
    Taper(c.Cases, "CHAT");
    repondeur.Reponses = {ReponseMessage::Non};
    c.M_Quitter->trigger();

    ASSERT_EQ(repondeur.Boites.size(), 1u);
    const BoiteVue& question = repondeur.Boites[0];
    EXPECT_EQ(question.Texte, QStringLiteral("Voulez-vous réellement quitter l'application ? "
                                             "Toutes vos grilles sont-elles sauvées ?"));
    EXPECT_EQ(question.Titre, QStringLiteral("Lexivane 96"));
    EXPECT_EQ(question.Boutons, BoutonsMessage::OuiNon);
    EXPECT_EQ(question.Icone, IconeMessage::Stop);
    EXPECT_TRUE(c.isVisible());
    // The thanks belong to a real exit, so refusing must not have called them.
    EXPECT_FALSE(annexes.Appels.contains("merci"));
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("CHAT"));
}

TEST_F(FenetrePrincipale, QuitterRepondreOuiCacheLaFenetreAvantLesRemerciements)
{
    TConteneur& c = Ouvrir();
    // Starts as true so that the test also fails if the callback below never runs.
    bool visiblePendantMerci = true;
    // Reads the visibility at the moment of the thanks. Checked after close() alone, the window
    // would be hidden in either order and the test would prove nothing.
    annexes.PendantRemerciements = [&] { visiblePendantMerci = c.isVisible(); };
    repondeur.Reponses = {ReponseMessage::Oui};
    // close() returns true when the window accepted the closing, here after the yes queued above.
    EXPECT_TRUE(c.close());
    EXPECT_EQ(annexes.Appels.back(), QStringLiteral("merci"));
    EXPECT_FALSE(visiblePendantMerci);
    EXPECT_FALSE(c.isVisible());
}

} // namespace lexivane::test
