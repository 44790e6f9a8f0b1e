#include "lecture/ListeMotsLue.h"

#include "lecture/ClassifieurLettres.h"
#include "platform/core/Cp1252.h"

#include <opencv2/imgproc.hpp>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace lexivane {

namespace {

// Pixels per cell of the straightened page: the list's letters are usually
// a third to a half of a grid cell high, and the engine reads best at 20 to
// 40 pixels a capital.
constexpr double PixelsParCase = 64;
constexpr int CotePageMaximal = 5000;

cv::Point2d Appliquer(const cv::Matx33d& h, cv::Point2d p)
{
    const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1);
    return {v[0] / v[2], v[1] / v[2]};
}

// The page with the grid's plane made square to the view, the grid blanked.
cv::Mat PageRedressee(const cv::Mat& gris, const Treillis& treillis)
{
    const cv::Matx33d echelle(PixelsParCase, 0, 0, 0, PixelsParCase, 0, 0, 0, 1);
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
    const double cx = (treillis.colonnes - 1) * PixelsParCase / 2, cy = (treillis.lignes - 1) * PixelsParCase / 2;
    x0 = std::max(x0, cx - CotePageMaximal / 2.0), x1 = std::min(x1, cx + CotePageMaximal / 2.0);
    y0 = std::max(y0, cy - CotePageMaximal / 2.0), y1 = std::min(y1, cy + CotePageMaximal / 2.0);
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return {};
    const cv::Matx33d decalage(1, 0, -x0, 0, 1, -y0, 0, 0, 1);
    versDroite = decalage * versDroite;
    cv::Mat droite;
    cv::warpPerspective(gris, droite, versDroite, cv::Size(int(x1 - x0), int(y1 - y0)), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(255));
    const double marge = 0.6 * PixelsParCase;
    const cv::Rect grille(int(-x0 - marge), int(-y0 - marge),
                          int((treillis.colonnes - 1) * PixelsParCase + 2 * marge),
                          int((treillis.lignes - 1) * PixelsParCase + 2 * marge));
    droite(grille & cv::Rect(0, 0, droite.cols, droite.rows)).setTo(255);
    return droite;
}

std::optional<std::string> Capitales(const char* utf8)
{
    QString mot = QString::fromUtf8(utf8).trimmed();
    while (!mot.isEmpty() && !mot.back().isLetter())
        mot.chop(1);
    while (!mot.isEmpty() && !mot.front().isLetter())
        mot.remove(0, 1);
    const std::string octets = VersCp1252(mot);
    if (octets.size() < 2)
        return std::nullopt;
    for (const char c : octets)
        if (LettresLisibles.find(c) == std::string_view::npos)
            return std::nullopt;
    return octets;
}

// The word as the grid holds it: itself, with "OE" as the ligature, or with
// one letter changed when only one such change is found in the grid.
std::optional<std::string> Corrige(const std::vector<std::string>& rangees, std::string mot)
{
    if (DansLaGrille(rangees, mot))
        return mot;
    for (size_t p = mot.find("OE"); p != std::string::npos; p = mot.find("OE", p)) {
        const std::string lie = mot.substr(0, p) + '\x8C' + mot.substr(p + 2);
        if (DansLaGrille(rangees, lie))
            return lie;
        ++p;
    }
    std::optional<std::string> trouve;
    for (size_t i = 0; i < mot.size(); ++i)
        for (const char c : LettresLisibles) {
            if (c == mot[i])
                continue;
            std::string essai = mot;
            essai[i] = c;
            if (DansLaGrille(rangees, essai)) {
                if (trouve && *trouve != essai)
                    return std::nullopt;
                trouve = essai;
            }
        }
    return trouve;
}

struct MotPlace {
    std::string mot;
    int gauche = 0;
    int haut = 0;
};

// A list set in columns is read down each column, left column first; the
// engine reads lines across the page. Words in lines of running text keep
// the engine's order.
std::vector<std::string> DansLOrdre(std::vector<MotPlace> places)
{
    const int tolerance = int(PixelsParCase / 2);
    std::vector<int> colonnes;  // the left edge of each column
    std::vector<int> colonne(places.size());
    std::vector<int> effectifs;
    for (size_t k = 0; k < places.size(); ++k) {
        size_t c = 0;
        while (c < colonnes.size() && std::abs(colonnes[c] - places[k].gauche) > tolerance)
            ++c;
        if (c == colonnes.size()) {
            colonnes.push_back(places[k].gauche);
            effectifs.push_back(0);
        }
        colonne[k] = int(c);
        ++effectifs[c];
    }
    const bool enColonnes = std::all_of(effectifs.begin(), effectifs.end(), [](int n) { return n >= 2; });
    std::vector<size_t> ordre(places.size());
    for (size_t k = 0; k < ordre.size(); ++k)
        ordre[k] = k;
    if (enColonnes)
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) {
            if (colonnes[size_t(colonne[a])] != colonnes[size_t(colonne[b])])
                return colonnes[size_t(colonne[a])] < colonnes[size_t(colonne[b])];
            return places[a].haut < places[b].haut;
        });
    std::vector<std::string> mots;
    for (const size_t k : ordre)
        mots.push_back(std::move(places[k].mot));
    return mots;
}

} // namespace

bool DansLaGrille(const std::vector<std::string>& rangees, const std::string& mot)
{
    const int lignes = int(rangees.size());
    if (mot.empty() || lignes == 0)
        return false;
    const int colonnes = int(rangees[0].size());
    const int longueur = int(mot.size());
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            if (rangees[l][c] != mot[0])
                continue;
            for (int dl = -1; dl <= 1; ++dl)
                for (int dc = -1; dc <= 1; ++dc) {
                    if (dl == 0 && dc == 0)
                        continue;
                    const int lf = l + dl * (longueur - 1), cf = c + dc * (longueur - 1);
                    if (lf < 0 || lf >= lignes || cf < 0 || cf >= colonnes)
                        continue;
                    int k = 1;
                    while (k < longueur && rangees[l + dl * k][c + dc * k] == mot[k])
                        ++k;
                    if (k == longueur)
                        return true;
                }
        }
    return false;
}

std::vector<std::string> LireListeMots(const cv::Mat& gris, const Treillis& treillis,
                                       const std::vector<std::string>& rangees)
{
    const cv::Mat page = PageRedressee(gris, treillis);
    if (page.empty())
        return {};
    tesseract::TessBaseAPI moteur;
    if (moteur.Init(nullptr, "fra", tesseract::OEM_LSTM_ONLY) != 0)
        return {};
    moteur.SetVariable("debug_file", "/dev/null");
    moteur.SetPageSegMode(tesseract::PSM_AUTO);
    moteur.SetImage(page.data, page.cols, page.rows, 1, int(page.step));
    moteur.SetSourceResolution(300);
    if (moteur.Recognize(nullptr) != 0)
        return {};
    std::vector<MotPlace> places;
    const std::unique_ptr<tesseract::ResultIterator> it(moteur.GetIterator());
    if (!it)
        return {};
    do {
        const std::unique_ptr<char[]> texte(it->GetUTF8Text(tesseract::RIL_WORD));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!texte || !it->BoundingBox(tesseract::RIL_WORD, &x0, &y0, &x1, &y1))
            continue;
        if (const std::optional<std::string> mot = Capitales(texte.get()))
            if (const std::optional<std::string> corrige = Corrige(rangees, *mot))
                places.push_back({*corrige, x0, y0});
    } while (it->Next(tesseract::RIL_WORD));
    return DansLOrdre(std::move(places));
}

} // namespace lexivane
