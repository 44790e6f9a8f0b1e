// The grid library as the main window serves it: the list by long name, a
// choice that loads and shows the grid, loading from elsewhere, the new-grid
// and save commands, and the grid reloaded at start-up.
#include "Banc.h"

#include "engine/Traitement.h"
#include "library/FichiersGrille.h"
#include "library/Librairie.h"
#include "platform/core/Profil.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>

namespace lexivane::test {

namespace {

// Drives the grid library from disk to screen and back. A test writes grid files and settings
// under Dossier(), opens the window, acts through Choisir, Repondre or the menu, then reads the
// editors, Dessin, LeModele() and the files. Files meant for the first listing must be there
// before Ouvrir, which reads the folder. A restart is played by destroying conteneur and opening
// again, with the INI file as the link between the two runs; Ouvrir(false) is the form used where
// start-up loads a grid.
class Librairie : public BancConteneur {
protected:
    void SetUp() override
    {
        // Comes first because create_directory makes just the last level of a path, so Dossier()
        // has to exist already.
        BancConteneur::SetUp();
        std::filesystem::create_directory(Dossier() / "GRILLES");
        // The program has run before: the first start has its own tests.
        EcrireChaineProfil(Dossier() / "Lexivane 96.INI", "Options", "AvertirDecouverte", "0");
    }

    std::filesystem::path Grilles() const { return Dossier() / "GRILLES"; }

    // A small grid whose riddle is exactly what a full search leaves over. The long name goes to
    // the file as given, so a caller with accents converts it to code page 1252 first.
    static Grille Exemple(const std::string& nomLong)
    {
        return Grille{{"CHAT", "ABCD", "TEST"}, {"CHAT", "TAC", "TSET"}, nomLong, "BCD"};
    }

    // Gives the file's bytes as they are, line ends included, for comparisons that must not pass
    // through the profile reader. A file that cannot be opened gives an empty string.
    static std::string LireTexte(const std::filesystem::path& fichier)
    {
        std::ifstream f(fichier, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // Reads the items in the order shown. The text in the edit field is not among them, which is
    // why the list can be empty while the field says "Aucune grille chargée.".
    static QStringList Elements(const TConteneur& c)
    {
        QStringList elements;
        for (int i = 0; i < c.Grilles->count(); ++i)
            elements << c.Grilles->itemText(i);
        return elements;
    }

    // Drops the list down and clicks an item, as a user chooses a grid.
    static void Choisir(TConteneur& c, int index)
    {
        // The list has to be open before visualRect is asked, since the rectangle is that of the
        // row as laid out on the screen.
        c.Grilles->showPopup();
        QAbstractItemView* vue = c.Grilles->view();
        const QRect zone = vue->visualRect(vue->model()->index(index, 0));
        // An item view receives the mouse through its viewport, and the rectangle above is in the
        // viewport's coordinates.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, zone.center());
        // The offscreen platform leaves the closed list as the active window.
        c.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&c));
    }

    // The dialog answers with this file, or is cancelled when it is empty.
    void Repondre(TConteneur& c, const std::filesystem::path& fichier)
    {
        // The file is captured by value because the callback is kept in the window and runs later,
        // at the menu's trigger. It stays in place for further triggers until another one replaces
        // it.
        c.MontrerOuvrir = [fichier, this](QFileDialog& dialogue) {
            // Noted before the cancel test, so a cancelled dialog also leaves its folder in the
            // list.
            dossiersOuverts << dialogue.directory().absolutePath();
            if (fichier.empty())
                return false;
            dialogue.selectFile(QString::fromStdString(fichier.string()));
            return true;
        };
    }

    // A pixel is grey when its three components are equal, and one coloured pixel is enough to
    // answer false. An image without pixels counts as colourless.
    static bool SansCouleur(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() != p.green() || p.green() != p.blue())
                    return false;
            }
        return true;
    }

    // The starting folder of each dialog answered through Repondre, in the order they were shown.
    QStringList dossiersOuverts;
};

} // namespace

TEST_F(Librairie, ListeeParNomLongTrieeAvecLesDoublons)
{
    // Description files hold code page 1252, so the accent is converted before writing. The list
    // must show it again as "Zèbre".
    EcrireGrille(Grilles() / "zebre", Exemple(Utf8VersCp1252("Zèbre")));
    EcrireGrille(Grilles() / "animaux", Exemple("animaux"));
    EcrireGrille(Grilles() / "fruits", Exemple("Fruits"));
    EcrireGrille(Grilles() / "double1", Exemple("Doublon"));
    EcrireGrille(Grilles() / "double2", Exemple("Doublon"));
    // A description without a long name, with its extension in small letters and no letters or
    // words file beside it. It is still listed, as "Sans Nom.".
    EcrireChaineProfil(Grilles() / "anonyme.qvk", "Autre", "Cle", "1");

    TConteneur& c = Ouvrir();
    // The order ignores case: by plain byte values "animaux" would come after "Fruits". Equal
    // names are kept, so the list and c.Librairie both count six.
    EXPECT_EQ(Elements(c), (QStringList{"animaux", "Doublon", "Doublon", "Fruits", "Sans Nom.", "Zèbre"}));
    EXPECT_EQ(c.Librairie.size(), 6u);
    EXPECT_EQ(c.Grilles->currentIndex(), -1);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Aucune grille chargée."));
}

TEST_F(Librairie, UnChoixChargeLaGrilleEtLaMontreNonResolue)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    TConteneur& c = Ouvrir();
    // Words left from earlier work, to show that choosing a grid empties this list.
    Taper(c.MotsRecherche, "vieux");
    Choisir(c, 0);

    EXPECT_TRUE(repondeur.Boites.empty());
    EXPECT_EQ(c.Cases->Lignes(), (std::vector<std::string>{"CHAT", "ABCD", "TEST"}));
    EXPECT_EQ(c.TousMots->Lignes(), (std::vector<std::string>{"CHAT", "TAC", "TSET"}));
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Animaux"));
    EXPECT_EQ(Texte(c.Enigme), QStringLiteral("BCD"));
    EXPECT_TRUE(c.MotsRecherche->Vide());
    ASSERT_FALSE(c.Dessin.isNull());
    // No word has a place in the model yet, although its rows are there: the grid was loaded and
    // drawn but not searched.
    EXPECT_TRUE(LeModele().Emplacements.empty());
    EXPECT_EQ(LeModele().NbLignes, 3);
    // The drawing holds nothing but greys as long as no word is marked.
    EXPECT_TRUE(SansCouleur(c.Dessin->ImageSolution()));
}

// The caption belongs to the search that set it: over another grid, still
// unsolved, the earlier grid's letters would read as this one's answer.
TEST_F(Librairie, UneGrilleChoisieApresUneRechercheNeMontrePasLesLettresDeLAutre)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    // Its riddle shares no letter with the first grid's, so a caption left over from the other
    // search could not pass for this one's.
    EcrireGrille(Grilles() / "betes", Grille{{"CHIEN", "XYZUV"}, {"CHIEN"}, "Betes", "XYZUV"});
    TConteneur& c = Ouvrir();
    Choisir(c, 0);
    Cliquer(c.Tout);
    ASSERT_FALSE(c.Dessin.isNull());
    // In CHAT / ABCD / TEST the words cover the first row, the last row read backwards as TSET,
    // and the first column read upwards as TAC. What is left is B, C and D of the middle row.
    ASSERT_EQ(c.Dessin->LegendeReste(), "Lettres restantes : BCD.");

    Choisir(c, 1);
    ASSERT_EQ(Texte(c.Enigme), QStringLiteral("XYZUV"));
    // The field of the riddle has changed to the new grid, but the caption must go back to its
    // unfinished text, since no search has run on this grid.
    EXPECT_EQ(c.Dessin->LegendeReste(), ResteATerminer);
    EXPECT_EQ(c.Dessin->LReste->text(), QStringLiteral("Lettres restantes : A terminer."));
}

TEST_F(Librairie, LesNomsEnDoubleChargentLaPremiereGrilleTrouvee)
{
    // The two grids share a long name and differ in content, so the editor tells which file was
    // loaded.
    EcrireGrille(Grilles() / "double1", Grille{{"UN"}, {"UN"}, "Doublon", ""});
    EcrireGrille(Grilles() / "double2", Grille{{"DEUX"}, {"DEUX"}, "Doublon", ""});
    TConteneur& c = Ouvrir();
    // Which file counts as the first depends on how the folder was read, and a directory promises
    // no order. The expected content is therefore taken from the window's own list.
    const Grille premiere = LireGrille(c.Librairie.front().Fichier);
    for (int index : {0, 1}) {
        Choisir(c, index);
        EXPECT_EQ(c.Cases->Lignes(), premiere.Cases) << index;
    }
}

TEST_F(Librairie, TaperUnNomListeEditeLeNomEtNeChargeRien)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    TConteneur& c = Ouvrir();
    // The witness comes back in capitals, as this editor turns what is typed into upper case.
    Taper(c.Cases, "garde");
    c.Grilles->lineEdit()->clear();
    // Three letters of a listed name must stay three letters: the field does not complete them to
    // "Animaux".
    Taper(c.Grilles->lineEdit(), "Ani");
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Ani"));
    // Finishes the name and presses Return. Even with the exact name in the field, nothing is
    // loaded and no second item is added to the list.
    Taper(c.Grilles->lineEdit(), "maux\n");
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Animaux"));
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("GARDE"));
    EXPECT_TRUE(c.Dessin.isNull());
    EXPECT_EQ(c.Grilles->count(), 1);
}

TEST_F(Librairie, LesExtensionsEnMajusculesEtMinusculesSontTrouvees)
{
    Grille grille = Exemple("Minuscules");
    EcrireGrille(Grilles() / "min", grille);
    for (const char* ext : {".QVK", ".QVT", ".QVM"}) {
        std::string minuscule = ext;
        // tolower is undefined for a negative char, hence the cast.
        for (char& ch : minuscule)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        // EcrireGrille writes the extensions in capitals, so the small ones are obtained by
        // renaming its three files.
        std::filesystem::rename(Grilles() / (std::string("min") + ext), Grilles() / ("min" + minuscule));
    }
    TConteneur& c = Ouvrir();
    ASSERT_EQ(Elements(c), QStringList{"Minuscules"});
    Choisir(c, 0);
    EXPECT_EQ(c.Cases->Lignes(), grille.Cases);
    EXPECT_TRUE(repondeur.Boites.empty());
}

TEST_F(Librairie, PlusDe256GrillesSontToutesListees)
{
    // A description alone is enough to be listed. Numbers from 1000 to 1299 have the same number
    // of digits, so alphabetical order is numerical order and the last item is known; "Grille 10"
    // would sort before "Grille 2".
    for (int i = 0; i < 300; ++i)
        EcrireChaineProfil(Grilles() / ("g" + std::to_string(i) + ".QVK"), "Grille", "NomLong",
                           "Grille " + std::to_string(1000 + i));
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.Grilles->count(), 300);
    EXPECT_EQ(c.Grilles->itemText(299), QStringLiteral("Grille 1299"));
}

TEST_F(Librairie, ChargerDAilleursProposeDeCopierDansLaLibrairie)
{
    QTemporaryDir ailleurs;
    const std::filesystem::path base = std::filesystem::path(ailleurs.path().toStdString()) / "Oiseaux";
    EcrireGrille(base, Exemple("Oiseaux"));
    TConteneur& c = Ouvrir();

    // The words file is picked rather than the description: any of the three stands for the whole
    // grid.
    Repondre(c, std::filesystem::path(base.string() + ".QVM"));
    // No refuses just the copy. The grid is loaded and shown all the same, as the checks below
    // require.
    repondeur.Reponses = {ReponseMessage::Non};
    c.M_ChargerGrille->trigger();
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte, QStringLiteral("Voulez-vous ajouter cette grille dans la librairie ?"));
    EXPECT_EQ(repondeur.Boites[0].Icone, IconeMessage::Question);
    EXPECT_FALSE(std::filesystem::exists(Grilles() / "Oiseaux.QVK"));
    EXPECT_EQ(dossiersOuverts.value(0), QString::fromStdString(Grilles().string()));
    EXPECT_EQ(c.Cases->Lignes(), Exemple("").Cases);
    EXPECT_FALSE(c.Dessin.isNull());

    // The callback set by Repondre is still in place, so the second trigger picks the same file
    // and differs by the answer alone.
    repondeur.Reponses = {ReponseMessage::Oui};
    c.M_ChargerGrille->trigger();
    for (const char* ext : {".QVK", ".QVT", ".QVM"})
        EXPECT_TRUE(std::filesystem::exists(Grilles() / (std::string("Oiseaux") + ext))) << ext;
    EXPECT_EQ(Elements(c), QStringList{"Oiseaux"});

    // From the library itself nothing is asked.
    repondeur.Boites.clear();
    // This is the copy made just above, now inside the library folder.
    Repondre(c, Grilles() / "Oiseaux.QVK");
    c.M_ChargerGrille->trigger();
    EXPECT_TRUE(repondeur.Boites.empty());
}

TEST_F(Librairie, ChargerUnNomQuiNExistePas)
{
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "garde");
    // The typed text must survive the failure, so the missing file has to be noticed before the
    // editors are touched.
    Repondre(c, Grilles() / "absente.QVP");
    c.M_ChargerGrille->trigger();
    EXPECT_EQ(repondeur.Textes(), QStringList{"Cette grille n'existe pas."});
    EXPECT_EQ(Texte(c.Cases), QStringLiteral("GARDE"));
}

// A letters file that cannot be a grid, or is no file at all, is refused
// with its message before any editor takes a byte of it.
TEST_F(Librairie, UneGrilleHostileEstRefuseeAvantLesEditeurs)
{
    const std::filesystem::path lettres = Grilles() / "hostile.QVT";
    // One bad letters file: how to make it, and the message its refusal must give.
    struct Cas {
        std::function<void()> preparer;
        QString message;
    };
    // The preparers run later, one per turn of the loop. The second file is tiny, 51 rows of 4
    // bytes, so its size on disk is not what condemns it. The last two have no end to read:
    // /dev/zero never stops, and opening a named pipe for reading waits for a writer. Reading them
    // to find out would hang the test.
    const Cas cas[] = {
        {[&] { std::ofstream(lettres) << "";
               std::filesystem::resize_file(lettres, 200u << 20); },  // one line of 200 MB, sparse
         QString::fromUtf8(TexteGrilleTropGrande)},
        {[&] {
             std::ofstream f(lettres);
             for (int rangee = 0; rangee < 51; ++rangee)
                 f << "AB\r\n";
         },
         QString::fromUtf8(TexteGrilleTropGrande)},
        {[&] { std::filesystem::create_symlink("/dev/zero", lettres); },
         QString::fromStdString("Ne peut ouvrir le fichier " + lettres.string())},
        {[&] { ::mkfifo(lettres.c_str(), 0600); }, QString::fromStdString("Ne peut ouvrir le fichier " + lettres.string())},
    };
    TConteneur& c = Ouvrir();
    for (const Cas& un : cas) {
        // Removes the file of the turn before. Otherwise the next preparer would write through the
        // link or fail because the name is taken. remove() deletes the link itself, not what it
        // points to.
        std::filesystem::remove(lettres);
        // The other two files are sound, so the refusal can come from the letters file alone.
        std::ofstream(Grilles() / "hostile.QVM") << "A\r\n";
        std::ofstream(Grilles() / "hostile.QVK") << "[Grille]\r\nNomLong=Hostile\r\n";
        un.preparer();
        c.Cases->clear();
        Taper(c.Cases, "garde");
        repondeur.Boites.clear();
        Repondre(c, Grilles() / "hostile.QVK");
        c.M_ChargerGrille->trigger();
        EXPECT_EQ(repondeur.Textes(), QStringList{un.message});
        EXPECT_EQ(Texte(c.Cases), QStringLiteral("GARDE"));
        // The words file holds "A". An empty list shows that it was not loaded ahead of the
        // refusal.
        EXPECT_TRUE(c.TousMots->Vide());
    }
}

TEST_F(Librairie, NouvelleGrilleEffaceToutEtFermeLaSolution)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    TConteneur& c = Ouvrir();
    Choisir(c, 0);
    Cliquer(c.Tout);
    ASSERT_FALSE(c.Dessin.isNull());
    // The key is sent to the window itself, so the shortcut is tested along with the command.
    QTest::keyClick(&c, Qt::Key_N, Qt::ControlModifier);

    EXPECT_TRUE(c.Dessin.isNull());
    // Dessin being null could mean a forgotten pointer. The empty list shows that the solution's
    // window has left the area too.
    EXPECT_TRUE(c.ClientMDI->subWindowList().isEmpty());
    EXPECT_TRUE(c.Cases->Vide());
    EXPECT_TRUE(c.TousMots->Vide());
    EXPECT_TRUE(c.MotsRecherche->Vide());
    EXPECT_TRUE(c.Enigme->Vide());
    EXPECT_EQ(c.Grilles->currentText(), QString());

    // The next search opens a new solution window.
    Taper(c.Cases, "ab");
    Taper(c.TousMots, "ab");
    Cliquer(c.Tout);
    EXPECT_FALSE(c.Dessin.isNull());
}

TEST_F(Librairie, SauverUneNouvelleGrilleEcritSesTroisFichiersEtLaListe)
{
    TConteneur& c = Ouvrir();
    // The line break starts a new row of the grid, as Return does for the user.
    Taper(c.Cases, "chat\nabcd");
    Taper(c.TousMots, "chat");
    Taper(c.Enigme, "bcd");
    Repondre(c, Grilles() / "neuve.QVT");
    c.M_SauverGrille->trigger();

    EXPECT_TRUE(repondeur.Boites.empty());
    // Saved under a .QVT name and read back by the .QVK one: the base name is what identifies the
    // grid.
    const Grille lue = LireGrille(Grilles() / "neuve.QVK");
    EXPECT_EQ(lue.Cases, (std::vector<std::string>{"CHAT", "ABCD"}));
    EXPECT_EQ(lue.TousMots, std::vector<std::string>{"CHAT"});
    // Unlike the letters and the words, the riddle keeps its case.
    EXPECT_EQ(lue.Enigme, "bcd");
    // Saved while the list still shows its first text.
    EXPECT_EQ(lue.NomLong, Utf8VersCp1252("Aucune grille chargée."));
    EXPECT_EQ(Elements(c), QStringList{"Aucune grille chargée."});
}

TEST_F(Librairie, SauverDemandeAvantDeRemplacerUnFichierDeLaGrille)
{
    EcrireGrille(Grilles() / "chat", Exemple("Ancienne"));
    // Kept as bytes, to show below that a refusal leaves the description untouched and not merely
    // equivalent.
    const std::string ancienneDescription = LireTexte(Grilles() / "chat.QVK");
    TConteneur& c = Ouvrir();
    Taper(c.Cases, "neuf");
    Taper(c.TousMots, "neuf");

    // The user types the grid's name without extension in the real dialog;
    // the dialog adds "QVP", a file that does not exist.
    c.MontrerOuvrir = [](QFileDialog& dialogue) {
        // The dialog is shown so that real keys can be sent to its name field, found by the object
        // name Qt gives it.
        dialogue.show();
        auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nom == nullptr)
            return false;
        nom->setText(QStringLiteral("chat"));
        QTest::keyClick(nom, Qt::Key_Return);
        // Return is handled while keyClick runs, so the result is already known here.
        return dialogue.result() == QDialog::Accepted;
    };
    repondeur.Reponses = {ReponseMessage::Non};
    c.M_SauverGrille->trigger();
    ASSERT_EQ(repondeur.Boites.size(), 1u);
    EXPECT_EQ(repondeur.Boites[0].Texte, QStringLiteral("Cette grille existe déjà. Voulez-vous l'effacer et la "
                                                        "remplacer par la grille actuelle ?"));
    EXPECT_EQ(repondeur.Boites[0].Boutons, BoutonsMessage::OuiNon);
    EXPECT_EQ(repondeur.Boites[0].Icone, IconeMessage::Question);
    // The path returned ends in .QVP and no such file exists, yet the question was asked. Testing
    // the chosen path alone would have missed the three files of the same grid.
    EXPECT_EQ(c.Ouvrir->selectedFiles().value(0), QString::fromStdString((Grilles() / "chat.QVP").string()));
    EXPECT_EQ(LireGrille(Grilles() / "chat.QVT"), Exemple("Ancienne"));
    EXPECT_EQ(LireTexte(Grilles() / "chat.QVK"), ancienneDescription);
    EXPECT_FALSE(std::filesystem::exists(Grilles() / "chat.QVP"));

    repondeur.Reponses = {ReponseMessage::Oui};
    c.M_SauverGrille->trigger();
    // The second save asks again, which makes two boxes in all, and this time goes through.
    EXPECT_EQ(repondeur.Boites.size(), 2u);
    EXPECT_EQ(LireGrille(Grilles() / "chat.QVK").Cases, std::vector<std::string>{"NEUF"});
}

TEST_F(Librairie, LeDialogueDeChargementMontreLesDescriptions)
{
    EcrireGrille(Grilles() / "chat", Exemple("Chat"));
    TConteneur& c = Ouvrir();
    // A first load names a file: the next load shows the pattern again, and
    // Return on the pattern lists what it matches instead of loading it.
    Repondre(c, Grilles() / "chat.QVK");
    c.M_ChargerGrille->trigger();
    QStringList champs;
    // Starts as true so that the check fails if the callback gives up before reaching the dialog's
    // result.
    bool accepte = true;
    c.MontrerOuvrir = [&](QFileDialog& dialogue) {
        dialogue.show();
        auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nom == nullptr)
            return false;
        // champs receives the field before Return, the field after it, then the filters, in the
        // order the checks read them. value() gives an empty string for a missing entry, so an
        // early return fails cleanly.
        champs << nom->text();
        QTest::keyClick(nom, Qt::Key_Return);
        // Read before reject(), which would itself hide the dialog and set its result.
        accepte = dialogue.isVisible() == false && dialogue.result() == QDialog::Accepted;
        champs << nom->text() << dialogue.nameFilters().join(QLatin1Char(';'));
        dialogue.reject();
        return false;
    };
    repondeur.Boites.clear();
    c.M_ChargerGrille->trigger();
    EXPECT_EQ(champs.value(0), QStringLiteral("*.QVK"));
    EXPECT_FALSE(accepte);
    EXPECT_EQ(champs.value(1), QStringLiteral("*.QVK"));
    EXPECT_EQ(champs.value(2), QStringLiteral("*.QVK"));
    EXPECT_TRUE(repondeur.Boites.empty());
}

// A name typed opens the name box's list of matching files; the dialog
// closed with it open takes it along instead of leaving it on the screen.
TEST_F(Librairie, LeDialogueFermeEmporteSaListeDeNoms)
{
    EcrireGrille(Grilles() / "chat", Exemple("Chat"));
    TConteneur& c = Ouvrir();
    bool ouverte = false;
    QPointer<QWidget> liste;
    c.MontrerOuvrir = [&](QFileDialog& dialogue) {
        dialogue.show();
        auto* nom = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nom == nullptr || nom->completer() == nullptr)
            return false;
        nom->setText(QString::fromStdString((Grilles() / "ch").string()));
        // The folder is read in a thread of the file system model.
        liste = nom->completer()->popup();
        ouverte = QTest::qWaitFor([&] {
            nom->completer()->setCompletionPrefix(nom->text());
            nom->completer()->complete();
            return liste->isVisible();
        });
        QMetaObject::invokeMethod(&dialogue, "accept");
        return dialogue.result() == QDialog::Accepted;
    };
    c.M_ChargerGrille->trigger();
    EXPECT_TRUE(ouverte);
    ASSERT_FALSE(liste.isNull());
    EXPECT_FALSE(liste->isVisible());
}

TEST_F(Librairie, UneSauvegardeAnnuleeRelitQuandMemeLaLibrairie)
{
    TConteneur& c = Ouvrir();
    EXPECT_EQ(c.Grilles->count(), 0);
    // Written after the window has listed the library, so it can appear only if the folder is read
    // again.
    EcrireGrille(Grilles() / "tardive", Exemple("Tardive"));
    // The empty path makes the dialog answer as cancelled.
    Repondre(c, {});
    c.M_SauverGrille->trigger();
    EXPECT_EQ(Elements(c), QStringList{"Tardive"});
    EXPECT_FALSE(std::filesystem::exists(Grilles() / "tardive.QVP"));
}

TEST_F(Librairie, LaGrilleMemoriseeEstRechargeeAuDemarrage)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    // This key holds the grid to reload. It has to be written before the window opens.
    EcrireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", (Grilles() / "animaux.QVK").string());
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty());
    EXPECT_EQ(c.Cases->Lignes(), Exemple("").Cases);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Animaux"));
    ASSERT_FALSE(c.Dessin.isNull());
    // A grid reloaded at start-up is drawn unsolved, as one chosen from the list would be.
    EXPECT_TRUE(LeModele().Emplacements.empty());
    // Listed again after the reload; no item chosen yet.
    EXPECT_EQ(Elements(c), QStringList{"Animaux"});
    EXPECT_EQ(c.Grilles->currentIndex(), -1);
}

// A double click on a grid file starts the program on that grid.
TEST_F(Librairie, UneGrilleNommeeAuDemarrageRemplaceLaGrilleMemorisee)
{
    EcrireGrille(Grilles() / "animaux", Exemple("Animaux"));
    // Other letters than the remembered grid, so the editor shows which of the two was loaded.
    Grille autre = Exemple("Autre");
    autre.Cases = {"AUTR", "EXYZ"};
    EcrireGrille(Grilles() / "autre", autre);
    EcrireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", (Grilles() / "animaux.QVK").string());
    // Set before Ouvrir because it stands for a file named when the program is started. It wins
    // over the INI key, which names a grid that exists and could have been loaded.
    grilleDemandee = (Grilles() / "autre.QVK").string();
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(" | ").toStdString();
    EXPECT_EQ(c.Cases->Lignes(), autre.Cases);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Autre"));
    ASSERT_FALSE(c.Dessin.isNull());
}

TEST_F(Librairie, UneGrilleMemoriseeDisparueEstSignalee)
{
    EcrireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", (Grilles() / "partie.QVK").string());
    TConteneur& c = Ouvrir(false);
    // One message and no drawing: the failed reload leaves the window open and usable.
    EXPECT_EQ(repondeur.Textes(), QStringList{"Cette grille n'existe pas."});
    EXPECT_TRUE(c.Dessin.isNull());
}

TEST_F(Librairie, LaGrilleChoisieEstMemoriseeALaSortie)
{
    EcrireGrille(Grilles() / "b", Exemple("Bravo"));
    EcrireGrille(Grilles() / "a", Exemple("Alpha"));
    {
        // The block keeps the reference from being used after conteneur.reset() has destroyed the
        // window.
        TConteneur& c = Ouvrir();
        // Index 0 is "Alpha", because the list follows the long names and not the order of
        // writing. The path expected in the INI file is therefore that of a.QVK.
        Choisir(c, 0);
        repondeur.Reponses = {ReponseMessage::Oui};
        c.close();
        conteneur.reset();
    }
    const std::filesystem::path ini = Dossier() / "Lexivane 96.INI";
    EXPECT_EQ(LireChaineProfil(ini, "Grille", "Fichier", {}), (Grilles() / "a.QVK").string());

    // Not chosen in this run: the key keeps its value.
    Ouvrir();
    repondeur.Reponses = {ReponseMessage::Oui};
    conteneur->close();
    conteneur.reset();
    EXPECT_EQ(LireChaineProfil(ini, "Grille", "Fichier", {}), (Grilles() / "a.QVK").string());
}

// The very first start, with no settings file, opens the first grid of the
// list as if the user chose it, and keeps it for the next start.
TEST_F(Librairie, LePremierDemarrageOuvreLaPremiereGrille)
{
    // SetUp wrote this file to avoid a first start. Removing it brings one back.
    std::filesystem::remove(Dossier() / "Lexivane 96.INI");
    EcrireGrille(Grilles() / "b", Exemple("Bravo"));
    EcrireGrille(Grilles() / "a", Grille{{"UNE", "AUTRE"}, {"UNE"}, "Alpha", "A"});
    {
        TConteneur& c = Ouvrir(false);
        EXPECT_TRUE(repondeur.Boites.empty());
        EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Alpha"));
        EXPECT_EQ(c.Cases->Lignes(), (std::vector<std::string>{"UNE", "AUTRE"}));
        EXPECT_FALSE(c.Dessin.isNull());
        repondeur.Reponses = {ReponseMessage::Oui};
        c.close();
        conteneur.reset();
    }
    // The grid opened by the program itself is remembered at exit like one the user picked.
    EXPECT_EQ(LireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", {}), (Grilles() / "a.QVK").string());

    // A later start reloads the grid kept, whatever the first of the list.
    EcrireGrille(Grilles() / "0", Exemple("0"));
    repondeur.Boites.clear();
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty());
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Alpha"));
}

// A first run killed after the maker's form was closed leaves a settings
// file holding the form's choices alone: the next start is still the first.
TEST_F(Librairie, UnFichierDeReglagesDuSeulFabricantLaisseLePremierDemarrage)
{
    const std::filesystem::path ini = Dossier() / "Lexivane 96.INI";
    std::filesystem::remove(ini);
    ASSERT_TRUE(EcrireChaineProfil(ini, "Fabrique", "Niveau", "2"));
    EcrireGrille(Grilles() / "a", Grille{{"UNE", "AUTRE"}, {"UNE"}, "Alpha", "A"});
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(LireChaineProfil(ini, "Fabrique", "Niveau", {}), "2");
}

TEST_F(Librairie, LePremierDemarrageSansGrilleLeSignale)
{
    // Neither settings nor grids: the first start has nothing to open and says so once.
    std::filesystem::remove(Dossier() / "Lexivane 96.INI");
    TConteneur& c = Ouvrir(false);
    EXPECT_EQ(repondeur.Textes(), QStringList{"Cette grille n'existe pas."});
    EXPECT_TRUE(c.Dessin.isNull());
}

// A program folder and a grid named in any way: the path kept under "Fichier"
// reads back as the same bytes, and the library grid is loaded without being
// taken for a grid from elsewhere.
struct CasNoms {
    // Becomes the end of the test's name, so it keeps to the ASCII letters and digits that
    // GoogleTest accepts, and differs from one case to the next.
    const char* nom;
    std::string dossier;  // the program folder
    std::string grille;   // the grid's base name
};

// The base fixture is already a test class, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second one.
class NomsDeFichiers : public Librairie, public ::testing::WithParamInterface<CasNoms> {};

TEST_P(NomsDeFichiers, LaGrilleChoisieRevientAuDemarrageSuivant)
{
    const std::filesystem::path programme = Dossier() / GetParam().dossier;
    std::filesystem::create_directories(programme / "GRILLES");
    // Without settings in the new folder this would be a first start, which opens a grid by
    // itself.
    std::filesystem::copy_file(Dossier() / "Lexivane 96.INI", programme / "Lexivane 96.INI");
    // Must come before Ouvrir, which then works from this folder. Grilles() still points to the
    // old one, so the paths below are built from programme.
    DefinirDossierProgramme(programme);
    const std::filesystem::path base = programme / "GRILLES" / GetParam().grille;
    EcrireGrille(base, Exemple("Noms"));
    {
        TConteneur& c = Ouvrir();
        Choisir(c, 0);
        EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(" | ").toStdString();
        EXPECT_EQ(c.Cases->Lignes(), Exemple("").Cases);
        repondeur.Reponses = {ReponseMessage::Oui};
        c.close();
        conteneur.reset();
    }
    const std::string ini = LireTexte(programme / "Lexivane 96.INI");
    // Searched in the raw bytes because reading the key back could undo a conversion made while
    // writing and hide it. The line ends on both sides require the path to fill the line exactly,
    // blanks and quotes included.
    EXPECT_NE(ini.find("\r\nFichier=" + base.string() + ".QVK\r\n"), std::string::npos) << ini;

    repondeur.Boites.clear();
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(" | ").toStdString();
    EXPECT_EQ(c.Cases->Lignes(), Exemple("").Cases);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Noms"));
}

// The cases cover characters outside code page 1252, lone bytes above 127 that are not valid
// UTF-8, colons that look like a drive, and blanks or quotes at the ends, which a profile reader
// may strip. The literals are cut after some escapes because a following "a" or "d" would be taken
// as one more hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(Cas, NomsDeFichiers, ::testing::Values(
    CasNoms{"HorsPage1252", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x98\x83", "\xE2\x98\x83 \xC5\x81" "a grille"},
    CasNoms{"Latin1", "Caf\xE9 cr\xE8me", "caf\xE9"},
    CasNoms{"DeuxPoints", "C:", "10:30 C:grille"},
    CasNoms{"BlancsEtGuillemets", " \"dossier\" ", "'grille' "}),
    [](const auto& cas) { return std::string(cas.param.nom); });

} // namespace lexivane::test

namespace lexivane::test {

namespace {

// Installed for all users: the program folder refuses the user's files, so
// their grids and settings go to folders of their own, and their library is
// listed with the bundled one.
class LibrairiePartagee : public Librairie {
protected:
    // The inherited set-up writes in the program folder first, then the folder is declared closed.
    // The answer is imposed on the program and the disk is unchanged, so the fixture can still
    // place the bundled grid there afterwards.
    void SetUp() override
    {
        Librairie::SetUp();
        ImposerProgrammeInscriptible(false);
        std::filesystem::create_directories(Personnelle());
        EcrireChaineProfil(ReglagesPersonnels(), "Options", "AvertirDecouverte", "0");
        EcrireGrille(Grilles() / "fournie", Exemple("Fournie"));
    }

    std::filesystem::path Personnelle() const { return Dossier() / "donnees" / "lexivane96" / "GRILLES"; }
    // Creates the folder on each call, which does nothing once it exists, so the path returned can
    // be written to at once.
    std::filesystem::path ReglagesPersonnels() const
    {
        std::filesystem::create_directories(Dossier() / "config" / "lexivane96");
        return Dossier() / "config" / "lexivane96" / "Lexivane 96.INI";
    }
};

} // namespace

TEST_F(LibrairiePartagee, LesGrillesDeLUtilisateurSontListeesEnregistreesEtRechargees)
{
    Grille mienne = Exemple("Mienne");
    mienne.Cases = {"MIEN", "NEAB"};
    EcrireGrille(Personnelle() / "mienne", mienne);
    {
        TConteneur& c = Ouvrir();
        // The two folders make one list, sorted by name, with no sign of where each grid comes
        // from.
        ASSERT_EQ(Elements(c), (QStringList{"Fournie", "Mienne"}));
        Choisir(c, 1);
        EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(" | ").toStdString();
        EXPECT_EQ(c.Cases->Lignes(), mienne.Cases);

        Repondre(c, Personnelle() / "copie.QVT");
        c.M_SauverGrille->trigger();
        // Comparing the whole list shows that one dialog was opened and that it started in the
        // user's folder, although the program has a library of its own.
        EXPECT_EQ(dossiersOuverts, QStringList{QString::fromStdString(Personnelle().string())});
        EXPECT_EQ(LireGrille(Personnelle() / "copie.QVK").Cases, mienne.Cases);
        // The copy keeps the long name of the grid in the editors, so the same name now appears
        // twice.
        EXPECT_EQ(Elements(c), (QStringList{"Fournie", "Mienne", "Mienne"}));
        Choisir(c, 1);
        repondeur.Reponses = {ReponseMessage::Oui};
        c.close();
        conteneur.reset();
    }
    // The user's library comes first: of two equal names, theirs is chosen.
    EXPECT_EQ(LireChaineProfil(ReglagesPersonnels(), "Grille", "Fichier", {}).rfind(Personnelle().string(), 0), 0u);
    // The default "aucun" coming back shows that the key was not written to the program's own
    // settings.
    EXPECT_EQ(LireChaineProfil(Dossier() / "Lexivane 96.INI", "Grille", "Fichier", "aucun"), "aucun");

    repondeur.Boites.clear();
    TConteneur& c = Ouvrir(false);
    EXPECT_TRUE(repondeur.Boites.empty()) << repondeur.Textes().join(" | ").toStdString();
    EXPECT_EQ(c.Cases->Lignes(), mienne.Cases);
    EXPECT_EQ(c.Grilles->currentText(), QStringLiteral("Mienne"));
}

TEST_F(LibrairiePartagee, UneGrilleDAilleursEstCopieeDansLaLibrairieDeLUtilisateur)
{
    // Removes the folder made by SetUp, so the program has to create it before it can open a
    // dialog there or copy a grid.
    std::filesystem::remove_all(Personnelle());
    const std::filesystem::path ailleurs = Dossier() / "ailleurs";
    std::filesystem::create_directory(ailleurs);
    EcrireGrille(ailleurs / "venue", Exemple("Venue"));
    TConteneur& c = Ouvrir();
    Repondre(c, ailleurs / "venue.QVK");
    repondeur.Reponses = {ReponseMessage::Oui};
    c.M_ChargerGrille->trigger();
    EXPECT_EQ(repondeur.Textes(), QStringList{"Voulez-vous ajouter cette grille dans la librairie ?"});
    // The load dialog opens in the user's library, made for the purpose.
    EXPECT_EQ(dossiersOuverts, QStringList{QString::fromStdString(Personnelle().string())});
    EXPECT_TRUE(std::filesystem::exists(Personnelle() / "venue.QVK"));
    // The copy goes to one library and not to both: the bundled folder must stay as it was.
    EXPECT_FALSE(std::filesystem::exists(Grilles() / "venue.QVK"));
    EXPECT_EQ(Elements(c), (QStringList{"Fournie", "Venue"}));
}

} // namespace lexivane::test
