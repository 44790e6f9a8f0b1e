#include "lecture/Orientation.h"

#include "lecture/ClassifieurLettres.h"
#include "lecture/LectureCases.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace lexivane {

namespace {

// Cells enough that the letters alike every way up (H, I, N, O, S, X, Z)
// cannot carry the vote, few enough to cost a fraction of the reading.
constexpr int Echantillon = 30;

} // namespace

int QuartsDeTour(const cv::Mat& gris, const Treillis& treillis)
{
    const int cases = treillis.lignes * treillis.colonnes;
    const int pas = std::max(1, cases / Echantillon);
    // Each cell straightened as the reader cuts them.
    const cv::Size taille = TailleCase(treillis);
    const int L = taille.width, H = taille.height;
    const ClassifieurLettres& classifieur = ClassifieurLettres::Commun();
    std::vector<cv::Mat> cellules;
    // An odd stride walks across the columns rather than down one of them.
    for (int k = pas / 2; k < cases; k += pas | 1) {
        const double c = k % treillis.colonnes, l = k / treillis.colonnes;
        const cv::Matx33d versCase(1.0 / L, 0, c - 0.5 - double(MargeCase) / L, 0, 1.0 / H,
                                   l - 0.5 - double(MargeCase) / H, 0, 0, 1);
        cv::Mat cellule;
        cv::warpPerspective(gris, cellule, treillis.versPage * versCase,
                            cv::Size(L + 2 * MargeCase, H + 2 * MargeCase),
                            cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
        cellules.push_back(cellule);
    }
    const auto confiance = [&](int quarts) {
        double somme = 0;
        int lues = 0;
        for (const cv::Mat& cellule : cellules) {
            // Into a picture of its own: the cell is turned again for the next way up.
            cv::Mat droite;
            if (quarts == 0)
                droite = cellule;
            else
                cv::rotate(cellule, droite,
                           quarts == 1   ? cv::ROTATE_90_COUNTERCLOCKWISE
                           : quarts == 2 ? cv::ROTATE_180
                                         : cv::ROTATE_90_CLOCKWISE);
            const EncreLue encre = EncreCase(droite, MargeCase);
            if (!encre.encre.empty()) {
                somme += double(classifieur.Classer(encre.encre).confiance);
                ++lues;
            }
        }
        return lues == 0 ? 0.0 : somme / lues;
    };
    // Turned only when one way up reads clearly better: a page read poorly
    // every way (blur, a face without a model) stays as it came, and an
    // upright page's letters never read as well turned. A page that reads
    // well as it came cannot be beaten by that much, and is not turned.
    constexpr double Meilleure = 0.6, Avance = 0.25;
    const double droite = confiance(0);
    if (droite + Avance > 1)
        return 0;
    int meilleur = 0;
    double plus = Meilleure;
    for (int quarts = 1; quarts < 4; ++quarts)
        if (const double c = confiance(quarts); c >= std::max(plus, droite + Avance)) {
            meilleur = quarts;
            plus = c;
        }
    return meilleur;
}

} // namespace lexivane
