// The maker's form: its controls and the list it starts from, a list loaded
// from a text file (or refused, the list kept), the automatic size that frees
// the maker from rows and columns, a grid made in its thread and handed back,
// a refusal that keeps the form open with the maker's own message, and a
// making stopped half-way.
#include "ZoneClient.h"
#include "engine/Lignes.h"
#include "fabrique/DemandeUsuelle.h"
#include "fabrique/Verification.h"
#include "forms/Fabrique.h"
#include "platform/controles/CaseACocher.h"
#include "platform/controles/Memo.h"
#include "platform/core/Cp1252.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lexivane {
namespace {

const std::vector<std::string> Zoo = {"CHAT", "CHIEN", "LAPIN", "OURS", "LION",
                                      "TIGRE", "ZEBRE", "LOUP", "RENARD", "CHEVAL"};

// Long enough to make that no grid is found for a long while: words of rare
// letters that barely cross, filling 19 by 19 but for the mystery word.
std::vector<std::string> MotsSansIssue()
{
    std::vector<std::string> mots;
    std::uint32_t x = 5;
    const auto suivant = [&x] { return (x = x * 1103515245u + 12345u) >> 16; };
    const std::string lettres = "QXZWKJY";
    for (int i = 0; i < 40; ++i) {
        std::string mot;
        for (int n = 0, longueur = 8 + int(suivant() % 3); n < longueur; ++n)
            mot += lettres[suivant() % lettres.size()];
        mots.push_back(mot);
    }
    return mots;
}

// Waits for the maker to end; its thread may take a while on a loaded machine.
bool AttendreFin(TFFabrique& forme, int millisecondes = 120000)
{
    return QTest::qWaitFor([&] { return !forme.EnCours(); }, millisecondes);
}

TEST(Fabrique, LesControlesPartentDeLaListe)
{
    TFFabrique forme({"CHAT", "CHIEN"});
    EXPECT_EQ(forme.windowTitle(), QStringLiteral("Fabriquer une grille"));
    EXPECT_EQ(forme.Mots->Texte(), "CHAT\r\nCHIEN");
    EXPECT_TRUE(forme.Nom->text().isEmpty());
    EXPECT_TRUE(forme.Automatique->isChecked());
    EXPECT_TRUE(forme.Niveaux[2]->isChecked());
    EXPECT_FALSE(forme.Choisir->isChecked());
    EXPECT_TRUE(forme.Graine->text().isEmpty());
    EXPECT_TRUE(forme.Fabriquer->isDefault());
    EXPECT_EQ(forme.Niveaux[0]->text(), QStringLiteral("&1 : horizontalement et verticalement, à l'endroit"));
    EXPECT_EQ(forme.Niveaux[2]->text(), QStringLiteral("&3 : dans tous les sens"));
    EXPECT_EQ(forme.LabelNom->buddy(), forme.Nom);
    EXPECT_EQ(forme.Graine->accessibleName(), QStringLiteral("Graine"));
    // Every control inside the client area, below the title bar.
    const QRect client = test::ZoneClient(forme);
    for (QWidget* controle :
         std::initializer_list<QWidget*>{forme.Nom, forme.Enigme, forme.Automatique, forme.Lignes, forme.Colonnes,
                                         forme.Niveaux[2], forme.Choisir, forme.Graine, forme.Mots->parentWidget(),
                                         forme.Message->parentWidget(), forme.Charger, forme.Fabriquer,
                                         forme.Annuler})
        EXPECT_TRUE(client.contains(controle->geometry())) << controle->metaObject()->className();
    // The list's button stands on the row of the form's own buttons, at the
    // left edge of the controls above it, its caption whole and clear of them.
    EXPECT_EQ(forme.Charger->text(), QStringLiteral("C&harger une liste..."));
    EXPECT_EQ(forme.Charger->geometry().top(), forme.Fabriquer->geometry().top());
    EXPECT_EQ(forme.Charger->height(), forme.Fabriquer->height());
    EXPECT_EQ(forme.Charger->x(), forme.Message->parentWidget()->x());
    EXPECT_EQ(forme.Charger->x(), forme.Automatique->x());
    EXPECT_LT(forme.Charger->geometry().right(), forme.Fabriquer->x());
    EXPECT_GT(forme.Charger->geometry().top(), forme.Message->parentWidget()->geometry().bottom());
    EXPECT_LE(forme.Charger->fontMetrics().horizontalAdvance(QStringLiteral("Charger une liste...")) + 8,
              forme.Charger->width());
    // No two controls answer the same Alt key.
    std::vector<QKeySequence> touches;
    for (const QAbstractButton* bouton : forme.findChildren<QAbstractButton*>())
        touches.push_back(QKeySequence::mnemonic(bouton->text()));
    for (const QLabel* label : forme.findChildren<QLabel*>())
        touches.push_back(QKeySequence::mnemonic(label->text()));
    std::erase(touches, QKeySequence());
    std::sort(touches.begin(), touches.end());
    EXPECT_EQ(std::adjacent_find(touches.begin(), touches.end()), touches.end());
    EXPECT_TRUE(std::binary_search(touches.begin(), touches.end(), QKeySequence(Qt::ALT | Qt::Key_H)));
}

class ChargerListe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }

    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    QString Ecrire(const std::string& nom, const std::string& octets) const
    {
        std::ofstream(Chemin(nom), std::ios::binary) << octets;
        return QString::fromStdString(Chemin(nom));
    }
    static QString Message(const TFFabrique& forme) { return DepuisCp1252(forme.Message->Texte()); }

    QTemporaryDir dossier;
};

// The three encodings the program reads its own files in: the list shows in
// code page 1252 whatever the file's.
TEST_F(ChargerListe, LesCodagesDuProgrammeSontLus)
{
    struct Cas {
        const char* nom;
        std::string octets;
        std::string liste;
        QString message;
    };
    const Cas cas[] = {
        {"utf8.txt", "chat\n\xC3\xA9t\xC3\xA9\n\xC5\x92UF\n", "chat\r\n\xE9t\xE9\r\n\x8CUF",
         QStringLiteral("3 mots chargés de « utf8.txt ».")},
        {"cp1252.TXT", "\xC9T\xC9\r\n\r\nC\x8CUR\r\n", "\xC9T\xC9\r\n\r\nC\x8CUR",
         QStringLiteral("2 mots chargés de « cp1252.TXT ».")},
        {"utf16.txt", std::string("\xFF\xFE\xC9\0T\0\xC9\0\r\0\n\0O\0U\0R\0S\0", 20), "\xC9T\xC9\r\nOURS",
         QStringLiteral("2 mots chargés de « utf16.txt ».")},
        {"un.txt", "LOUP", "LOUP", QStringLiteral("1 mot chargé de « un.txt ».")},
    };
    for (const Cas& c : cas) {
        TFFabrique forme(Zoo);
        EXPECT_TRUE(forme.ChargerListe(Ecrire(c.nom, c.octets))) << c.nom;
        EXPECT_EQ(forme.Mots->Texte(), c.liste) << c.nom;
        EXPECT_EQ(Message(forme), c.message);
    }
}

// Whatever the file, a list that cannot be loaded stays as it was and the
// message says why, in French.
TEST_F(ChargerListe, UnFichierRefuseLaisseLaListe)
{
    std::ofstream(Chemin("enorme.txt"), std::ios::binary);
    std::filesystem::resize_file(Chemin("enorme.txt"), 40u << 20);
    std::filesystem::create_directory(Chemin("dossier.txt"));
    // Qt can only show this name with U+FFFD for the byte that is not UTF-8.
    std::ofstream(Chemin("caf\xE9.txt"), std::ios::binary) << "CAFE\n";
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
    const auto nomme = [this](const QString& texte, const std::string& nom) {
        return texte.arg(QString::fromStdString(Chemin(nom)));
    };
    struct Cas {
        QString chemin;
        QString message;
    };
    const Cas cas[] = {
        {Ecrire("image.txt", png),
         nomme(QStringLiteral(
                   "Le fichier %1 n'est pas un fichier texte : il contient à la ligne 3 un caractère nul."),
               "image.txt")},
        {QString::fromStdString(Chemin("enorme.txt")),
         nomme(QStringLiteral("Le fichier %1 est trop grand pour une liste de mots."), "enorme.txt")},
        {QString::fromStdString(Chemin("absent.txt")),
         nomme(QStringLiteral("Ne peut ouvrir le fichier %1"), "absent.txt")},
        {QString::fromStdString(Chemin("dossier.txt")),
         nomme(QStringLiteral("Ne peut ouvrir le fichier %1"), "dossier.txt")},
        {QFile::decodeName(QByteArray::fromStdString(Chemin("caf\xE9.txt"))),
         QStringLiteral("Le nom de ce fichier n'est pas écrit en UTF-8 : le programme ne peut pas l'ouvrir. "
                        "Renommez-le, puis chargez-le de nouveau.")},
        {Ecrire("blancs.txt", "\r\n  \r\n\t\n"),
         QStringLiteral("Le fichier « blancs.txt » ne contient aucun mot : la liste reste telle qu'elle était.")},
        {Ecrire("bonhomme.txt", "CHAT\nBONHOMME \xE2\x98\x83\n"),
         nomme(QStringLiteral(
                   "Le fichier %1 contient à la ligne 2 le caractère « ? » (U+2603) qu'une grille ne peut "
                   "pas contenir : seuls les caractères de la page de code 1252 y ont place."),
               "bonhomme.txt")},
    };
    for (const Cas& c : cas) {
        TFFabrique forme(Zoo);
        EXPECT_FALSE(forme.ChargerListe(c.chemin)) << c.chemin.toStdString();
        EXPECT_EQ(forme.Mots->Texte(), JoindreLignes(Zoo)) << c.chemin.toStdString();
        EXPECT_EQ(Message(forme), c.message);
    }
    // QTemporaryDir cannot see a name that is not UTF-8.
    std::filesystem::remove(Chemin("caf\xE9.txt"));
}

// The button asks for the file and loads it; no file chosen changes nothing.
TEST_F(ChargerListe, LeBoutonDemandeLeFichier)
{
    TFFabrique forme(Zoo);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    QString reponse;
    int demandes = 0;
    forme.ChoisirListe = [&] {
        ++demandes;
        return reponse;
    };
    QTest::mouseClick(forme.Charger, Qt::LeftButton);
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(forme.Mots->Texte(), JoindreLignes(Zoo));
    EXPECT_TRUE(forme.Message->Texte().empty());

    reponse = Ecrire("ferme.txt", "VACHE\nCOCHON\n");
    QTest::mouseClick(forme.Charger, Qt::LeftButton);
    EXPECT_EQ(demandes, 2);
    EXPECT_EQ(forme.Mots->Texte(), "VACHE\r\nCOCHON");
}

TEST(Fabrique, LaTailleAutomatiqueLibereLignesEtColonnes)
{
    TFFabrique forme(Zoo);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    EXPECT_FALSE(forme.Lignes->isEnabled());
    EXPECT_FALSE(forme.Colonnes->isEnabled());
    QTest::mouseClick(forme.Automatique, Qt::LeftButton, {}, QPoint(6, forme.Automatique->height() / 2));
    EXPECT_FALSE(forme.Automatique->isChecked());
    EXPECT_TRUE(forme.Lignes->isEnabled());
    EXPECT_TRUE(forme.Colonnes->isEnabled());
    EXPECT_EQ(forme.Lignes->maximum(), 50);
    forme.Automatique->setChecked(true);
    EXPECT_FALSE(forme.Lignes->isEnabled());
}

TEST(Fabrique, UneGrilleFaiteEstRendueEtProuvee)
{
    TFFabrique forme({"CHAT", "CHIEN", "lapin", "", "OURS", "LION", "TIGRE", "ZEBRE", "LOUP", "RENARD", "CHEVAL"});
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    QTest::keyClicks(forme.Nom, QStringLiteral("Les animaux du zoo"));
    QTest::keyClicks(forme.Enigme, QStringLiteral("zoo"));
    QTest::keyClicks(forme.Graine, QStringLiteral("3"));
    QSignalSpy termine(&forme, &TFFabrique::Termine);
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    ASSERT_TRUE(AttendreFin(forme));
    EXPECT_EQ(termine.count(), 1);
    EXPECT_EQ(forme.result(), QDialog::Accepted);
    ASSERT_TRUE(forme.Faite());
    const GrilleFaite& faite = *forme.Faite();
    EXPECT_EQ(forme.NomLong(), "Les animaux du zoo");
    EXPECT_EQ(faite.Enigme, "ZOO");
    EXPECT_EQ(faite.Graine, 3u);
    EXPECT_TRUE(faite.TailleChoisie);
    EXPECT_EQ(faite.Mots.size(), 10u);
    EXPECT_TRUE(VerifierGrille(faite.Cases, faite.Mots, faite.Enigme).Defauts.empty());

    // The command line's request, from the same choices, makes the same grid.
    DemandeFabrique demande = DemandeUsuelle(3u);
    demande.Enigme = "zoo";
    demande.Mots = {"CHAT", "CHIEN", "lapin", "", "OURS", "LION", "TIGRE", "ZEBRE", "LOUP", "RENARD", "CHEVAL"};
    const ResultatFabrique attendu = Fabriquer(demande);
    ASSERT_TRUE(attendu.Grille);
    EXPECT_EQ(attendu.Grille->Cases, faite.Cases);
}

TEST(Fabrique, UnRefusLaisseLaFormeOuverteAvecLeMessageDuFabricant)
{
    TFFabrique forme(Zoo);
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    // No name: nothing starts.
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    EXPECT_FALSE(forme.EnCours());
    EXPECT_EQ(DepuisCp1252(forme.Message->Texte()),
              QStringLiteral("Donnez un nom à la grille : c'est sous ce nom que la librairie la range."));

    forme.Nom->setText(QStringLiteral("Trop petite"));
    forme.Enigme->setText(QStringLiteral("ZOO"));
    forme.Automatique->setChecked(false);
    forme.Lignes->setValue(5);
    forme.Colonnes->setValue(5);
    forme.Niveaux[0]->setChecked(true);
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    ASSERT_TRUE(AttendreFin(forme));
    QCoreApplication::processEvents();

    DemandeFabrique demande = DemandeUsuelle(1u);
    demande.Colonnes = demande.Lignes = 5;
    demande.Niveau = 1;
    demande.Enigme = "ZOO";
    demande.Mots = Zoo;
    const ResultatFabrique attendu = Fabriquer(demande);
    ASSERT_FALSE(attendu.Echec.empty());
    EXPECT_EQ(DepuisCp1252(forme.Message->Texte()), DepuisCp1252(attendu.Echec));
    EXPECT_TRUE(forme.isVisible());
    EXPECT_FALSE(forme.Faite());
    EXPECT_TRUE(forme.Fabriquer->isEnabled());
    EXPECT_TRUE(forme.Lignes->isEnabled());

    // A refusal naming many words scrolls rather than run over the buttons.
    std::string doubles;
    for (int i = 0; i < 40; ++i)
        doubles += "QXZWKJYQXZ\r\n";
    forme.Mots->DefinirTexte(doubles);
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    ASSERT_TRUE(AttendreFin(forme));
    EXPECT_TRUE(QTest::qWaitFor([&] { return forme.Message->verticalScrollBar()->isVisible(); }, 5000))
        << forme.Message->Texte();
    EXPECT_LE(forme.Message->parentWidget()->geometry().bottom(), forme.Fabriquer->geometry().top());

    // A character code page 1252 cannot hold is refused, as on the command
    // line; the message's own box, in code page 1252, shows it as "?".
    forme.Enigme->setText(QStringLiteral("ZOO\U0001F600"));
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    EXPECT_FALSE(forme.EnCours());
    EXPECT_EQ(DepuisCp1252(forme.Message->Texte()),
              QStringLiteral("Le mot mystère contient le caractère « ? » (U+1F600) qu'une grille ne peut pas "
                             "contenir : seuls les caractères de la page de code 1252 y ont place."));
    forme.Enigme->setText(QStringLiteral("ZOO"));

    // A seed beyond 32 bits is refused by the form itself.
    forme.Graine->setText(QStringLiteral("4294967296"));
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    EXPECT_FALSE(forme.EnCours());
    EXPECT_EQ(DepuisCp1252(forme.Message->Texte()), QStringLiteral("La graine est un nombre entier de 0 à 4294967295."));
}

TEST(Fabrique, AnnulerArreteLaFabricationSansFermer)
{
    TFFabrique forme(MotsSansIssue());
    forme.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forme));
    forme.Nom->setText(QStringLiteral("Sans issue"));
    forme.Enigme->setText(QStringLiteral("AB"));
    forme.Automatique->setChecked(false);
    forme.Lignes->setValue(19);
    forme.Colonnes->setValue(19);
    forme.Graine->setText(QStringLiteral("1"));
    QTest::mouseClick(forme.Fabriquer, Qt::LeftButton);
    ASSERT_TRUE(forme.EnCours());
    // The window stays alive while the maker works: its progress line moves.
    ASSERT_TRUE(QTest::qWaitFor([&] { return DepuisCp1252(forme.Message->Texte()).startsWith(QStringLiteral("Essai de 19 colonnes sur 19 lignes")); }, 30000))
        << DepuisCp1252(forme.Message->Texte()).toStdString();
    EXPECT_FALSE(forme.Fabriquer->isEnabled());
    EXPECT_FALSE(forme.Nom->isEnabled());
    EXPECT_TRUE(forme.Annuler->isEnabled());

    QTest::mouseClick(forme.Annuler, Qt::LeftButton);
    ASSERT_TRUE(AttendreFin(forme, 30000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(forme.isVisible());
    EXPECT_FALSE(forme.Faite());
    EXPECT_EQ(DepuisCp1252(forme.Message->Texte()), QStringLiteral("Fabrication arrêtée : aucune grille n'a été faite."));
    EXPECT_TRUE(forme.Fabriquer->isEnabled());

    // Annuler with nothing running closes the form.
    QTest::mouseClick(forme.Annuler, Qt::LeftButton);
    EXPECT_EQ(forme.result(), QDialog::Rejected);
    EXPECT_FALSE(forme.isVisible());
}

TEST(Fabrique, FermerPendantLaFabricationLArrete)
{
    auto forme = std::make_unique<TFFabrique>(MotsSansIssue());
    forme->show();
    forme->Nom->setText(QStringLiteral("Sans issue"));
    forme->Enigme->setText(QStringLiteral("AB"));
    forme->Automatique->setChecked(false);
    forme->Lignes->setValue(19);
    forme->Colonnes->setValue(19);
    QTest::mouseClick(forme->Fabriquer, Qt::LeftButton);
    ASSERT_TRUE(forme->EnCours());
    QTest::keyClick(forme->Nom, Qt::Key_Escape);
    EXPECT_FALSE(forme->EnCours());
    EXPECT_EQ(forme->result(), QDialog::Rejected);
    // What the maker's thread still had on its way to the form is dropped with it.
    forme.reset();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace lexivane
