// The printed sheet through a real spooler: a private cupsd whose queue
// turns each job into a PDF file. The job's page, rendered, must be the
// page of the PDF export; a stopped or missing queue is refused with the
// program's state left as it was.
#include "GrilleExemple.h"
#include "support/EncrePdf.h"
#include "support/SpouleurPrive.h"

#include "output/Impression.h"
#include "platform/core/BoiteMessage.h"
#include "platform/services/Imprimante.h"

#include <QTemporaryDir>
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
    bool (essai::SpouleurPrive::*panne)(const QString&);
    const char* message;
};

class FileRefusee : public ImpressionSpouleur, public ::testing::WithParamInterface<CasRefus> {};

// The queue was there when the printer was chosen, and is no longer fit.
TEST_P(FileRefusee, LaFeuilleEstRefuseeEtRienNeChange)
{
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    const std::unique_ptr<Imprimante> file = Imprimante::File(QStringLiteral("feuilles"));
    ASSERT_TRUE((spouleur.*GetParam().panne)(QStringLiteral("feuilles")));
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
    ::testing::Values(CasRefus{"Arretee", &essai::SpouleurPrive::ArreterFile,
                               "L'imprimante \xC2\xAB feuilles \xC2\xBB est arr\xC3\xAAt\xC3\xA9" "e."},
                      CasRefus{"Disparue", &essai::SpouleurPrive::SupprimerFile,
                               "L'imprimante \xC2\xAB feuilles \xC2\xBB n'existe pas."}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST_F(ImpressionSpouleur, LaFileParDefautRecoitLaFeuilleDeLImprimanteDuSysteme)
{
    essai::Rechercher(essai::CasesExemple, essai::MotsExemple, recherche);
    Imprimante systeme;
    ASSERT_FALSE(systeme.VersPdf());
    ImprimerGrille(Source(essai::MotsExemple), LeModele(), LesMetriques(), bande, systeme);
    EXPECT_FALSE(spouleur.AttendreSortie(QStringLiteral("feuilles")).isEmpty());
    EXPECT_EQ(spouleur.NombreTravaux(QStringLiteral("feuilles")), 1);
}

} // namespace
} // namespace lexivane
