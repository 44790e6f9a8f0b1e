#include "lecture/ListeMotsLue.h"

#include "lecture/ClassifieurLettres.h"
#include "platform/core/Cp1252.h"

#include <opencv2/imgproc.hpp>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QString>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>

namespace lexivane {

namespace {

// The straightened page keeps about the picture's own resolution, a little
// more for a small print: the list's letters are usually a third to a half
// of a grid cell high, and the engine reads best at 20 to 40 pixels a
// capital.
constexpr double AgrandissementPage = 1.5;
constexpr double PixelsParCaseMinimum = 40;
constexpr double PixelsParCaseMaximum = 120;
constexpr int CotePageMaximal = 6000;
// The engine's confidence, 0 to 100, from which a letter it did not choose
// is its next best.
constexpr float ConfianceSecondeMinimale = 50;
// Blocks of print read at most in search of the list: the time a page of
// notes and drawings takes stays bounded.
constexpr int BlocsLusMaximum = 4;

// The page with the grid's plane made square to the view, the grid blanked.
cv::Mat PageRedressee(const cv::Mat& gris, const Treillis& treillis, double pixelsParCase)
{
    // The print keeps its shape where the rows are farther apart than the columns.
    const cv::Matx33d echelle(pixelsParCase, 0, 0, 0, pixelsParCase * treillis.rapport, 0, 0, 0, 1);
    cv::Matx33d versDroite = echelle * treillis.versPage.inv();
    std::vector<cv::Point2d> coins;
    for (const cv::Point2d p : {cv::Point2d(0, 0), cv::Point2d(gris.cols, 0), cv::Point2d(gris.cols, gris.rows),
                                cv::Point2d(0, gris.rows)})
        coins.push_back(Appliquer(versDroite, p));
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const cv::Point2d& p : coins) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A page far from square to the grid (a grid seen almost edge on) would
    // spread without end: the page is cut to a bounded size around the grid.
    const double cx = (treillis.colonnes - 1) * pixelsParCase / 2,
                 cy = (treillis.lignes - 1) * pixelsParCase * treillis.rapport / 2;
    x0 = std::max(x0, cx - CotePageMaximal / 2.0), x1 = std::min(x1, cx + CotePageMaximal / 2.0);
    y0 = std::max(y0, cy - CotePageMaximal / 2.0), y1 = std::min(y1, cy + CotePageMaximal / 2.0);
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return {};
    const cv::Matx33d decalage(1, 0, -x0, 0, 1, -y0, 0, 0, 1);
    versDroite = decalage * versDroite;
    cv::Mat droite;
    cv::warpPerspective(gris, droite, versDroite, cv::Size(int(x1 - x0), int(y1 - y0)), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(255));
    // Only what is shaped like print goes to the engine, black on white:
    // the table or floor around the sheet, its edges, shadows, rules and
    // grain would look like pictures to its layout analysis.
    cv::Mat lisse, encre;
    cv::medianBlur(droite, lisse, 3);
    cv::adaptiveThreshold(lisse, encre, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, 51, 15);
    // The list stands beside or below the grid: the grid itself, and the
    // title and instructions above it, are left out.
    const double marge = 0.6 * pixelsParCase;
    const cv::Rect grille(int(-x0 - marge), 0, int((treillis.colonnes - 1) * pixelsParCase + 2 * marge),
                          int(-y0 + (treillis.lignes - 1) * pixelsParCase * treillis.rapport + marge));
    encre(grille & cv::Rect(0, 0, encre.cols, encre.rows)).setTo(0);
    encre(cv::Rect(0, 0, encre.cols, std::clamp(int(-y0 - marge), 0, encre.rows))).setTo(0);
    cv::Mat etiquettes, stats, centres;
    const int n = cv::connectedComponentsWithStats(encre, etiquettes, stats, centres, 8, CV_32S);
    std::vector<uchar> imprime(size_t(n), 0);
    for (int i = 1; i < n; ++i) {
        const int l = stats.at<int>(i, cv::CC_STAT_WIDTH), h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int aire = stats.at<int>(i, cv::CC_STAT_AREA);
        imprime[size_t(i)] =
            l <= 6 * pixelsParCase && h <= 1.2 * pixelsParCase && aire >= 12 && aire * 12 >= l * h;
    }
    cv::Mat net(encre.size(), CV_8U, cv::Scalar(255));
    cv::Rect bornes;
    for (int i = 1; i < n; ++i)
        if (imprime[size_t(i)])
            bornes |= cv::Rect(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                               stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
    for (int y = 0; y < net.rows; ++y) {
        const int* e = etiquettes.ptr<int>(y);
        uchar* p = net.ptr<uchar>(y);
        for (int x = 0; x < net.cols; ++x)
            if (imprime[size_t(e[x])])
                p[x] = 0;
    }
    // Cut to the print with a margin: less for the engine to look through.
    if (bornes.empty())
        return {};
    const int bord = int(pixelsParCase / 2);
    bornes = cv::Rect(bornes.x - bord, bornes.y - bord, bornes.width + 2 * bord, bornes.height + 2 * bord)
           & cv::Rect(0, 0, net.cols, net.rows);
    return net(bornes).clone();
}

// A capital as a cell may hold it: itself, or the letter without an
// accent French does not use (the engine reads a smudged U as Ü), or the
// ligature the engine reads as Æ; '\0' for anything else.
char Lisible(QChar capitale)
{
    if (capitale == QChar(0xC6))
        return '\x8C';
    for (const QString& essai :
         {QString(capitale), QString(capitale).normalized(QString::NormalizationForm_D).left(1)}) {
        const std::string octets = VersCp1252(essai);
        if (octets.size() == 1 && LettresLisibles.find(octets[0]) != std::string_view::npos)
            return octets[0];
    }
    return '\0';
}

std::optional<std::string> Capitales(const char* utf8)
{
    // The engine's dictionary sometimes makes a capital I or L small, and
    // its punctuation reads an I as a bar or an exclamation mark.
    QString mot = QString::fromUtf8(utf8).trimmed().toUpper();
    mot.replace(QLatin1Char('!'), QLatin1Char('I')).replace(QLatin1Char('|'), QLatin1Char('I'));
    while (!mot.isEmpty() && !mot.back().isLetter())
        mot.chop(1);
    while (!mot.isEmpty() && !mot.front().isLetter())
        mot.remove(0, 1);
    std::string octets;
    for (const QChar c : mot) {
        const char lettre = Lisible(c);
        if (lettre == '\0')
            return std::nullopt;
        octets += lettre;
    }
    if (octets.size() < 2)
        return std::nullopt;
    return octets;
}

// The engine's next best capital for the symbol under `it`, other than the
// `lettre` it chose, when it weighed it half as much as a sure letter; '\0'
// otherwise.
char Seconde(const tesseract::ResultIterator& it, char lettre)
{
    char seconde = '\0';
    float meilleure = ConfianceSecondeMinimale;
    tesseract::ChoiceIterator choix(it);
    do {
        const char* texte = choix.GetUTF8Text();
        if (!texte)
            continue;
        const QString autre = QString::fromUtf8(texte).toUpper();
        const char c = autre.size() == 1 ? Lisible(autre.front()) : '\0';
        if (c != '\0' && c != lettre && choix.Confidence() >= meilleure) {
            seconde = c;
            meilleure = choix.Confidence();
        }
    } while (choix.Next());
    return seconde;
}

// The blocks of lines of the print, the largest first: a list's lines
// follow each other closely, and a foot line, a note or a paragraph far
// from it stands apart.
std::vector<cv::Mat> Blocs(const cv::Mat& page, double pixelsParCase)
{
    cv::Mat encre;
    cv::reduce(page < 128, encre, 1, cv::REDUCE_MAX);
    const int ecart = int(1.5 * pixelsParCase), bord = int(pixelsParCase / 3);
    struct Bloc {
        int debut, fin, lignes;
    };
    std::vector<Bloc> blocs;
    int debut = -1, dernier = -1, lignes = 0;
    for (int y = 0; y <= encre.rows; ++y) {
        const bool noir = y < encre.rows && encre.at<uchar>(y, 0) != 0;
        if (debut >= 0 && (y == encre.rows || (noir && y - dernier > ecart))) {
            blocs.push_back({debut, dernier + 1, lignes});
            debut = -1;
            lignes = 0;
        }
        if (noir) {
            if (debut < 0)
                debut = y;
            dernier = y;
            ++lignes;
        }
    }
    std::stable_sort(blocs.begin(), blocs.end(), [](const Bloc& a, const Bloc& b) { return a.lignes > b.lignes; });
    std::vector<cv::Mat> images;
    for (const Bloc& b : blocs)
        images.push_back(page.rowRange(std::max(0, b.debut - bord), std::min(page.rows, b.fin + bord)).clone());
    return images;
}

// The print cut into the columns of a list set in columns: runs of ink
// across the page parted by a gap wider than most of a cell, which no space
// between words is.
std::vector<cv::Mat> Colonnes(const cv::Mat& page, double pixelsParCase)
{
    cv::Mat encre;
    cv::reduce(page < 128, encre, 0, cv::REDUCE_MAX);
    const int ecart = int(0.8 * pixelsParCase), bord = int(pixelsParCase / 3);
    std::vector<cv::Mat> colonnes;
    int debut = -1, dernier = -1;
    for (int x = 0; x <= encre.cols; ++x) {
        const bool noir = x < encre.cols && encre.at<uchar>(0, x) != 0;
        if (noir) {
            if (debut < 0)
                debut = x;
            dernier = x;
        } else if (debut >= 0 && (x == encre.cols || x - dernier > ecart)) {
            const int g = std::max(0, debut - bord), d = std::min(page.cols, dernier + 1 + bord);
            colonnes.push_back(page.colRange(g, d).clone());
            debut = -1;
        }
    }
    return colonnes;
}

// The words of one column as the engine reads them.
std::vector<MotLu> LireColonne(tesseract::TessBaseAPI& moteur, const cv::Mat& colonne)
{
    std::vector<MotLu> mots;
    moteur.SetImage(colonne.data, colonne.cols, colonne.rows, 1, int(colonne.step));
    moteur.SetSourceResolution(300);
    if (moteur.Recognize(nullptr) != 0)
        return mots;
    const std::unique_ptr<tesseract::ResultIterator> it(moteur.GetIterator());
    if (!it)
        return mots;
    do {
        const std::unique_ptr<char[]> texte(it->GetUTF8Text(tesseract::RIL_WORD));
        const float confiance = it->Confidence(tesseract::RIL_WORD);
        // The word's letters one by one, each with the engine's
        // confidence in it.
        std::string lettres, secondes;
        std::vector<float> confiances;
        do {
            const std::unique_ptr<char[]> symbole(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            if (!symbole)
                continue;
            for (const QChar c : QString::fromUtf8(symbole.get()).toUpper())
                if (c.isLetter()) {
                    lettres += Lisible(c);
                    confiances.resize(lettres.size(), it->Confidence(tesseract::RIL_SYMBOL));
                    secondes.resize(lettres.size(), Seconde(*it, lettres.back()));
                }
        } while (!it->IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL)
                 && it->Next(tesseract::RIL_SYMBOL));
        if (!texte)
            continue;
        if (std::optional<std::string> mot = Capitales(texte.get())) {
            if (lettres != *mot) {
                confiances.assign(mot->size(), confiance);
                secondes.assign(mot->size(), '\0');
            }
            mots.push_back({std::move(*mot), confiance, std::move(confiances), std::move(secondes)});
        }
    } while (it->Next(tesseract::RIL_WORD));
    return mots;
}

// Whether most of the words of three letters or more are in the grid.
bool EnGrille(const std::vector<MotLu>& mots, const GrilleLue& grille)
{
    const int tenus = MotsTenusParLaGrille(mots, grille);
    const auto longs = std::count_if(mots.begin(), mots.end(), [](const MotLu& m) { return m.texte.size() >= 3; });
    return tenus > 0 && 2 * tenus >= longs;
}

// The words of a block's columns that the grid mostly holds, column after
// column: a paragraph beside a column of the list may stand in its lines.
std::vector<MotLu> ColonnesDeLaListe(const std::vector<std::vector<MotLu>>& colonnes, const GrilleLue& grille)
{
    std::vector<MotLu> liste;
    for (const std::vector<MotLu>& mots : colonnes)
        if (EnGrille(mots, grille))
            liste.insert(liste.end(), mots.begin(), mots.end());
    return liste;
}

} // namespace

std::vector<MotLu> LireListeMots(const cv::Mat& gris, const Treillis& treillis, const GrilleLue& grille)
{
    const double pas = PasSurLaPage(treillis).x;
    const double pixelsParCase = std::clamp(pas * AgrandissementPage, PixelsParCaseMinimum, PixelsParCaseMaximum);
    const cv::Mat page = PageRedressee(gris, treillis, pixelsParCase);
    if (page.empty())
        return {};
    // The engine's threads spin while they wait: on a busy machine (a
    // build, the tests run side by side) they would take the cores from
    // everyone. The runtime gives them only the cores left idle.
    omp_set_dynamic(1);
    tesseract::TessBaseAPI moteur;
    if (moteur.Init(nullptr, "fra", tesseract::OEM_LSTM_ONLY) != 0)
        return {};
    moteur.SetVariable("debug_file", "/dev/null");
    // A column is one block to the engine, read line after line: its
    // automatic layout drops words of a list set in columns, and reading
    // columns apart gives the list's order.
    moteur.SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    // Each letter's other choices: the list's next best, as the models
    // have theirs.
    moteur.SetVariable("lstm_choice_mode", "2");
    // The largest block is the list on most pages; where a paragraph or a
    // note is larger, the next are read until one is a list. Where none is
    // (the grid read too badly to tell), the largest stands for it.
    std::vector<MotLu> plusGrand;
    int lus = 0;
    for (const cv::Mat& bloc : Blocs(page, pixelsParCase)) {
        if (lus++ == BlocsLusMaximum)
            break;
        std::vector<std::vector<MotLu>> colonnes;
        for (const cv::Mat& colonne : Colonnes(bloc, pixelsParCase))
            colonnes.push_back(LireColonne(moteur, colonne));
        if (std::vector<MotLu> liste = ColonnesDeLaListe(colonnes, grille); !liste.empty())
            return liste;
        if (lus == 1)
            for (std::vector<MotLu>& mots : colonnes)
                plusGrand.insert(plusGrand.end(), std::make_move_iterator(mots.begin()),
                                 std::make_move_iterator(mots.end()));
    }
    return plusGrand;
}

} // namespace lexivane
