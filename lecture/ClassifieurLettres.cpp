#include "lecture/ClassifieurLettres.h"

#include "platform/core/Cp1252.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace lexivane {

namespace {

constexpr int CoteTraits = 24;
constexpr int CoteDessin = 20;

const char* const Faces[] = {"DejaVu Sans",    "DejaVu Serif",   "DejaVu Sans Mono", "Liberation Sans",
                             "Liberation Serif", "Liberation Mono", "Nimbus Sans",    "Nimbus Roman",
                             "Nimbus Mono PS", "Nimbus Sans Narrow"};

// The ink of one letter drawn large in one face, cut to its bounds.
cv::Mat Dessiner(char lettre, const char* face, bool gras)
{
    QImage image(128, 128, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        QFont police{QString::fromLatin1(face)};
        police.setPixelSize(72);
        police.setBold(gras);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(image.rect(), Qt::AlignCenter, DepuisCp1252(std::string_view(&lettre, 1)));
    }
    const cv::Mat vue(image.height(), image.width(), CV_8UC1, image.bits(), size_t(image.bytesPerLine()));
    cv::Mat encre;
    cv::threshold(vue, encre, 128, 255, cv::THRESH_BINARY_INV);
    const cv::Rect bornes = cv::boundingRect(encre);
    return bornes.empty() ? cv::Mat() : encre(bornes).clone();
}

} // namespace

cv::Mat Traits(const cv::Mat& encre)
{
    const double echelle = double(CoteDessin) / std::max(encre.cols, encre.rows);
    const int l = std::max(1, int(std::lround(encre.cols * echelle)));
    const int h = std::max(1, int(std::lround(encre.rows * echelle)));
    cv::Mat reduit;
    cv::resize(encre, reduit, cv::Size(l, h), 0, 0, cv::INTER_AREA);
    cv::Mat carre = cv::Mat::zeros(CoteTraits, CoteTraits, CV_32F);
    reduit.convertTo(carre(cv::Rect((CoteTraits - l) / 2, (CoteTraits - h) / 2, l, h)), CV_32F, 1.0 / 255);
    cv::GaussianBlur(carre, carre, cv::Size(5, 5), 1.0);
    carre -= cv::mean(carre)[0];
    const double norme = cv::norm(carre);
    if (norme > 0)
        carre /= norme;
    return carre.reshape(1, 1).clone();
}

ClassifieurLettres::ClassifieurLettres()
{
    for (int classe = 0; classe < int(LettresLisibles.size()); ++classe)
        for (const char* face : Faces)
            for (const bool gras : {false, true}) {
                const cv::Mat encre = Dessiner(LettresLisibles[classe], face, gras);
                if (!encre.empty())
                    modeles_.push_back({classe, Traits(encre)});
            }
}

const ClassifieurLettres& ClassifieurLettres::Commun()
{
    static const ClassifieurLettres classifieur;
    return classifieur;
}

Choix ClassifieurLettres::Classer(const cv::Mat& encre) const
{
    const cv::Mat traits = Traits(encre);
    std::vector<double> meilleurs(LettresLisibles.size(), -1);
    const float* t = traits.ptr<float>();
    for (const Modele& modele : modeles_) {
        const float* m = modele.traits.ptr<float>();
        float produit = 0;
        for (int k = 0; k < traits.cols; ++k)
            produit += t[k] * m[k];
        meilleurs[modele.classe] = std::max(meilleurs[modele.classe], double(produit));
    }
    std::vector<int> ordre(meilleurs.size());
    for (int k = 0; k < int(ordre.size()); ++k)
        ordre[k] = k;
    std::partial_sort(ordre.begin(), ordre.begin() + 2, ordre.end(),
                      [&](int a, int b) { return meilleurs[a] > meilleurs[b]; });
    const double premier = meilleurs[ordre[0]], second = meilleurs[ordre[1]];
    // Sure when the letter is both like its model and unlike any other.
    const double ecart = std::clamp((premier - second) / 0.12, 0.0, 1.0);
    const double ressemblance = std::clamp((premier - 0.5) / 0.3, 0.0, 1.0);
    return {LettresLisibles[ordre[0]], LettresLisibles[ordre[1]], float(ecart * ressemblance)};
}

} // namespace lexivane
