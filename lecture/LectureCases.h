#pragma once
// Cutting the straightened grid into cells and reading each one.
#include "lecture/ClassifieurLettres.h"
#include "lecture/Treillis.h"

#include <opencv2/core.hpp>

#include <vector>

namespace lexivane {

// A cell is straightened at CoteCase pixels, its narrower side, with a
// margin of MargeCase around it.
inline constexpr int CoteCase = 48;
inline constexpr int MargeCase = CoteCase / 6;

// The size a cell of `treillis` is straightened at, margins aside: the
// letters keep their shape where rows and columns stand apart unequally,
// and small letters are cut `agrandissement` times larger.
cv::Size TailleCase(const Treillis& treillis, double agrandissement = 1);

// The cells of `treillis` on the page `gris`, row-major. A cell without ink
// reads "?" with confidence 0.
std::vector<Choix> LireCases(const cv::Mat& gris, const Treillis& treillis);

struct EncreLue {
    cv::Mat encre; // cut to its bounds; empty when the cell holds no letter
    // The same at the looser threshold that finds the ink, over the same
    // bounds, where it differs: a bold serif face's hairlines whole.
    cv::Mat large;
    cv::Rect place; // those bounds in the cell's pixels
};

// The ink of one cell: `cellule` is the cell in shades of grey with a margin
// of `marge` pixels around it, cut `agrandissement` times larger than usual
// for small letters. The rules of a ruled grid and specks are left out, an
// accent or a cedilla kept. `lisser` softens the cell before the threshold,
// against a scan's grain; a cell enlarged from small print is soft already,
// and softened again its accent melts into the letter.
EncreLue EncreCase(const cv::Mat& cellule, int marge, double agrandissement = 1, bool lisser = true);

} // namespace lexivane
