#include "lecture/Treillis.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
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
        taches.push_back(
            {{stats.at<int>(i, cv::CC_STAT_LEFT) + l / 2.0, stats.at<int>(i, cv::CC_STAT_TOP) + h / 2.0},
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
        if (d > 12 * t.hauteur)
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
    const auto distance = [&](int a, int b) {
        return b < 0 ? 1e300 : cv::norm(taches[a].centre - taches[b].centre);
    };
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
    // The grid held by the set of letters `grille` (a root of the sets).
    const auto placer = [&](int grille) -> std::optional<Treillis> {
        std::vector<int> membres;
        for (int i = 0; i < n; ++i)
            if (enGrille[size_t(i)] && Racine(parent, i) == grille)
                membres.push_back(i);

        // Each letter's row and column, counted step by step from one letter of
        // the grid through its neighbours: perspective bends a photograph's rows
        // but never breaks this count, and no corner letter is needed.
        const auto lie = [&](int a, int b, const std::vector<double>& pas) {
            if (b < 0 || !enGrille[size_t(b)] || Racine(parent, b) != grille)
                return false;
            const double d = distance(a, b) / pas[size_t(a)];
            return d > 0.7 && d < 1.43;
        };
        constexpr int Libre = std::numeric_limits<int>::min();
        std::vector<cv::Point> place(size_t(n), cv::Point(Libre, Libre));
        std::vector<int> file{membres[membres.size() / 2]};
        place[size_t(file[0])] = {0, 0};
        for (size_t k = 0; k < file.size(); ++k) {
            const int i = file[k];
            const std::pair<int, cv::Point> pas4[4] = {{voisins[i].droite, {1, 0}},
                                                       {voisins[i].gauche, {-1, 0}},
                                                       {voisins[i].bas, {0, 1}},
                                                       {voisins[i].haut, {0, -1}}};
            for (const auto& [j, d] : pas4)
                if (lie(i, j, d.x != 0 ? pasH : pasV) && place[size_t(j)].x == Libre) {
                    place[size_t(j)] = place[size_t(i)] + d;
                    file.push_back(j);
                }
        }
        std::vector<cv::Point2f> reseau, page;
        std::vector<double> hauteurs;
        // In the page's order, so that the fit does not hang on where the walk began.
        std::sort(file.begin(), file.end());
        for (const int i : file) {
            reseau.emplace_back(cv::Point2f(place[size_t(i)]));
            page.emplace_back(taches[size_t(i)].centre);
            hauteurs.push_back(taches[size_t(i)].hauteur);
        }
        if (reseau.size() < 9)
            return std::nullopt;
        // A letter of the title or the list linked by chance, or a step counted
        // twice, stands off the lattice that all the others agree on.
        const double hauteur = Mediane(hauteurs);
        const cv::Mat approche = cv::findHomography(reseau, page, cv::RANSAC, 0.35 * hauteur);
        if (approche.empty())
            return std::nullopt;
        const cv::Matx33d versReseau = cv::Matx33d(approche).inv();
        std::set<std::pair<int, int>> occupees;
        std::vector<std::pair<cv::Point, cv::Point2f>> justes;
        // Every letter of the grid where that lattice puts it, those the walk
        // missed as well.
        for (const int i : membres) {
            const cv::Point2d q = Appliquer(versReseau, taches[size_t(i)].centre);
            const cv::Point p(int(std::lround(q.x)), int(std::lround(q.y)));
            if (std::abs(q.x - p.x) > 0.35 || std::abs(q.y - p.y) > 0.35)
                continue;
            occupees.emplace(p.y, p.x);
            justes.emplace_back(p, taches[size_t(i)].centre);
        }
        if (justes.size() < 9)
            return std::nullopt;
        int l0 = std::numeric_limits<int>::max(), l1 = Libre, c0 = l0, c1 = Libre;
        for (const auto& [l, c] : occupees) {
            l0 = std::min(l0, l);
            l1 = std::max(l1, l + 1);
            c0 = std::min(c0, c);
            c1 = std::max(c1, c + 1);
        }
        if (l1 - l0 > 200 || c1 - c0 > 200)
            return std::nullopt;

        // A letter of the list or the title linked to the grid by chance makes
        // a row or a column that is nearly empty.
        std::vector<int> parLigne(size_t(l1 - l0), 0), parColonne(size_t(c1 - c0), 0);
        for (const auto& [l, c] : occupees) {
            ++parLigne[size_t(l - l0)];
            ++parColonne[size_t(c - c0)];
        }
        const int base0 = l0, base1 = c0;
        const auto ligne = [&](int l) { return parLigne[size_t(l - base0)]; };
        const auto colonne = [&](int c) { return parColonne[size_t(c - base1)]; };
        while (l1 - l0 > 2 && ligne(l0) * 2 < c1 - c0)
            ++l0;
        while (l1 - l0 > 2 && ligne(l1 - 1) * 2 < c1 - c0)
            --l1;
        while (c1 - c0 > 2 && colonne(c0) * 2 < l1 - l0)
            ++c0;
        while (c1 - c0 > 2 && colonne(c1 - 1) * 2 < l1 - l0)
            --c1;
        Treillis treillis;
        treillis.lignes = l1 - l0;
        treillis.colonnes = c1 - c0;
        reseau.clear();
        page.clear();
        for (const auto& [p, centre] : justes)
            if (p.y >= l0 && p.y < l1 && p.x >= c0 && p.x < c1) {
                reseau.emplace_back(float(p.x - c0), float(p.y - l0));
                page.push_back(centre);
            }
        const size_t gardees = size_t(std::count_if(occupees.begin(), occupees.end(), [&](const auto& o) {
            return o.first >= l0 && o.first < l1 && o.second >= c0 && o.second < c1;
        }));
        // The smallest word-search grids are five letters a side.
        if (treillis.lignes < 4 || treillis.colonnes < 4 || gardees < 0.6 * treillis.lignes * treillis.colonnes)
            return std::nullopt;
        // Every letter on its row and column: the least-squares fit over them
        // all is the final straightening.
        const cv::Mat ajuste = cv::findHomography(reseau, page, cv::LMEDS);
        if (ajuste.empty())
            return std::nullopt;
        treillis.versPage = cv::Matx33d(ajuste);
        treillis.lettre = hauteur / PasSurLaPage(treillis).x;
        return treillis;
    };

    // The largest set first; a page of running text whose lines repeat can
    // link a few of its letters into a lattice too narrow for a grid, which
    // must not hide a smaller grid beside it.
    std::vector<int> racines;
    for (int i = 0; i < n; ++i)
        if (taille[size_t(i)] >= 9)
            racines.push_back(i);
    std::stable_sort(racines.begin(), racines.end(),
                     [&](int x, int y) { return taille[size_t(x)] > taille[size_t(y)]; });
    for (size_t k = 0; k < std::min<size_t>(racines.size(), 4); ++k)
        if (std::optional<Treillis> treillis = placer(racines[k]))
            return treillis;
    return std::nullopt;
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
    // Lines of running text repeated down a page can line up a column or
    // two of their letters, and spaced capitals of a proportional face
    // drift off any lattice along a line; but a word search has five rows
    // and columns at least, and in a grid of spaced capitals every cell
    // holds its letter close to its centre.
    std::optional<Treillis> treillis = TrouverEntre(taches, 0.45, 2.2);
    if (!treillis || treillis->lignes < 5 || treillis->colonnes < 5)
        return std::nullopt;
    const cv::Matx33d versReseau = treillis->versPage.inv();
    std::set<std::pair<int, int>> tenues;
    for (const Tache& t : taches) {
        const cv::Point2d p = Appliquer(versReseau, t.centre);
        const double c = std::round(p.x), l = std::round(p.y);
        if (std::abs(p.x - c) < 0.25 && std::abs(p.y - l) < 0.25 && c >= 0 && l >= 0 && c < treillis->colonnes
            && l < treillis->lignes)
            tenues.emplace(int(l), int(c));
    }
    if (double(tenues.size()) < 0.9 * treillis->lignes * treillis->colonnes)
        return std::nullopt;
    // Spacings so unequal are the print's, not a photograph's perspective.
    const cv::Point2d pas = PasSurLaPage(*treillis);
    treillis->rapport = pas.y / pas.x;
    return treillis;
}

} // namespace lexivane
