#pragma once
// Reading the word list printed beside or below the grid. The page is
// straightened with the grid (a photograph's list leans as its grid does),
// the grid itself blanked out, and the rest given to the OCR engine; a word
// is a run of capitals, and only the words that the grid read holds, or that
// one misread letter keeps from it, are kept: a title in capitals is dropped.
#include "lecture/Treillis.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace lexivane {

std::vector<std::string> LireListeMots(const cv::Mat& gris, const Treillis& treillis,
                                       const std::vector<std::string>& rangees);

// Whether the word reads along a row, column or diagonal of the grid, either way.
bool DansLaGrille(const std::vector<std::string>& rangees, const std::string& mot);

} // namespace lexivane
