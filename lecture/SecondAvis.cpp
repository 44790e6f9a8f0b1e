#include "lecture/SecondAvis.h"

#include "platform/core/Cp1252.h"

#include <opencv2/imgproc.hpp>
#include <tesseract/baseapi.h>

#include <omp.h>

namespace lexivane {

namespace {

// Sure enough to overrule the letter models.
constexpr int ConfianceMinimale = 80;

} // namespace

SecondAvis::SecondAvis() : moteur_(std::make_unique<tesseract::TessBaseAPI>())
{
    omp_set_dynamic(1);
    if (moteur_->Init(nullptr, "fra", tesseract::OEM_LSTM_ONLY) != 0)
        return;
    moteur_->SetVariable("debug_file", "/dev/null");
    moteur_->SetVariable("tessedit_char_whitelist", Cp1252VersUtf8(LettresLisibles).c_str());
    moteur_->SetPageSegMode(tesseract::PSM_SINGLE_CHAR);
    pret_ = true;
}

SecondAvis::~SecondAvis() = default;

Choix SecondAvis::Departager(const cv::Mat& cellule, Choix choix)
{
    // Its accents are the models' to read: it decides between plain letters.
    if (!pret_ || !EstSimple(choix.lettre) || !EstSimple(choix.suivante))
        return choix;
    // Larger and with paper around it, as the engine likes a character.
    cv::Mat grande;
    cv::resize(cellule, grande, cv::Size(), 2, 2, cv::INTER_CUBIC);
    cv::copyMakeBorder(grande, grande, 16, 16, 16, 16, cv::BORDER_REPLICATE);
    moteur_->SetImage(grande.data, grande.cols, grande.rows, 1, int(grande.step));
    moteur_->SetSourceResolution(300);
    const std::unique_ptr<char[]> texte(moteur_->GetUTF8Text());
    if (!texte || moteur_->MeanTextConf() < ConfianceMinimale)
        return choix;
    const std::string lu = Utf8VersCp1252(texte.get());
    if (!lu.empty() && lu[0] == choix.suivante) {
        std::swap(choix.lettre, choix.suivante);
        choix.confiance = 0;
    }
    return choix;
}

} // namespace lexivane
