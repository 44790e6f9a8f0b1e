#pragma once
// Reading the word list printed beside or below the grid. The page is
// straightened with the grid (a photograph's list leans as its grid does),
// the grid itself blanked out, and the rest given to the OCR engine; a word
// is a run of capitals. Which of them are the list's is for the grid to say
// (AccordListeGrille): a title in capitals is read too. Of the blocks of
// print apart from the grid, the list is the one whose words the grid holds.
#include "lecture/AccordListeGrille.h"
#include "lecture/Treillis.h"

#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace lexivane {

// `grille` as its cells were read tells the list from other print.
std::vector<MotLu> LireListeMots(const cv::Mat& gris, const Treillis& treillis, const GrilleLue& grille);

} // namespace lexivane
