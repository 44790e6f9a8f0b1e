// Reading printed grids from pictures, per kind of page: the program's own
// sheets (PDF), pages drawn in other faces clean, scanned, photographed and
// photographed out of focus, and pages in faces that the reader has no model
// of. Each kind reports the
// share of cells read right, of grids whose size was right, of list words
// read right and of pages whose list has at most one word wrong (missed or
// invented); the time is that of one page. Run with OMP_THREAD_LIMIT=1 (as
// make bench does) for the time on one core.
#include "PreparerQt.h"
#include "lecture/LectureGrille.h"
#include "library/FichiersGrille.h"
#include "support/PageGrille.h"

#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace lexivane {
namespace {

// A page together with the letters and words it is known to hold, against which a reading is
// judged. `rangees` needs at least one row, since the first one gives the width.
struct PageConnue {
    QImage image;  // empty for a PDF, read from its file
    QString fichier;
    std::vector<std::string> rangees;
    std::vector<std::string> mots;
};

// Running sums over the pages read, kept as doubles so that the shares worked out from them keep
// their fractions.
struct Bilan {
    double cases = 0, casesJustes = 0, pages = 0, taillesJustes = 0, mots = 0, motsJustes = 0, listesJustes = 0;
};

// Adds one reading to the sums. The totals grow before the reading is looked at, so a page that
// could not be read still weighs on each share.
void Compter(const PageConnue& page, const ResultatLecture& lu, Bilan& bilan)
{
    const size_t lignes = page.rangees.size(), colonnes = page.rangees[0].size();
    bilan.pages += 1;
    bilan.cases += double(lignes * colonnes);
    bilan.mots += double(page.mots.size());
    // Without a grid of the right size, cells cannot be paired by position, so nothing on the page
    // counts as right. A 10 by 10 page read as 10 by 11 adds 100 cells and none right, and its
    // words are lost too.
    if (!lu.grille || lu.grille->rangees.size() != lignes || lu.grille->rangees[0].size() != colonnes)
        return;
    bilan.taillesJustes += 1;
    for (size_t l = 0; l < lignes; ++l)
        for (size_t c = 0; c < colonnes; ++c)
            bilan.casesJustes += lu.grille->rangees[l][c] == page.rangees[l][c];
    // Errors are counted from both sides. A word read with one wrong letter makes two, the true
    // word missed and the false one invented, and fails the list; a word merely left out makes
    // one, and the list still passes. The order of the words does not matter.
    int faux = 0;
    for (const std::string& mot : page.mots) {
        const bool trouve = std::find(lu.grille->mots.begin(), lu.grille->mots.end(), mot) != lu.grille->mots.end();
        bilan.motsJustes += trouve;
        faux += !trouve;
    }
    for (const std::string& mot : lu.grille->mots)
        faux += std::find(page.mots.begin(), page.mots.end(), mot) == page.mots.end();
    bilan.listesJustes += faux <= 1;
}

// Reads the pages in turn, one per iteration, starting over after the last; `pages` must not be
// empty, as its size is the divisor.
void Lire(benchmark::State& state, const std::vector<PageConnue>& pages)
{
    PreparerQt();
    Bilan bilan;
    size_t k = 0;
    for (auto _ : state) {
        const PageConnue& page = pages[k++ % pages.size()];
        // A null image marks a page known only by its file.
        const ResultatLecture lu = page.image.isNull() ? LireImageGrille(page.fichier)
                                                       : LireImageGrille(page.image, QStringLiteral("page.png"));
        // The scoring stays out of the measured time.
        state.PauseTiming();
        Compter(page, lu, bilan);
        state.ResumeTiming();
    }
    // Cells and words are summed over the pages before dividing, so a large grid weighs more than
    // a small one, while sizes and lists count one per page. With 390 cells right out of 400 this
    // gives 97.5. The floor of 1 turns an empty total into 0 instead of a division by zero.
    state.counters["cases_justes_%"] = 100 * bilan.casesJustes / std::max(1.0, bilan.cases);
    state.counters["tailles_justes_%"] = 100 * bilan.taillesJustes / std::max(1.0, bilan.pages);
    state.counters["mots_justes_%"] = 100 * bilan.motsJustes / std::max(1.0, bilan.mots);
    state.counters["listes_a_un_mot_pres_%"] = 100 * bilan.listesJustes / std::max(1.0, bilan.pages);
}

std::vector<PageConnue> PagesDessinees(essai::Prise prise, const std::vector<QString>& faces)
{
    std::vector<PageConnue> pages;
    for (essai::PageDuBanc& page : essai::PagesDuBanc(prise, faces))
        pages.push_back({std::move(page.image), {}, std::move(page.rangees), std::move(page.mots)});
    return pages;
}

void LireFeuillesDuProgramme(benchmark::State& state)
{
    PreparerQt();
    // Static like `pages`, which keeps paths into this folder: the PDFs must last as long as the
    // list does.
    static QTemporaryDir dossier;
    static std::vector<PageConnue> pages;
    if (pages.empty())
        for (const char* nom : {"ANIMAUX", "CORPS", "JARDIN", "FRUITS", "ESPACE"}) {
            const QString grille = QStringLiteral(LEXIVANE_SOURCE_DIR "/resources/GRILLES/%1.QVK").arg(nom);
            const QString pdf = dossier.filePath(QStringLiteral("%1.pdf").arg(nom));
            QProcess programme;
            programme.setStandardOutputFile(QProcess::nullDevice());
            programme.start(QStringLiteral(LEXIVANE_PROGRAMME),
                            {QStringLiteral("--resoudre"), grille, QStringLiteral("--vierge"), QStringLiteral("--pdf"), pdf});
            programme.waitForFinished();
            // The expected letters and words come from the same grid file that the program
            // printed.
            const Grille attendue = LireGrille(grille.toStdString());
            pages.push_back({{}, pdf, attendue.Cases, attendue.TousMots});
        }
    Lire(state, pages);
}
// Ten iterations over five sheets read each one twice.
BENCHMARK(LireFeuillesDuProgramme)->Unit(benchmark::kMillisecond)->Iterations(10);

void LirePagesNettes(benchmark::State& state)
{
    // Comes before the static list, whose pages are drawn the first time control reaches it and
    // then kept, outside the timed loop.
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::Nette, essai::FacesCourantes());
    Lire(state, pages);
}
BENCHMARK(LirePagesNettes)->Unit(benchmark::kMillisecond)->Iterations(24);

void LireScans(benchmark::State& state)
{
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::Scan, essai::FacesCourantes());
    Lire(state, pages);
}
BENCHMARK(LireScans)->Unit(benchmark::kMillisecond)->Iterations(24);

void LirePhotos(benchmark::State& state)
{
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::Photo, essai::FacesCourantes());
    Lire(state, pages);
}
BENCHMARK(LirePhotos)->Unit(benchmark::kMillisecond)->Iterations(24);

void LirePhotosFloues(benchmark::State& state)
{
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::PhotoFloue, essai::FacesCourantes());
    Lire(state, pages);
}
BENCHMARK(LirePhotosFloues)->Unit(benchmark::kMillisecond)->Iterations(24);

// The largest grid there is, photographed: the slowest page to read.
void LirePhotoCinquanteSurCinquante(benchmark::State& state)
{
    PreparerQt();
    // A single page, so the three iterations all read the same picture.
    static const std::vector<PageConnue> pages = [] {
        essai::ModelePage modele;
        modele.lignes = 50;
        modele.colonnes = 50;
        modele.liste = essai::PlaceListe::Dessous;
        modele.graine = 5;
        const essai::PageGrille page = essai::DessinerPage(modele);
        return std::vector<PageConnue>{{essai::Prendre(page.image, essai::Prise::Photo, 5), {}, page.rangees, page.mots}};
    }();
    Lire(state, pages);
}
BENCHMARK(LirePhotoCinquanteSurCinquante)->Unit(benchmark::kMillisecond)->Iterations(3);

void LireScansAutresFaces(benchmark::State& state)
{
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::Scan, essai::FacesAutres());
    Lire(state, pages);
}
BENCHMARK(LireScansAutresFaces)->Unit(benchmark::kMillisecond)->Iterations(60);

void LireFacesSansModele(benchmark::State& state)
{
    PreparerQt();
    static const std::vector<PageConnue> pages = PagesDessinees(essai::Prise::Scan, essai::FacesSansModele());
    Lire(state, pages);
}
BENCHMARK(LireFacesSansModele)->Unit(benchmark::kMillisecond)->Iterations(18);

} // namespace
} // namespace lexivane
