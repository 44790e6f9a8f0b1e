#pragma once
// The OCR engine's word on a cell the letter models leave in doubt: it
// tells apart what a small square of features blurs (O and Q, E and L, I
// and T), while the models read accents it drops; so it only decides
// between the models' two best letters, when both are plain.
#include "lecture/ClassifieurLettres.h"

#include <opencv2/core.hpp>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

namespace lexivane {

class SecondAvis final {
public:
    SecondAvis();
    ~SecondAvis();
    SecondAvis(const SecondAvis&) = delete;
    SecondAvis& operator=(const SecondAvis&) = delete;

    // `cellule`: the cell in shades of grey. The choice comes back with its
    // two letters swapped when the engine reads the second one, surely.
    Choix Departager(const cv::Mat& cellule, Choix choix);

private:
    std::unique_ptr<tesseract::TessBaseAPI> moteur_;
    bool pret_ = false;
};

} // namespace lexivane
