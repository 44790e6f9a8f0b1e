#pragma once
// Finding the grid on a page: the letters of a word-search grid are blobs of
// ink of one height standing at one spacing across and one down, which neither a
// title nor a word list does. The largest set of such blobs linked to their
// neighbours is the grid. Each letter's row and column is counted through
// its neighbours, so no corner letter is needed, and the fit to them all
// straightens the grid: one with ruled cells, with a frame only or with none
// is found alike, and letters far smaller than their cells as well.
#include <opencv2/core.hpp>

#include <optional>

namespace lexivane {

struct Treillis {
    int lignes = 0;
    int colonnes = 0;
    // From the lattice (x = column, y = row, the centre of the top-left
    // cell at (0, 0)) to the pixels of the page given.
    cv::Matx33d versPage;
    // How many times farther apart the rows are than the columns on the
    // page: 1 for square cells, more for lines of spaced capitals. The
    // letters themselves keep their shape.
    double rapport = 1;
    // The letters' height over the columns' spacing, at the grid's centre.
    double lettre = 0.5;
};

// A point through a homography.
inline cv::Point2d Appliquer(const cv::Matx33d& h, cv::Point2d p)
{
    const cv::Vec3d v = h * cv::Vec3d(p.x, p.y, 1);
    return {v[0] / v[2], v[1] / v[2]};
}

// How far apart the columns (x) and the rows (y) stand on the page, in its
// pixels, at the grid's centre.
inline cv::Point2d PasSurLaPage(const Treillis& treillis)
{
    const cv::Point2d milieu((treillis.colonnes - 1) / 2.0, (treillis.lignes - 1) / 2.0);
    const cv::Point2d ici = Appliquer(treillis.versPage, milieu);
    return {cv::norm(Appliquer(treillis.versPage, milieu + cv::Point2d(1, 0)) - ici),
            cv::norm(Appliquer(treillis.versPage, milieu + cv::Point2d(0, 1)) - ici)};
}

// The grid of letters of a page in shades of grey; nothing when there is none.
std::optional<Treillis> TrouverTreillis(const cv::Mat& gris);

} // namespace lexivane
