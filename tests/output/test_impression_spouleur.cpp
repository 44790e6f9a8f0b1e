// The printed sheet through a real spooler: a private cupsd whose queue
// turns each job into a PDF file. The job's page, rendered, must be the
// page of the PDF export, on the queue's own paper; the job carries the
// destination's options and the setup dialog's choices; a stopped or
// missing queue is refused with the program's state left as it was.
#include "GrilleExemple.h"
#include "support/EncrePdf.h"
#include "support/SpouleurPrive.h"

#include "output/Impression.h"
#include "platform/core/BoiteMessage.h"
#include "platform/services/Imprimante.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace lexivane {
namespace {

// A square grid of letters with a word along its first row, one down its
// last column and one on the diagonal, so that every kind of band shows.
std::vector<std::string> Grille(int cote)
{
    std::vector<std::string> cases(std::size_t(cote), std::string(std::size_t(cote), 'A'));
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x)
            cases[std::size_t(y)][std::size_t(x)] = char('A' + (x * 7 + y * 3) % 26);
    cases[0].replace(0, 4, "CHAT");
    for (int y = 0; y < 5; ++y)
        cases[std::size_t(y + 1)][std::size_t(cote - 1)] = "NICHE"[y];
    for (int i = 0; i < 3; ++i)
        cases[std::size_t(i + 1)][std::size_t(i)] = "RAT"[i];
    return cases;
}

class SansBoites : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString&, const QString&, BoutonsMessage, IconeMessage) override
    {
        return ReponseMessage::Ok;
    }
};

class ImpressionSpouleur : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::RemettreAZero();
        ASSERT_TRUE(spouleur.Pret()) << spouleur.Erreur().toStdString();
        ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("feuilles"), true));
        InstallerRepondeur(&boites);
    }
    void TearDown() override
    {
        InstallerRepondeur(nullptr);
        essai::RemettreAZero();
    }

    static SourceImpression Source(const std::vector<std::string>& mots) { return essai::SourceFeuille(mots); }

    essai::SpouleurPrive spouleur;
    QTemporaryDir dossier;
    SansBoites boites;
    essai::EnvironnementEssai recherche;
    EnvironnementMuet bande;
};

struct CasGrille {
    const char* nom;
    int cote;  // 0: the example grid
};

class MemeFeuille : public ImpressionSpouleur, public ::testing::WithParamInterface<CasGrille> {};

TEST_P(MemeFeuille, LaFeuilleDeLaFileEstCelleDuPdf)
{
    const std::vector<std::string> cases = GetParam().cote == 0 ? essai::CasesExemple : Grille(GetParam().cote);
    const std::vector<std::string> mots =
        GetParam().cote == 0 ? essai::MotsExemple : std::vector<std::string>{"CHAT", "NICHE", "RAT", "ZOZO"};
    essai::Rechercher(cases, mots, recherche);

    const QString exporte = dossier.filePath(QStringLiteral("export.pdf"));
    {
        Imprimante pdf(exporte);
        ImprimerGrille(Source(mots), LeModele(), LesMetriques(), bande, pdf);
    }
    const std::unique_ptr<Imprimante> file = Imprimante::File(QStringLiteral("feuilles"));
    ImprimerGrille(Source(mots), LeModele(), LesMetriques(), bande, *file);
    const QString imprime = spouleur.AttendreSortie(QStringLiteral("feuilles"));
    ASSERT_FALSE(imprime.isEmpty());

    const essai::Encre papier = essai::EncrePdf(imprime);
    const essai::Encre reference = essai::EncrePdf(exporte);
    ASSERT_GT(reference.Pixels, 1000);
    // Same size and place on the page, within a few pixels at 100 dpi: not
    // a sheet drawn in the printer's own, much finer, pixels.
    EXPECT_TRUE(essai::MemePlace(papier, reference, 3))
        << essai::Decrire(papier) << " / " << essai::Decrire(reference);
    EXPECT_NEAR(papier.Pixels, reference.Pixels, reference.Pixels / 50);
}

INSTANTIATE_TEST_SUITE_P(Grilles, MemeFeuille,
                         ::testing::Values(CasGrille{"Exemple", 0}, CasGrille{"VingtSurVingt", 20},
                                           CasGrille{"CinquanteSurCinquante", 50}),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// What a refused print must leave as it was.
struct Etat {
    int TailleCase;
    int MargeHaut;
    std::vector<std::string> MotsEnCours;
    int NbTraites;
};

Etat EtatActuel()
{
    return {LesMetriques().TailleCase, LesMetriques().MargeHaut, LeModele().MotsEnCours, LeModele().NbTraites};
}

void AttendreMemeEtat(const Etat& avant)
{
    const Etat apres = EtatActuel();
    EXPECT_EQ(apres.TailleCase, avant.TailleCase);
    EXPECT_EQ(apres.MargeHaut, avant.MargeHaut);
    EXPECT_EQ(apres.MotsEnCours, avant.MotsEnCours);
    EXPECT_EQ(apres.NbTraites, avant.NbTraites);
}

// The message of the printer's refusal, or "acceptée".
std::string Refus(const std::function<void()>& impression)
{
    try {
        impression();
    } catch (const ErreurImprimante& e) {
        return e.what();
    }
    return "accept\xC3\xA9" "e";
}

struct CasRefus {
    const char* nom;
    std::function<bool(essai::SpouleurPrive&)> panne;
    const char* message;
};

class FileRefusee : public ImpressionSpouleur, public ::testing::WithParamInterface<CasRefus> {};

// The queue was there when the printer was chosen, and is no longer fit.
TEST_P(FileRefusee, LaFeuilleEstRefuseeEtRienNeChange)
{
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    const std::unique_ptr<Imprimante> file = Imprimante::File(QStringLiteral("feuilles"));
    ASSERT_TRUE(GetParam().panne(spouleur));
    const Etat avant = EtatActuel();
    EXPECT_EQ(Refus([&] { ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, *file); }),
              GetParam().message);
    AttendreMemeEtat(avant);
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("feuilles")), 0);
    // Nor can the queue be named for a new print.
    EXPECT_EQ(Refus([] { Imprimante::File(QStringLiteral("feuilles")); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FileRefusee,
    ::testing::Values(
        CasRefus{"Arretee", [](essai::SpouleurPrive& s) { return s.ArreterFile(QStringLiteral("feuilles")); },
                 "L'imprimante \xC2\xAB feuilles \xC2\xBB est arr\xC3\xAAt\xC3\xA9" "e."},
        // The administrator's reason is what the user needs to hear.
        CasRefus{"ArreteePourUneRaison",
                 [](essai::SpouleurPrive& s) {
                     return s.ArreterFile(QStringLiteral("feuilles"), QStringLiteral("papier coincé"));
                 },
                 "L'imprimante \xC2\xAB feuilles \xC2\xBB est arr\xC3\xAAt\xC3\xA9" "e (papier coinc\xC3\xA9)."},
        CasRefus{"Disparue", [](essai::SpouleurPrive& s) { return s.SupprimerFile(QStringLiteral("feuilles")); },
                 "L'imprimante \xC2\xAB feuilles \xC2\xBB n'existe pas."}),
    [](const auto& cas) { return std::string(cas.param.nom); });

struct CasPapier {
    const char* nom;
    const char* papier;   // the queue's PageSize
    const char* options;  // a line of the shared options file, or nothing
    const char* file;     // what the program names
    bool systeme;         // the system's default printer rather than the queue named
    const char* page;     // what pdfinfo says of the job's page
    int largeur;          // the printable width at 300 dpi, a quarter inch in from each edge
};

class PapierDeLaFile : public ImpressionSpouleur, public ::testing::WithParamInterface<CasPapier> {};

TEST_P(PapierDeLaFile, LaFeuilleEstMiseEnPageSurLePapierDeLaFile)
{
    const CasPapier& cas = GetParam();
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("papier"), cas.systeme, QString::fromLatin1(cas.papier)));
    if (*cas.options != '\0') {
        ASSERT_TRUE(essai::SpouleurPrive::EcrireOptionsCommunes(QString::fromLatin1(cas.options)));
    }
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    const QString exporte = dossier.filePath(QStringLiteral("export.pdf"));
    {
        Imprimante pdf(exporte);
        ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, pdf);
    }
    std::unique_ptr<Imprimante> imprimante =
        cas.systeme ? std::make_unique<Imprimante>() : Imprimante::File(QString::fromLatin1(cas.file));
    ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, *imprimante);
    EXPECT_EQ(imprimante->LargeurPage(), cas.largeur);
    const QString imprime = spouleur.AttendreSortie(QStringLiteral("papier"));
    ASSERT_FALSE(imprime.isEmpty());
    EXPECT_TRUE(essai::ChampPdf(imprime, QStringLiteral("Page size:")).contains(QString::fromLatin1(cas.page))) << essai::ChampPdf(imprime, QStringLiteral("Page size:")).toStdString();
    // At the export's scale and place from the top left corner: neither
    // shrunk to fit another paper nor cut at its top edge.
    const essai::Encre papier = essai::EncrePdf(imprime);
    const essai::Encre reference = essai::EncrePdf(exporte);
    EXPECT_TRUE(essai::MemePlace(papier, reference, 3))
        << essai::Decrire(papier) << " / " << essai::Decrire(reference);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PapierDeLaFile,
    ::testing::Values(CasPapier{"Lettre", "Letter", "", "papier", false, "letter", 2400},
                      CasPapier{"LettreParDefaut", "Letter", "", "", true, "letter", 2400},
                      CasPapier{"Legal", "Legal", "", "papier", false, "612 x 1008", 2400},
                      CasPapier{"A5", "A5", "", "papier", false, "A5", 1600},
                      CasPapier{"InstanceEnA4", "Letter", "Dest papier/a4 media=A4\n", "papier/a4", false, "A4",
                                2329}),
    [](const auto& cas) { return std::string(cas.param.nom); });

// The job's own attributes as the spooler keeps them.
class OptionsDuTravail : public ImpressionSpouleur {
protected:
    std::map<std::string, std::string> Imprimer(Imprimante& imprimante)
    {
        essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
        ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, imprimante);
        EXPECT_FALSE(spouleur.AttendreSortie(QStringLiteral("feuilles")).isEmpty());
        return spouleur.AttributsTravail(spouleur.DernierTravail(QStringLiteral("feuilles")));
    }

    // Runs the setup dialog, lets `choisir` set its controls as a user
    // would, and presses OK.
    static bool Configurer(Imprimante& imprimante, const std::function<void(QDialog&)>& choisir)
    {
        QString refus;
        QTimer::singleShot(0, [&] {
            auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogue, nullptr);
            choisir(*dialogue);
            // A setting the dialog refuses opens a box of its own over it.
            QTimer::singleShot(2000, [&] {
                if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    refus = boite->text();
                    boite->reject();
                    dialogue->reject();
                }
            });
            dialogue->accept();
        });
        const bool accepte = imprimante.Configurer(nullptr);
        EXPECT_EQ(refus.toStdString(), "");
        return accepte;
    }
};

TEST_F(OptionsDuTravail, LesOptionsDUneInstanceVontAuTravail)
{
    ASSERT_TRUE(essai::SpouleurPrive::EcrireOptionsCommunes(
        QStringLiteral("Dest feuilles/recto-verso sides=two-sided-long-edge copies=2\n")));
    const std::unique_ptr<Imprimante> instance = Imprimante::File(QStringLiteral("feuilles/recto-verso"));
    auto attributs = Imprimer(*instance);
    EXPECT_EQ(attributs["sides"], "two-sided-long-edge");
    EXPECT_EQ(attributs["copies"], "2");
    // The queue itself keeps its own defaults.
    const std::unique_ptr<Imprimante> file = Imprimante::File(QStringLiteral("feuilles"));
    attributs = Imprimer(*file);
    EXPECT_NE(attributs["sides"], "two-sided-long-edge");
    EXPECT_NE(attributs["copies"], "2");
}

TEST_F(OptionsDuTravail, LesChoixDeLaBoiteSePosentSurLesOptionsDeLaFile)
{
    // The queue's defaults: both sides on the short edge, two copies.
    ASSERT_TRUE(essai::SpouleurPrive::EcrireOptionsCommunes(
        QStringLiteral("Dest feuilles sides=two-sided-short-edge copies=2\n")));
    const std::unique_ptr<Imprimante> file = Imprimante::File(QStringLiteral("feuilles"));
    int copiesMontrees = 0;
    bool courtMontre = false;
    ASSERT_TRUE(Configurer(*file, [&](QDialog& d) {
        copiesMontrees = d.findChild<QSpinBox*>(QStringLiteral("copies"))->value();
        courtMontre = d.findChild<QRadioButton*>(QStringLiteral("duplexShort"))->isChecked();
        // Long side binding, the last page first, page 1 only; the copies
        // are left as shown.
        d.findChild<QRadioButton*>(QStringLiteral("duplexLong"))->setChecked(true);
        d.findChild<QCheckBox*>(QStringLiteral("reverse"))->setChecked(true);
        d.findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(false);
        d.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        d.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(1);
    }));
    // The box opened on the queue's own settings.
    EXPECT_EQ(copiesMontrees, 2);
    EXPECT_TRUE(courtMontre);
    auto attributs = Imprimer(*file);
    EXPECT_EQ(attributs["sides"], "two-sided-long-edge");
    EXPECT_EQ(attributs["copies"], "2");
    EXPECT_EQ(attributs["outputorder"], "reverse");
    EXPECT_EQ(attributs["page-ranges"], "1-1");
    EXPECT_EQ(attributs["collate"], "false");

    // Opened again and left alone, the box keeps the earlier choices.
    ASSERT_TRUE(Configurer(*file, [](QDialog&) {}));
    attributs = Imprimer(*file);
    EXPECT_EQ(attributs["sides"], "two-sided-long-edge");
    EXPECT_EQ(attributs["outputorder"], "reverse");
}

TEST_F(ImpressionSpouleur, LaFileParDefautRecoitLaFeuilleDeLImprimanteDuSysteme)
{
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    Imprimante systeme;
    ASSERT_FALSE(systeme.VersPdf());
    ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, systeme);
    EXPECT_FALSE(spouleur.AttendreSortie(QStringLiteral("feuilles")).isEmpty());
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("feuilles")), 1);
}

// Without a default queue the user hears why: no spooler, or which queues
// there are to choose from.
TEST_F(ImpressionSpouleur, SansFileParDefautLeMessageDitPourquoi)
{
    ASSERT_TRUE(spouleur.SupprimerFile(QStringLiteral("feuilles")));
    EXPECT_EQ(Refus([] { Imprimante::File({}); }), "Aucune imprimante n'est install\xC3\xA9" "e.");
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("atelier"), false));
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), false));
    EXPECT_EQ(Refus([] { Imprimante::File({}); }),
              "Aucune imprimante n'est choisie par d\xC3\xA9" "faut ; nommez l'une de celles-ci : "
              "\xC2\xAB atelier \xC2\xBB, \xC2\xAB bureau \xC2\xBB.");
}

class BoitesNotees : public RepondeurMessages {
public:
    ReponseMessage Afficher(const QString&, const QString& texte, BoutonsMessage, IconeMessage) override
    {
        textes.push_back(texte);
        return ReponseMessage::Ok;
    }
    QStringList textes;
};

// Queues but no default: the sheet goes nowhere until the user has chosen
// one in the setup dialog, which opens at once; given up, nothing prints.
TEST_F(ImpressionSpouleur, SansFileParDefautLaFeuilleAttendQuOnEnChoisisseUne)
{
    ASSERT_TRUE(spouleur.SupprimerFile(QStringLiteral("feuilles")));
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("atelier"), false));
    ASSERT_TRUE(spouleur.AjouterFile(QStringLiteral("bureau"), false));
    BoitesNotees notees;
    InstallerRepondeur(&notees);
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    Imprimante systeme;
    ASSERT_FALSE(systeme.VersPdf());
    bool dialogueOuvert = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogueOuvert = true;
            dialogue->reject();
        }
    });
    EXPECT_EQ(ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, systeme), QString());
    EXPECT_TRUE(dialogueOuvert);
    EXPECT_EQ(notees.textes,
              QStringList{QStringLiteral("Aucune imprimante n'est choisie par défaut : choisissez celle qui imprimera "
                                         "la feuille.")});
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("atelier")), 0);
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("bureau")), 0);
    InstallerRepondeur(&boites);
}

TEST(SansSpouleur, LeMessageDitQueLeServiceNeRepondPas)
{
    EXPECT_EQ(Refus([] { Imprimante::File({}); }), "Le service d'impression (CUPS) ne r\xC3\xA9pond pas.");
}

} // namespace
} // namespace lexivane
