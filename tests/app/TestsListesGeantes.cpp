// Word lists as large as a grid file may hold (32 MB, two million lines)
// loaded into the window: each case runs again in a child process of this
// binary, alone, and its peak memory once the list is shown, read by the
// child itself, stays under 300 MB. The child checks that the window shows
// the list, that a word too long for the grid is drawn as letters (not as a
// black bar), and that the search result is what the words give.
#include "Banc.h"

#include "library/FichiersGrille.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <fstream>
#include <random>

namespace lexivane::test {

namespace {

constexpr const char* VariableEnfant = "LEXIVANE_LISTE_GEANTE";
constexpr long PicMaxKo = 300 * 1024;
constexpr std::size_t LongueurMotGeant = (32u << 20) - 16;

struct CasListe {
    const char* nom;
    std::size_t lignes;
    std::size_t longueur;  // of the first line
};

const CasListe Cas[] = {
    {"UnMotDe32Mo", 1, LongueurMotGeant},
    {"UnMotDe10MoEntreDeuxMots", 3, 10u << 20},
    {"DeuxMillionsDeMots", 2'000'000, 8},
};

const std::vector<std::string> CasesGrille = {"CHAT", "ABCD", "TEST"};

std::vector<std::string> Liste(const CasListe& cas)
{
    std::vector<std::string> mots;
    mots.reserve(cas.lignes);
    mots.emplace_back(cas.longueur, 'A');
    if (cas.lignes == 3) {
        mots.emplace_back("CHAT");
        mots.emplace_back("TSET");
        return mots;
    }
    std::mt19937 hasard(96);
    std::uniform_int_distribution<int> lettre('A', 'Z');
    while (mots.size() < cas.lignes) {
        std::string mot(8, 'A');
        for (char& c : mot)
            c = char(lettre(hasard));
        mots.push_back(std::move(mot));
    }
    return mots;
}

long PicKo()
{
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.starts_with("VmHWM:"))
            return std::stol(ligne.substr(6));
    return -1;
}

// The share of dark pixels in the darkest row of the picture's word list: a
// list drawn as letters has light pixels between them, a bar has none.
double NoirceurListe(const QImage& image, int gauche)
{
    double pire = 0;
    for (int y = 0; y < image.height(); ++y) {
        int noirs = 0;
        for (int x = gauche; x < image.width(); ++x)
            noirs += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
        pire = std::max(pire, double(noirs) / double(std::max(1, image.width() - gauche)));
    }
    return pire;
}

class ListeGeante : public BancConteneur, public ::testing::WithParamInterface<CasListe> {
protected:
    // In the child: the window loads the grid, shows it, and searches it.
    void MontrerDansLaFenetre(const std::string& base)
    {
        const CasListe& cas = GetParam();
        TConteneur& c = Ouvrir();
        c.ChargerGrille(base + ".QVK");
        QCoreApplication::processEvents();
        c.grab();
        ASSERT_EQ(c.TousMots->Lignes().size(), cas.lignes);
        EXPECT_EQ(c.TousMots->Lignes().front(), std::string(cas.longueur, 'A'));
        ASSERT_FALSE(c.Dessin.isNull());
        // The peak of showing the list; the search after it is there for its
        // result.
        std::printf("VmHWM %ld\n", PicKo());
        std::fflush(stdout);
        if (cas.lignes <= 3) {
            // The list stands beside the grid, 6 cells from its last column.
            const QImage image = c.Dessin->ImageSolution();
            EXPECT_LT(NoirceurListe(image, (int(CasesGrille[0].size()) + 2) * LesMetriques().TailleCase), 0.9);

            Cliquer(c.Tout);
            const Modele& m = LeModele();
            EXPECT_EQ(m.MotsNonTrouves.size(), 1u);
            EXPECT_EQ(m.Emplacements.size(), cas.lignes - 1);
            EXPECT_EQ(c.Dessin->LegendeReste(),
                      cas.lignes == 1 ? "Lettres restantes : CHATABCDTEST." : "Lettres restantes : ABCD.");
        }
    }
};

} // namespace

TEST_P(ListeGeante, SeMontreDansLaFenetreEnMemoireBornee)
{
    if (const QByteArray base = qgetenv(VariableEnfant); !base.isEmpty()) {
        MontrerDansLaFenetre(base.toStdString());
        return;
    }
    const std::string base = (Dossier() / "GEANTE").string();
    EcrireGrille(base, Grille{CasesGrille, Liste(GetParam()), "Liste", "MOT"});

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess enfant;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(VariableEnfant), QString::fromStdString(base));
    enfant.setProcessEnvironment(environnement);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(enfant.waitForFinished(300'000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAllStandardOutput());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    const qsizetype pic = sortie.indexOf(QStringLiteral("VmHWM "));
    ASSERT_GE(pic, 0) << sortie.toStdString();
    const long ko = sortie.mid(pic + 6).section(QLatin1Char('\n'), 0, 0).toLong();
    EXPECT_GT(ko, 0);
    EXPECT_LT(ko, PicMaxKo) << "pic de " << ko / 1024 << " Mo";
    RecordProperty("pic_Ko", int(ko));
}

INSTANTIATE_TEST_SUITE_P(Fenetre, ListeGeante, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<CasListe>& info) { return info.param.nom; });

} // namespace lexivane::test
