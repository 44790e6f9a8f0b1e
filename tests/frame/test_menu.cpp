// The frame's system menu: items, enabling, check marks and commands.
#include "Formes.h"

#include "frame/FDAProposDe.h"
#include "platform/core/BoiteMessage.h"

namespace lexivane::test {

namespace {

// Takes the place of the message box: it records the last request, counts the calls and answers Ok
// at once, so a test that triggers a message does not wait for a user.
class RepondeurEssai : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString& titre, const QString& texte, BoutonsMessage boutons,
                            IconeMessage icone) override
    {
        // The parameters hide the fields of the same names, hence the explicit this.
        this->titre = titre;
        this->texte = texte;
        this->boutons = boutons;
        this->icone = icone;
        ++nombre;
        return ReponseMessage::Ok;
    }
    QString titre;
    QString texte;
    // The starting values differ from the Ok and Information the test expects, so those can come
    // from a real call to Afficher and not from the defaults.
    BoutonsMessage boutons = BoutonsMessage::OuiNon;
    IconeMessage icone = IconeMessage::Aucune;
    int nombre = 0;
};

} // namespace

class MenuSysteme : public EcranEssai {
protected:
    // Opening the menu does not block, so the caller can inspect the items or trigger one. The
    // returned holder lives until its menu is dismissed or a command is chosen and Traiter has
    // run; the pointer must not be used after that.
    TFDAProposDe* Ouvrir(TTransForm* cadre)
    {
        OuvrirMenuSysteme(*cadre, 50, 60);
        return TFDAProposDe::Dernier();
    }
    void Fermer(TFDAProposDe* support)
    {
        // TearDown passes whatever Dernier returns, which is null when the test has already closed
        // its menu.
        if (support != nullptr)
            support->MenuSysteme->hide();
        Traiter();
    }
    void TearDown() override
    {
        Fermer(TFDAProposDe::Dernier());
        // The responder and the main form are locals of the test bodies and are already destroyed
        // when TearDown runs. Both registrations are cleared so that the next test does not start
        // with a dangling pointer.
        InstallerRepondeur(nullptr);
        DefinirFormePrincipale(nullptr);
        EcranEssai::TearDown();
    }
};

TEST_F(MenuSysteme, ElementsLegendesEtRaccourcis)
{
    FormePrincipaleEssai forme;
    TFDAProposDe* support = Ouvrir(PoserCadre(&forme, ReglagesPrincipale()));
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->windowTitle(), QStringLiteral("FDAProposDe"));
    EXPECT_EQ(support->size(), QSize(435, 300));
    // The form that holds the menu stays hidden; the menu is what appears on the screen.
    EXPECT_FALSE(support->isVisible());
    const QList<QAction*> elements = support->MenuSysteme->actions();
    // The captions in menu order, where an empty string stands for a separator. In a Qt menu the
    // text after the tab goes into the shortcut column.
    const QStringList attendus = {
        QStringLiteral("Feuille ré&duite en bas de l'écran\tMaj+F5"),
        QStringLiteral("&Feuille réduite à sa barre de titre\tMaj+F6"),
        QStringLiteral("Feuille en plein écr&an\tF7"),
        QString(),
        QStringLiteral("&Toujours voir la feuille au premier plan\tMaj+F8"),
        QString(),
        QStringLiteral("&Fermer la feuille\tCtrl+F4"),
        QString(),
        QStringLiteral("A Pr&opos de..."),
    };
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(elements.size(), attendus.size());
    for (int i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i]->text(), attendus[i]) << i;
        EXPECT_EQ(elements[i]->isSeparator(), attendus[i].isEmpty()) << i;
        // The key names are caption text alone: no QAction shortcut is registered, so these
        // actions do not react to the keys by themselves.
        EXPECT_TRUE(elements[i]->shortcut().isEmpty()) << i;
    }
    EXPECT_EQ(support->MenuSysteme->defaultAction(), support->MFermer);
    EXPECT_EQ(support->MReduction->objectName(), QStringLiteral("MReduction"));
    EXPECT_EQ(support->rien2->objectName(), QStringLiteral("rien2"));
}

TEST_F(MenuSysteme, ActivationSelonLesBoutons)
{
    struct Cas {
        TBorderIcons boutons;
        bool reduction, agrandissement, fermer;
    };
    // The maximise and minimise icons enable their two items, and biSystemMenu enables the close
    // item. The three items checked last in the loop stay enabled even with no icon at all.
    for (const Cas& c : {Cas{TBorderIcons(biSystemMenu | biMinimize | biMaximize), true, true, true},
                         Cas{biSystemMenu, false, false, true}, Cas{0, false, false, false}}) {
        SCOPED_TRACE(int(c.boutons));
        QWidget forme;
        forme.resize(300, 200);
        TFDAProposDe* support = Ouvrir(PoserCadre(&forme, {.Boutons = c.boutons}));
        EXPECT_EQ(support->MReduction->isEnabled(), c.reduction);
        EXPECT_EQ(support->MAgrandissement->isEnabled(), c.agrandissement);
        EXPECT_EQ(support->MFermer->isEnabled(), c.fermer);
        EXPECT_TRUE(support->MTitre->isEnabled());
        EXPECT_TRUE(support->MTjsVisible->isEnabled());
        EXPECT_TRUE(support->MAPropos->isEnabled());
        // Closes the menu while its target form still exists, and leaves Dernier free for the next
        // case.
        Fermer(support);
    }
}

TEST_F(MenuSysteme, CochesSelonLEtatDeLaFenetre)
{
    QWidget forme;
    forme.resize(300, 200);
    // BoutonReduire is needed here: without it SetFeuilleReduire would change the flag but not the
    // height, and the title-bar item would stay unchecked.
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = TBorderIcons(biMinimize | biMaximize),
                                            .BoutonReduire = true});
    Fenetre* fenetre = Fenetre::De(&forme);
    // Opens a new menu for each reading and copies the four marks before closing it, because the
    // holder is gone afterwards. The order is minimise, title bar, maximise, always on top.
    const auto coches = [&] {
        TFDAProposDe* support = Ouvrir(cadre);
        const std::array<bool, 4> etat{support->MReduction->isChecked(), support->MTitre->isChecked(),
                                       support->MAgrandissement->isChecked(),
                                       support->MTjsVisible->isChecked()};
        Fermer(support);
        return etat;
    };
    EXPECT_EQ(coches(), (std::array<bool, 4>{false, false, false, false}));
    // The state is set on the window and not through the menu, so the marks have to come from the
    // window itself. For the comparison below, the minimised bar is 4 + 19 + 4 = 27 high, against
    // 19 + 3 × 4 = 31.
    fenetre->DefinirEtat(EtatFenetre::Minimise);
    // The minimised bar is shorter than a caption and three frames, but the
    // window is not reduced to its title bar.
    EXPECT_EQ(coches(), (std::array<bool, 4>{true, false, false, false}));
    fenetre->DefinirEtat(EtatFenetre::Maximise);
    EXPECT_EQ(coches(), (std::array<bool, 4>{false, false, true, false}));
    // Back to normal first, so that the next reading shows the title-bar mark by itself.
    fenetre->DefinirEtat(EtatFenetre::Normal);
    cadre->SetFeuilleReduire(true);
    EXPECT_EQ(coches(), (std::array<bool, 4>{false, true, false, false}));
    cadre->SetFeuilleReduire(false);
    cadre->SetFeuilleTjsVisible(true);
    EXPECT_EQ(coches(), (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(MenuSysteme, CommandesDeLaFenetreEtLiberationDuSupport)
{
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = TBorderIcons(biSystemMenu | biMinimize |
                                                                      biMaximize)});
    forme.show();
    Fenetre* fenetre = Fenetre::De(&forme);
    // Takes a pointer to member because each opening creates another holder; an action remembered
    // from an earlier menu would no longer exist.
    const auto choisir = [&](QAction* TFDAProposDe::*element) {
        TFDAProposDe* support = Ouvrir(cadre);
        (support->*element)->trigger();
        // Traiter lets the holder be released, which the next line checks for each command used
        // below.
        Traiter();
        EXPECT_EQ(TFDAProposDe::Dernier(), nullptr);
    };
    // The same item works both ways: the first choice maximises the window and the second restores
    // it. Minimise and always on top are paired likewise.
    choisir(&TFDAProposDe::MAgrandissement);
    EXPECT_TRUE(fenetre->Agrandie());
    choisir(&TFDAProposDe::MAgrandissement);
    EXPECT_EQ(fenetre->Etat(), EtatFenetre::Normal);
    choisir(&TFDAProposDe::MReduction);
    EXPECT_TRUE(fenetre->Iconique());
    choisir(&TFDAProposDe::MReduction);
    EXPECT_EQ(fenetre->Etat(), EtatFenetre::Normal);
    // After the round trips through maximised and minimised, the original size must be back.
    EXPECT_EQ(forme.size(), QSize(300, 200));
    choisir(&TFDAProposDe::MTjsVisible);
    EXPECT_TRUE(fenetre->ToujoursDessus());
    EXPECT_TRUE(cadre->FeuilleTjsVisible());
    choisir(&TFDAProposDe::MTjsVisible);
    EXPECT_FALSE(fenetre->ToujoursDessus());
    EXPECT_FALSE(cadre->FeuilleTjsVisible());
    // Comes last because it closes the form the other commands need. The visibility check means
    // something because the form was shown at the start.
    choisir(&TFDAProposDe::MFermer);
    EXPECT_FALSE(forme.isVisible());
}

TEST_F(MenuSysteme, BarreDeTitreSansBoutonDeReductionNeChangeQueLeDrapeau)
{
    QWidget forme;
    forme.resize(300, 200);
    TTransForm* cadre = PoserCadre(&forme, {});
    TFDAProposDe* support = Ouvrir(cadre);
    support->MTitre->trigger();
    Traiter();
    // The flag is set although the height stays at 200. The item is still unchecked at the next
    // opening, so its mark follows the real height and not the flag.
    EXPECT_TRUE(cadre->FeuilleReduire());
    EXPECT_EQ(forme.height(), 200);
    // The first holder was released after its command, so the menu is opened again. This one is
    // left open for TearDown to dismiss.
    support = Ouvrir(cadre);
    EXPECT_FALSE(support->MTitre->isChecked());
}

TEST_F(MenuSysteme, LaFormePrincipaleMinimiseLApplication)
{
    FormePrincipaleEssai forme;
    DefinirFormePrincipale(&forme);
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    Ouvrir(cadre)->MReduction->trigger();
    Traiter();
    EXPECT_TRUE(Fenetre::De(&forme)->Iconique());
    // While the main form is minimised its menu must still open, with the minimise item checked,
    // so that the same item can bring the window back.
    TFDAProposDe* support = Ouvrir(cadre);
    EXPECT_TRUE(support->MReduction->isChecked());
    EXPECT_FALSE(support->MTitre->isChecked());
    support->MReduction->trigger();
    Traiter();
    EXPECT_EQ(Fenetre::De(&forme)->Etat(), EtatFenetre::Normal);
}

TEST_F(MenuSysteme, AProposDeMontreLaBoiteDeBrevanic)
{
    RepondeurEssai repondeur;
    InstallerRepondeur(&repondeur);
    QWidget forme;
    forme.resize(300, 200);
    TFDAProposDe* support = Ouvrir(PoserCadre(&forme, {}));
    support->MAPropos->trigger();
    Traiter();
    // Exactly one request, so the command is not run twice between the trigger and the release of
    // the holder.
    EXPECT_EQ(repondeur.nombre, 1);
    EXPECT_EQ(repondeur.titre, QStringLiteral("Brevanic Software"));
    EXPECT_EQ(repondeur.texte, QStringLiteral("L'interface graphique selon Brevanic Software... "
                                              "Bientôt sur toutes vos fenêtres avec Cadrevo 97 !"));
    EXPECT_EQ(repondeur.icone, IconeMessage::Information);
    EXPECT_EQ(repondeur.boutons, BoutonsMessage::Ok);
    EXPECT_EQ(TFDAProposDe::Dernier(), nullptr);
}

} // namespace lexivane::test

namespace lexivane::test {

TEST_F(MenuSysteme, LesElementsInactifsSontGrises)
{
    QWidget forme;
    forme.resize(300, 200);
    TFDAProposDe* support = Ouvrir(PoserCadre(&forme, {}));
    QMenu* menu = support->MenuSysteme;
    // grab renders the menu into a pixmap, so the test does not depend on what covers it on the
    // screen.
    const QImage image = menu->grab().toImage();
    // Grey text on the inactive first item, black on the active second one.
    const auto compter = [&](QAction* element, QRgb couleur) {
        // QRect::bottom and QRect::right are inclusive, hence the <= in both loops. The mask drops
        // the alpha byte so that pixels compare with plain RGB values.
        const QRect boite = menu->actionGeometry(element);
        int n = 0;
        for (int y = boite.top(); y <= boite.bottom(); ++y)
            for (int x = boite.left(); x <= boite.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == couleur)
                    ++n;
        return n;
    };
    EXPECT_EQ(compter(support->MReduction, Noir), 0);
    // The threshold of 20 pixels shows that a caption was drawn without tying the test to the
    // exact shape of the letters.
    EXPECT_GT(compter(support->MReduction, Ombre), 20);
    EXPECT_GT(compter(support->MTitre, Noir), 20);
}

TEST_F(MenuSysteme, LElementParDefautEstNetEtPareilAChaqueOuverture)
{
    QWidget forme;
    forme.resize(300, 200);
    // biSystemMenu keeps the close item enabled, so its text is drawn in black and not in grey.
    TTransForm* cadre = PoserCadre(&forme, {.Boutons = biSystemMenu});
    const auto image = [&] {
        TFDAProposDe* support = Ouvrir(cadre);
        // The image is cropped to the default item and copied before Fermer releases the menu.
        const QImage vue = support->MenuSysteme->grab().toImage().copy(
            support->MenuSysteme->actionGeometry(support->MFermer));
        Fermer(support);
        return vue;
    };
    const QImage premiere = image();
    // Only the menu's face and its text colour: no stray or blurred pixel.
    int texte = 0;
    for (int y = 0; y < premiere.height(); ++y)
        for (int x = 0; x < premiere.width(); ++x) {
            const QRgb pixel = premiere.pixel(x, y) & 0xFFFFFF;
            // Smoothed text would give shades between the two colours, so this also proves that
            // the letters have hard edges.
            EXPECT_TRUE(pixel == Face || pixel == Noir) << x << "," << y << " " << std::hex << pixel;
            texte += pixel == Noir ? 1 : 0;
        }
    EXPECT_GT(texte, 40);
    // Each pass uses another holder and compares the whole image, so a change in font, position or
    // highlight from one opening to the next shows up.
    for (int essai = 0; essai < 3; ++essai)
        EXPECT_EQ(image(), premiere);
}

} // namespace lexivane::test
