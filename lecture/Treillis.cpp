#include "lecture/Treillis.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace lexivane {

namespace {

struct Tache {
    cv::Point2d centre;
    double hauteur = 0;
};

// Ink as white on black. The threshold follows the local brightness, so a
// photograph lit unevenly reads as well as a scan.
cv::Mat Binariser(const cv::Mat& gris)
{
    cv::Mat lisse;
    cv::medianBlur(gris, lisse, 3);
    const int bloc = std::max(15, (std::max(gris.cols, gris.rows) / 50) | 1);
    cv::Mat binaire;
    cv::adaptiveThreshold(lisse, binaire, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, bloc, 15);
    return binaire;
}

// Blobs that could be capitals: the mesh of a ruled grid, a frame, specks and
// long rules are left out by their size and shape.
std::vector<Tache> Taches(const cv::Mat& binaire)
{
    cv::Mat etiquettes, stats, centres;
    const int n = cv::connectedComponentsWithStats(binaire, etiquettes, stats, centres, 8, CV_32S);
    std::vector<Tache> taches;
    for (int i = 1; i < n; ++i) {
        const int l = stats.at<int>(i, cv::CC_STAT_WIDTH);
        const int h = stats.at<int>(i, cv::CC_STAT_HEIGHT);
        const int aire = stats.at<int>(i, cv::CC_STAT_AREA);
        if (h < 6 || h > binaire.rows / 6 || l > 3 * h || aire < 12 || aire * 12 < l * h)
            continue;
        taches.push_back({{stats.at<int>(i, cv::CC_STAT_LEFT) + l / 2.0, stats.at<int>(i, cv::CC_STAT_TOP) + h / 2.0},
                          double(h)});
    }
    return taches;
}

bool HauteursVoisines(const Tache& a, const Tache& b)
{
    const double rapport = b.hauteur / a.hauteur;
    return rapport > 0.65 && rapport < 1.55;
}

// The nearest blob of a like height on the same row (axe 0) or column
// (axe 1), on the side `sens` (+1 or -1); -1 when none. `ordre` lists the
// blobs by their coordinate along the axis.
int Voisin(const std::vector<Tache>& taches, const std::vector<int>& ordre, const std::vector<int>& rang, int i,
           int axe, int sens)
{
    const Tache& t = taches[i];
    const auto le = [axe](const Tache& x) { return axe == 0 ? x.centre.x : x.centre.y; };
    const auto travers = [axe](const Tache& x) { return axe == 0 ? x.centre.y : x.centre.x; };
    int meilleur = -1;
    double distance = 0;
    for (int k = rang[i] + sens; k >= 0 && k < int(ordre.size()); k += sens) {
        const Tache& u = taches[ordre[k]];
        const double d = (le(u) - le(t)) * sens;
        if (d > 4 * t.hauteur)
            break;
        // A photograph tilted by up to 10 degrees moves the neighbour off
        // the row by a sixth of the distance.
        if (d <= 0.3 * t.hauteur || std::abs(travers(u) - travers(t)) > 0.3 * t.hauteur + 0.18 * d
            || !HauteursVoisines(t, u))
            continue;
        if (meilleur < 0 || d < distance) {
            meilleur = ordre[k];
            distance = d;
        }
    }
    return meilleur;
}

struct Voisinage {
    int droite = -1, gauche = -1, bas = -1, haut = -1;
};

int Racine(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

double Mediane(std::vector<double> valeurs)
{
    std::nth_element(valeurs.begin(), valeurs.begin() + valeurs.size() / 2, valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// The grid whose letters stand across and down at spacings whose ratio lies
// between `rapportMin` and `rapportMax`.
std::optional<Treillis> TrouverEntre(const std::vector<Tache>& taches, double rapportMin, double rapportMax)
{
    const int n = int(taches.size());
    if (n < 9)
        return std::nullopt;

    std::vector<int> parX(n), parY(n), rangX(n), rangY(n);
    std::iota(parX.begin(), parX.end(), 0);
    std::iota(parY.begin(), parY.end(), 0);
    std::sort(parX.begin(), parX.end(), [&](int a, int b) { return taches[a].centre.x < taches[b].centre.x; });
    std::sort(parY.begin(), parY.end(), [&](int a, int b) { return taches[a].centre.y < taches[b].centre.y; });
    for (int k = 0; k < n; ++k) {
        rangX[parX[k]] = k;
        rangY[parY[k]] = k;
    }
    std::vector<Voisinage> voisins(n);
    for (int i = 0; i < n; ++i)
        voisins[i] = {Voisin(taches, parX, rangX, i, 0, 1), Voisin(taches, parX, rangX, i, 0, -1),
                      Voisin(taches, parY, rangY, i, 1, 1), Voisin(taches, parY, rangY, i, 1, -1)};

    // A grid letter has neighbours across and down wider apart than the
    // letter itself; a word of a list or a title has its letters much closer
    // across than its lines are down.
    const auto distance = [&](int a, int b) { return b < 0 ? 1e300 : cv::norm(taches[a].centre - taches[b].centre); };
    std::vector<double> pasH(n, 0), pasV(n, 0);
    std::vector<char> enGrille(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const double dh = std::min(distance(i, voisins[i].droite), distance(i, voisins[i].gauche));
        const double dv = std::min(distance(i, voisins[i].bas), distance(i, voisins[i].haut));
        if (dh > 1e299 || dv > 1e299)
            continue;
        const double rapport = dh / dv;
        if (rapport > rapportMin && rapport < rapportMax && std::min(dh, dv) > 0.85 * taches[i].hauteur) {
            pasH[i] = dh;
            pasV[i] = dv;
            enGrille[size_t(i)] = 1;
        }
    }
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    const auto lier = [&](int a, int b, const std::vector<double>& pas) {
        if (b < 0 || !enGrille[size_t(a)] || !enGrille[size_t(b)])
            return;
        const double d = distance(a, b) / pas[a];
        if (d > 0.7 && d < 1.43)
            parent[Racine(parent, a)] = Racine(parent, b);
    };
    for (int i = 0; i < n; ++i) {
        lier(i, voisins[i].droite, pasH);
        lier(i, voisins[i].bas, pasV);
    }
    std::vector<int> taille(n, 0);
    for (int i = 0; i < n; ++i)
        if (enGrille[size_t(i)])
            ++taille[Racine(parent, i)];
    const int grille = int(std::max_element(taille.begin(), taille.end()) - taille.begin());
    if (taille[grille] < 9)
        return std::nullopt;
    std::vector<int> membres;
    for (int i = 0; i < n; ++i)
        if (enGrille[size_t(i)] && Racine(parent, i) == grille)
            membres.push_back(i);

    // The corner letters straighten the grid roughly; tilts of a photograph
    // stay far from the 45 degrees where these extremes would change corner.
    const auto extreme = [&](auto cle) {
        return taches[*std::max_element(membres.begin(), membres.end(), [&](int a, int b) {
                          return cle(taches[a].centre) < cle(taches[b].centre);
                      })].centre;
    };
    const cv::Point2f coins[4] = {extreme([](cv::Point2d p) { return -p.x - p.y; }),
                                  extreme([](cv::Point2d p) { return p.x - p.y; }),
                                  extreme([](cv::Point2d p) { return p.x + p.y; }),
                                  extreme([](cv::Point2d p) { return -p.x + p.y; })};
    constexpr double Cote = 1000;
    const cv::Point2f carre[4] = {{0, 0}, {float(Cote), 0}, {float(Cote), float(Cote)}, {0, float(Cote)}};
    const cv::Matx33d versCarre = cv::getPerspectiveTransform(coins, carre);

    std::vector<double> pasX, pasY;
    for (const int i : membres) {
        const cv::Point2d p = Appliquer(versCarre, taches[i].centre);
        if (voisins[i].droite >= 0 && enGrille[size_t(voisins[i].droite)])
            pasX.push_back(Appliquer(versCarre, taches[voisins[i].droite].centre).x - p.x);
        if (voisins[i].bas >= 0 && enGrille[size_t(voisins[i].bas)])
            pasY.push_back(Appliquer(versCarre, taches[voisins[i].bas].centre).y - p.y);
    }
    if (pasX.empty() || pasY.empty())
        return std::nullopt;
    const double px = Mediane(pasX), py = Mediane(pasY);
    if (px <= 0 || py <= 0 || px > Cote || py > Cote)
        return std::nullopt;
    Treillis treillis;
    treillis.colonnes = int(std::lround(Cote / px)) + 1;
    treillis.lignes = int(std::lround(Cote / py)) + 1;
    if (treillis.colonnes < 2 || treillis.lignes < 2 || treillis.colonnes > 200 || treillis.lignes > 200)
        return std::nullopt;

    // Every letter on its row and column: the least-squares fit over them
    // all corrects the corners' rough guess.
    const double cx = Cote / (treillis.colonnes - 1), cy = Cote / (treillis.lignes - 1);
    std::vector<cv::Point2f> reseau, page;
    std::set<std::pair<int, int>> occupees;
    for (const int i : membres) {
        const cv::Point2d p = Appliquer(versCarre, taches[i].centre);
        const double u = p.x / cx, v = p.y / cy;
        const double c = std::round(u), l = std::round(v);
        if (std::abs(u - c) > 0.35 || std::abs(v - l) > 0.35 || c < 0 || l < 0 || c >= treillis.colonnes
            || l >= treillis.lignes)
            continue;
        reseau.emplace_back(float(c), float(l));
        page.emplace_back(taches[i].centre);
        occupees.emplace(int(l), int(c));
    }
    // A letter of the list or the title linked to the grid by chance makes
    // the corners overreach by a row or a column that is nearly empty.
    std::vector<int> parLigne(size_t(treillis.lignes), 0), parColonne(size_t(treillis.colonnes), 0);
    for (const auto& [l, c] : occupees) {
        ++parLigne[size_t(l)];
        ++parColonne[size_t(c)];
    }
    int l0 = 0, l1 = treillis.lignes, c0 = 0, c1 = treillis.colonnes;
    while (l1 - l0 > 2 && parLigne[size_t(l0)] * 2 < c1 - c0)
        ++l0;
    while (l1 - l0 > 2 && parLigne[size_t(l1 - 1)] * 2 < c1 - c0)
        --l1;
    while (c1 - c0 > 2 && parColonne[size_t(c0)] * 2 < l1 - l0)
        ++c0;
    while (c1 - c0 > 2 && parColonne[size_t(c1 - 1)] * 2 < l1 - l0)
        --c1;
    std::vector<cv::Point2f> reseauGarde, pageGarde;
    for (size_t k = 0; k < reseau.size(); ++k)
        if (reseau[k].y >= l0 && reseau[k].y < l1 && reseau[k].x >= c0 && reseau[k].x < c1) {
            reseauGarde.emplace_back(reseau[k].x - float(c0), reseau[k].y - float(l0));
            pageGarde.push_back(page[k]);
        }
    const size_t gardees = size_t(std::count_if(occupees.begin(), occupees.end(), [&](const auto& o) {
        return o.first >= l0 && o.first < l1 && o.second >= c0 && o.second < c1;
    }));
    treillis.lignes = l1 - l0;
    treillis.colonnes = c1 - c0;
    reseau = std::move(reseauGarde);
    page = std::move(pageGarde);
    if (gardees < 0.6 * treillis.lignes * treillis.colonnes || reseau.size() < 4)
        return std::nullopt;
    const cv::Mat ajuste = cv::findHomography(reseau, page, cv::LMEDS);
    if (ajuste.empty())
        return std::nullopt;
    treillis.versPage = cv::Matx33d(ajuste);
    return treillis;
}

} // namespace

std::optional<Treillis> TrouverTreillis(const cv::Mat& gris)
{
    const std::vector<Tache> taches = Taches(Binariser(gris));
    // Square cells first, as nearly every grid has; then a grid set as
    // lines of spaced capitals, its rows farther apart than its columns, or
    // nearer. Tried first, such loose spacings would let the list or the
    // title join a square grid.
    if (std::optional<Treillis> carre = TrouverEntre(taches, 0.72, 1.39))
        return carre;
    std::optional<Treillis> treillis = TrouverEntre(taches, 0.45, 2.2);
    // Spacings so unequal are the print's, not a photograph's perspective.
    if (treillis) {
        const cv::Point2d milieu((treillis->colonnes - 1) / 2.0, (treillis->lignes - 1) / 2.0);
        const cv::Point2d ici = Appliquer(treillis->versPage, milieu);
        treillis->rapport = cv::norm(Appliquer(treillis->versPage, milieu + cv::Point2d(0, 1)) - ici)
                            / cv::norm(Appliquer(treillis->versPage, milieu + cv::Point2d(1, 0)) - ici);
    }
    return treillis;
}

} // namespace lexivane
