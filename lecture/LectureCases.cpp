#include "lecture/LectureCases.h"

#include "lecture/SecondAvis.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <memory>

namespace lexivane {

namespace {

int Mediane(std::vector<int> valeurs)
{
    if (valeurs.empty())
        return 0;
    std::nth_element(valeurs.begin(), valeurs.begin() + std::ptrdiff_t(valeurs.size() / 2), valeurs.end());
    return valeurs[valeurs.size() / 2];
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
    for (int l = 0; l < lignes; ++l)
        for (int c = 0; c < colonnes; ++c) {
            std::vector<int> bas;
            for (int v = std::max(0, c - Voisins); v <= std::min(colonnes - 1, c + Voisins); ++v)
                if (const EncreLue& e = encres[size_t(l * colonnes + v)]; !e.encre.empty())
                    bas.push_back(e.place.y + e.place.height);
            const EncreLue& e = encres[size_t(l * colonnes + c)];
            if (!e.encre.empty())
                tetes[size_t(l * colonnes + c)] = Mediane(bas) - hauteur - e.place.y;
        }
    return tetes;
}

constexpr int CoteCase = 48;
constexpr int MargeCase = CoteCase / 6;
// Below this the OCR engine is asked too.
constexpr float ConfianceDouteuse = 0.35f;

} // namespace

EncreLue EncreCase(const cv::Mat& cellule, int marge)
{
    double sombre = 0, clair = 0;
    cv::minMaxLoc(cellule, &sombre, &clair);
    if (clair - sombre < 40)
        return {};
    cv::Mat lisse, binaire;
    cv::GaussianBlur(cellule, lisse, cv::Size(3, 3), 0);
    const double seuil = cv::threshold(lisse, binaire, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);

    cv::Mat etiquettes, stats, centres;
    const int n = cv::connectedComponentsWithStats(binaire, etiquettes, stats, centres, 8, CV_32S);
    const int l = cellule.cols, h = cellule.rows;
    const cv::Rect interieur(marge, marge, l - 2 * marge, h - 2 * marge);
    const int aireMin = std::max(4, interieur.area() / 250);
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
            || std::abs(centre.x - l / 2) > interieur.width * 0.3 || std::abs(centre.y - h / 2) > interieur.height * 0.3)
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
    const int L = int(std::lround(CoteCase * std::max(1.0, 1 / treillis.rapport)));
    const int H = int(std::lround(CoteCase * std::max(1.0, treillis.rapport)));
    const cv::Matx33d versReseau(1.0 / L, 0, -0.5 - double(MargeCase) / L, 0, 1.0 / H, -0.5 - double(MargeCase) / H, 0,
                                 0, 1);
    cv::Mat droite;
    cv::warpPerspective(gris, droite, treillis.versPage * versReseau,
                        cv::Size(treillis.colonnes * L + 2 * MargeCase, treillis.lignes * H + 2 * MargeCase),
                        cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    const auto cellule = [&](int ligne, int colonne) {
        return cv::Rect(colonne * L, ligne * H, L + 2 * MargeCase, H + 2 * MargeCase);
    };
    std::vector<EncreLue> encres;
    encres.reserve(size_t(treillis.lignes) * size_t(treillis.colonnes));
    for (int l = 0; l < treillis.lignes; ++l)
        for (int c = 0; c < treillis.colonnes; ++c)
            encres.push_back(EncreCase(droite(cellule(l, c)), MargeCase));
    const std::vector<int> tetes = TetesDesCorps(encres, treillis.lignes, treillis.colonnes);

    const ClassifieurLettres& classifieur = ClassifieurLettres::Commun();
    std::unique_ptr<SecondAvis> avis;
    std::vector<Choix> choix;
    choix.reserve(encres.size());
    for (size_t k = 0; k < encres.size(); ++k) {
        const cv::Mat& encre = encres[k].encre;
        const cv::Rect ici = cellule(int(k) / treillis.colonnes, int(k) % treillis.colonnes);
        Choix lu = encre.empty() ? Choix{}
                                 : classifieur.Classer(encre, tetes[k], {droite(ici), encres[k].place.tl(), encres[k].large});
        // The stricter threshold drops the hairlines of a bold serif face
        // (a T's bar, a B's bowls, a U's thin stem, which leaves a J or an I
        // the models can be sure of): for a plain letter, the ink as first
        // found says too, and the surer reading is kept. An accent is the
        // stricter ink's to part.
        const auto simple = [](char c) { return c >= 'A' && c <= 'Z'; };
        if (!encres[k].large.empty() && simple(lu.lettre)) {
            const Choix large = classifieur.Classer(encres[k].large, tetes[k], {droite(ici), encres[k].place.tl(), {}});
            if (large.confiance > lu.confiance && simple(large.lettre))
                lu = large;
        }
        if (!encre.empty() && lu.confiance < ConfianceDouteuse) {
            if (!avis)
                avis = std::make_unique<SecondAvis>();
            lu = avis->Departager(droite(ici), lu);
        }
        choix.push_back(lu);
    }
    return choix;
}

} // namespace lexivane
