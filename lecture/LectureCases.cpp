#include "lecture/LectureCases.h"

#include "lecture/SecondAvis.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace lexivane {

namespace {

int Mediane(std::vector<int> valeurs)
{
    if (valeurs.empty())
        return 0;
    std::nth_element(valeurs.begin(), valeurs.begin() + std::ptrdiff_t(valeurs.size() / 2), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

// A page bent near a spine bows its rows, which no straightening of a
// plane follows: the row's baseline as a parabola through its plain
// letters' bottoms, fitted again without those a speck puts off it. NaN
// where the row is straight within two pixels of its median, or has too
// few letters to tell: there the neighbours' median holds.
std::vector<double> LigneDeBase(const std::vector<EncreLue>& encres, int ligne, int colonnes, int hauteur)
{
    // A letter taller than a capital hangs below the line (a cedilla, a Q's
    // tail) or bears an accent: only plain capitals trace the line.
    std::vector<cv::Point2d> points;
    for (int c = 0; c < colonnes; ++c)
        if (const EncreLue& e = encres[size_t(ligne * colonnes + c)];
            !e.encre.empty() && e.place.height * 12 <= hauteur * 13)
            points.emplace_back(c, e.place.y + e.place.height);
    std::vector<double> courbe(size_t(colonnes), std::nan(""));
    if (points.size() < 10)
        return courbe;
    cv::Vec3d a;
    for (int passe = 0; passe < 2; ++passe) {
        cv::Mat A(int(points.size()), 3, CV_64F), b(int(points.size()), 1, CV_64F), x;
        for (int i = 0; i < int(points.size()); ++i) {
            A.at<double>(i, 0) = 1;
            A.at<double>(i, 1) = points[size_t(i)].x;
            A.at<double>(i, 2) = points[size_t(i)].x * points[size_t(i)].x;
            b.at<double>(i) = points[size_t(i)].y;
        }
        if (!cv::solve(A, b, x, cv::DECOMP_SVD))
            return courbe;
        a = cv::Vec3d(x.at<double>(0), x.at<double>(1), x.at<double>(2));
        std::vector<cv::Point2d> proches;
        for (const cv::Point2d& p : points)
            if (std::abs(p.y - (a[0] + a[1] * p.x + a[2] * p.x * p.x)) <= 1.5)
                proches.push_back(p);
        if (proches.size() < 10)
            return courbe;
        points = std::move(proches);
    }
    std::vector<double> ys;
    for (const cv::Point2d& p : points)
        ys.push_back(p.y);
    std::nth_element(ys.begin(), ys.begin() + std::ptrdiff_t(ys.size() / 2), ys.end());
    const double mediane = ys[ys.size() / 2];
    bool courbee = false;
    for (int c = 0; c < colonnes; ++c)
        courbee = courbee || std::abs(a[0] + a[1] * c + a[2] * c * c - mediane) > 2;
    if (courbee)
        for (int c = 0; c < colonnes; ++c)
            courbe[size_t(c)] = a[0] + a[1] * c + a[2] * c * c;
    return courbe;
}

// Where each cell's capital starts, from the row's letters: a grid's letters
// share their baseline along a row and their height across the grid, and
// most bear no accent, so the medians give the top of a letter's body.
std::vector<int> TetesDesCorps(const std::vector<EncreLue>& encres, int lignes, int colonnes)
{
    std::vector<int> hauteurs;
    for (const EncreLue& e : encres)
        if (!e.encre.empty())
            hauteurs.push_back(e.place.height);
    const int hauteur = Mediane(hauteurs);
    // Near neighbours only: a photograph straightened a little off leaves
    // a row's baseline sloping.
    constexpr int Voisins = 4;
    std::vector<int> tetes(encres.size(), 0);
    for (int l = 0; l < lignes; ++l) {
        const std::vector<double> courbe = LigneDeBase(encres, l, colonnes, hauteur);
        for (int c = 0; c < colonnes; ++c) {
            const EncreLue& e = encres[size_t(l * colonnes + c)];
            if (e.encre.empty())
                continue;
            int bas = 0;
            if (std::isnan(courbe[size_t(c)])) {
                std::vector<int> voisins;
                for (int v = std::max(0, c - Voisins); v <= std::min(colonnes - 1, c + Voisins); ++v)
                    if (const EncreLue& f = encres[size_t(l * colonnes + v)]; !f.encre.empty())
                        voisins.push_back(f.place.y + f.place.height);
                bas = Mediane(voisins);
            } else
                bas = int(std::lround(courbe[size_t(c)]));
            tetes[size_t(l * colonnes + c)] = bas - hauteur - e.place.y;
        }
    }
    return tetes;
}

// Letters under this share of their cells' spacing are cut larger; a face
// with short capitals (0.35 to 0.4) is read as it is.
constexpr double LettrePetite = 0.3;

// Below this the OCR engine is asked too.
constexpr float ConfianceDouteuse = 0.35f;
constexpr size_t AvisMaximaux = 40;

} // namespace

cv::Size TailleCase(const Treillis& treillis, double agrandissement)
{
    return {int(std::lround(agrandissement * CoteCase * std::max(1.0, 1 / treillis.rapport))),
            int(std::lround(agrandissement * CoteCase * std::max(1.0, treillis.rapport)))};
}

EncreLue EncreCase(const cv::Mat& cellule, int marge, double agrandissement, bool lisser)
{
    double sombre = 0, clair = 0;
    cv::minMaxLoc(cellule, &sombre, &clair);
    if (clair - sombre < 40)
        return {};
    cv::Mat lisse, binaire;
    if (lisser)
        cv::GaussianBlur(cellule, lisse, cv::Size(3, 3), 0);
    else
        lisse = cellule;
    const double seuil = cv::threshold(lisse, binaire, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);

    cv::Mat etiquettes, stats, centres;
    const int n = cv::connectedComponentsWithStats(binaire, etiquettes, stats, centres, 8, CV_32S);
    const int l = cellule.cols, h = cellule.rows;
    const cv::Rect interieur(marge, marge, l - 2 * marge, h - 2 * marge);
    const int aireMin = std::max(4, int(interieur.area() / (250 * agrandissement * agrandissement)));
    const auto bornes = [&](int i) {
        return cv::Rect(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                        stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
    };
    // A rule runs along the cell's side: long, and at the edge of the cut.
    const auto estTrait = [&](const cv::Rect& b) {
        const bool bord = b.x == 0 || b.y == 0 || b.x + b.width == l || b.y + b.height == h;
        return bord && (b.width > 0.7 * interieur.width || b.height > 0.7 * interieur.height);
    };
    int principal = -1;
    for (int i = 1; i < n; ++i) {
        const cv::Rect b = bornes(i);
        const cv::Point centre(b.x + b.width / 2, b.y + b.height / 2);
        if (estTrait(b) || stats.at<int>(i, cv::CC_STAT_AREA) < aireMin
            || std::abs(centre.x - l / 2) > interieur.width * 0.3
            || std::abs(centre.y - h / 2) > interieur.height * 0.3)
            continue;
        if (principal < 0 || stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(principal, cv::CC_STAT_AREA))
            principal = i;
    }
    if (principal < 0)
        return {};
    const cv::Rect corps = bornes(principal);
    cv::Mat garde = cv::Mat::zeros(binaire.size(), CV_8U);
    cv::Rect tout = corps;
    for (int i = 1; i < n; ++i) {
        const cv::Rect b = bornes(i);
        // Accents, cedillas and the broken strokes of a faint letter stand
        // over, under or in the letter's own span, inside the cell.
        const bool dessus = b.x < corps.x + corps.width + marge / 2 && b.x + b.width > corps.x - marge / 2;
        // The dots of a diaeresis are the smallest marks kept: above the
        // letter a quarter of the size of any other part.
        const int aire = b.y + b.height <= corps.y + 1 ? std::max(3, aireMin / 4) : aireMin;
        if (i != principal
            && (estTrait(b) || !dessus || stats.at<int>(i, cv::CC_STAT_AREA) < aire
                || (b & interieur).area() < b.area() / 2))
            continue;
        garde.setTo(255, etiquettes == i);
        tout |= b;
    }
    // Blur joins an accent to its letter at the threshold that best finds
    // the ink; halfway from there to the ink's own darkness they part.
    const double encreMoyenne = cv::mean(lisse, garde)[0];
    cv::Mat stricte = (lisse < (seuil + encreMoyenne) / 2) & garde;
    if (cv::countNonZero(stricte(tout)) * 3 < cv::countNonZero(garde(tout)))
        return {garde(tout).clone(), {}, tout};
    return {stricte(tout).clone(), garde(tout).clone(), tout};
}

std::vector<Choix> LireCases(const cv::Mat& gris, const Treillis& treillis)
{
    // Straightened at a fixed cell size, the narrower side CoteCase and the
    // letters' shape kept: the pixel (X, Y) of the cell of row l and column
    // c shows the lattice point (X / L - 0.5, Y / H - 0.5).
    // Letters much smaller than their cells are cut larger, so that a
    // letter keeps the pixels it is read by; within what a page's warp may
    // cost.
    const double cote = std::max(treillis.colonnes, treillis.lignes) * double(CoteCase);
    const double zoom = treillis.lettre >= LettrePetite ? 1.0
                                                        : std::clamp(0.4 / std::max(treillis.lettre, 0.01), 1.0,
                                                                     std::max(1.0, std::min(4.0, 4800 / cote)));
    const cv::Size taille = TailleCase(treillis, zoom);
    const int L = taille.width, H = taille.height;
    const cv::Matx33d versReseau(1.0 / L, 0, -0.5 - double(MargeCase) / L, 0, 1.0 / H,
                                 -0.5 - double(MargeCase) / H, 0, 0, 1);
    // Small print enlarged: a linear blend blurs strokes a pixel or two
    // wide, and an accent with them; a cubic one keeps their contrast.
    const double pas = PasSurLaPage(treillis).x;
    const int lissage = pas * 1.25 < CoteCase ? cv::INTER_CUBIC : cv::INTER_LINEAR;
    cv::Mat droite;
    cv::warpPerspective(gris, droite, treillis.versPage * versReseau,
                        cv::Size(treillis.colonnes * L + 2 * MargeCase, treillis.lignes * H + 2 * MargeCase),
                        lissage | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    const auto cellule = [&](int ligne, int colonne) {
        return cv::Rect(colonne * L, ligne * H, L + 2 * MargeCase, H + 2 * MargeCase);
    };
    std::vector<EncreLue> encres;
    encres.reserve(size_t(treillis.lignes) * size_t(treillis.colonnes));
    for (int l = 0; l < treillis.lignes; ++l)
        for (int c = 0; c < treillis.colonnes; ++c)
            encres.push_back(EncreCase(droite(cellule(l, c)), MargeCase, zoom, lissage == cv::INTER_LINEAR));
    const std::vector<int> tetes = TetesDesCorps(encres, treillis.lignes, treillis.colonnes);

    const ClassifieurLettres& classifieur = ClassifieurLettres::Commun();
    std::vector<Choix> choix;
    choix.reserve(encres.size());
    for (size_t k = 0; k < encres.size(); ++k) {
        const cv::Mat& encre = encres[k].encre;
        const cv::Rect ici = cellule(int(k) / treillis.colonnes, int(k) % treillis.colonnes);
        Choix lu = encre.empty()
                     ? Choix{}
                     : classifieur.Classer(encre, tetes[k], {droite(ici), encres[k].place.tl(), encres[k].large});
        // The stricter threshold drops the hairlines of a bold serif face
        // (a T's bar, a B's bowls, a U's thin stem, which leaves a J or an I
        // the models can be sure of): for a plain letter, the ink as first
        // found says too, and the surer reading is kept. An accent is the
        // stricter ink's to part.
        if (!encres[k].large.empty() && EstSimple(lu.lettre)) {
            const Choix large =
                classifieur.Classer(encres[k].large, tetes[k], {droite(ici), encres[k].place.tl(), {}});
            if (large.confiance > lu.confiance && EstSimple(large.lettre))
                lu = large;
        }
        choix.push_back(lu);
    }
    // The OCR engine settles a close call between plain letters now and
    // then, at a hundred times a cell's cost: the least sure cells only, so
    // that a large blurred page keeps to its time.
    std::vector<size_t> douteuses;
    for (size_t k = 0; k < choix.size(); ++k)
        if (!encres[k].encre.empty() && choix[k].confiance < ConfianceDouteuse)
            douteuses.push_back(k);
    const size_t retenues = std::min(douteuses.size(), AvisMaximaux);
    std::partial_sort(douteuses.begin(), douteuses.begin() + std::ptrdiff_t(retenues), douteuses.end(),
                      [&](size_t a, size_t b) { return choix[a].confiance < choix[b].confiance; });
    if (retenues > 0) {
        SecondAvis avis;
        for (size_t i = 0; i < retenues; ++i) {
            const size_t k = douteuses[i];
            choix[k] =
                avis.Departager(droite(cellule(int(k) / treillis.colonnes, int(k) % treillis.colonnes)), choix[k]);
        }
    }
    return choix;
}

} // namespace lexivane
