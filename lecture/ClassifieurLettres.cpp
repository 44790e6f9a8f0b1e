#include "lecture/ClassifieurLettres.h"

#include "platform/core/Cp1252.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace lexivane {

namespace {

constexpr int CoteCorps = 24;
constexpr int CoteAccent = 12;
// The frame of an accent's shades: 1.4 by 0.5 body heights.
constexpr int LargeurAccent = 28;
constexpr int HauteurAccent = 10;

// The faces of Debian's fonts-dejavu-core, fonts-liberation and
// fonts-urw-base35: the sans, serif, slab, geometric and typewriter shapes
// that most printed puzzles use.
const char* const Faces[] = {
    "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans",    "Liberation Serif", "Liberation Mono",
    "Nimbus Sans", "Nimbus Roman", "Nimbus Mono PS",   "Nimbus Sans Narrow", "URW Gothic",       "URW Bookman",
    "C059",        "P052"};

// The bodies: A to Z, the C with its cedilla and the ligature.
constexpr std::string_view Bases = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC7\x8C";
enum Accent { Aucun, Aigu, Grave, Circonflexe, Trema, NombreAccents };

struct Compose {
    char lettre;
    char base;
    Accent accent;
};
constexpr std::array<Compose, 11> Composes = {{{'\xC9', 'E', Aigu},
                                               {'\xC8', 'E', Grave},
                                               {'\xCA', 'E', Circonflexe},
                                               {'\xCB', 'E', Trema},
                                               {'\xC0', 'A', Grave},
                                               {'\xC2', 'A', Circonflexe},
                                               {'\xCE', 'I', Circonflexe},
                                               {'\xCF', 'I', Trema},
                                               {'\xD4', 'O', Circonflexe},
                                               {'\xDB', 'U', Circonflexe},
                                               {'\xD9', 'U', Grave}}};

struct Dessin {
    cv::Mat encre;   // cut to its bounds
    cv::Rect bornes; // those bounds on the drawing
    cv::Mat sombre;  // the whole drawing's darkness, from 0 (paper) to 1
};

// The ink of one letter drawn in one face at `taille` pixels, softened by a
// Gaussian of `flou` pixels before the threshold; every letter of a face on
// the same baseline.
Dessin Dessiner(char lettre, const char* face, bool gras, int taille = 72, double flou = 0)
{
    QImage image(2 * taille + 16, 2 * taille + 16, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter peintre(&image);
        QFont police{QString::fromLatin1(face)};
        police.setPixelSize(taille);
        police.setBold(gras);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(image.rect(), Qt::AlignCenter, DepuisCp1252(std::string_view(&lettre, 1)));
    }
    const cv::Mat dessin(image.height(), image.width(), CV_8UC1, image.bits(), size_t(image.bytesPerLine()));
    cv::Mat vue = dessin;
    if (flou > 0)
        cv::GaussianBlur(dessin, vue, cv::Size(0, 0), flou);
    cv::Mat encre;
    cv::threshold(vue, encre, 128, 255, cv::THRESH_BINARY_INV);
    const cv::Rect bornes = cv::boundingRect(encre);
    if (bornes.empty())
        return {};
    cv::Mat sombre;
    vue.convertTo(sombre, CV_32F, -1.0 / 255, 1.0);
    return {encre(bornes).clone(), bornes, sombre};
}

cv::Mat Rogner(const cv::Mat& encre)
{
    const cv::Rect bornes = cv::boundingRect(encre);
    return bornes.empty() ? cv::Mat() : encre(bornes).clone();
}

// Features compared by their dot product: mean 0, norm 1, one row.
cv::Mat Normaliser(cv::Mat traits)
{
    traits -= cv::mean(traits)[0];
    const double norme = cv::norm(traits);
    if (norme > 0)
        traits /= norme;
    return traits.reshape(1, 1).clone();
}

// The shades above a body, where its accent stands, in a frame sized by the
// body's height and centred over it: the accent's shape, breadth and place
// over the letter kept, however small or faintly printed. `sombre` is the
// darkness, `corps` the body's bounds in it.
cv::Mat TraitsAccent(const cv::Mat& sombre, const cv::Rect& corps)
{
    const double hauteur = corps.height;
    const double pas = 1.4 * hauteur / LargeurAccent;
    const double gauche = corps.x + corps.width / 2.0 - LargeurAccent * pas / 2;
    const double haut = corps.y - 0.03 * hauteur - HauteurAccent * pas;
    cv::Mat source = sombre;
    if (pas > 1.2)
        cv::GaussianBlur(sombre, source, cv::Size(0, 0), pas / 2);
    cv::Mat cadre;
    cv::warpAffine(source, cadre, cv::Matx23d(pas, 0, gauche, 0, pas, haut),
                   cv::Size(LargeurAccent, HauteurAccent), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_CONSTANT, 0);
    cv::GaussianBlur(cadre, cadre, cv::Size(0, 0), 1.0);
    return Normaliser(cadre);
}

cv::Mat Ecart(const cv::Mat& traits, const cv::Mat& moyenne)
{
    cv::Mat ecart = traits - moyenne;
    const double norme = cv::norm(ecart);
    return norme > 0 ? cv::Mat(ecart / norme) : ecart;
}

// The best likeness of each class (OpenCV's vectorised dot product: the
// body's models are many).
std::vector<double> Scores(const std::vector<cv::Mat>& modeles, const std::vector<int>& classes, int nombre,
                           const cv::Mat& traits)
{
    std::vector<double> meilleurs(size_t(nombre), -1);
    for (size_t k = 0; k < modeles.size(); ++k)
        meilleurs[size_t(classes[k])] = std::max(meilleurs[size_t(classes[k])], modeles[k].dot(traits));
    return meilleurs;
}

// The cell's darkness from 0 (its paper) to 1 (its ink's mean shade).
cv::Mat Sombre(const cv::Mat& gris, const cv::Mat& encre, cv::Point coin)
{
    const cv::Rect place(coin, encre.size());
    const double noir = cv::mean(gris(place), encre)[0];
    // Most of a cell is paper.
    cv::Mat papier;
    cv::sort(gris.clone().reshape(1, 1), papier, cv::SORT_EVERY_ROW | cv::SORT_ASCENDING);
    const double blanc = papier.at<uchar>(0, papier.cols * 3 / 4);
    cv::Mat sombre;
    gris.convertTo(sombre, CV_32F, -1.0 / std::max(1.0, blanc - noir), blanc / std::max(1.0, blanc - noir));
    cv::threshold(sombre, sombre, 1.0, 1.0, cv::THRESH_TRUNC);
    cv::threshold(sombre, sombre, 0.0, 0.0, cv::THRESH_TOZERO);
    return sombre;
}

} // namespace

Parties Decouper(const cv::Mat& encre, int tete)
{
    // Eight-connected: the hairlines of a serif letter at a threshold keep
    // it whole; an accent that blur joins to its letter is parted below.
    cv::Mat etiquettes, stats, centres;
    const int n = cv::connectedComponentsWithStats(encre, etiquettes, stats, centres, 8, CV_32S);
    if (n < 2)
        return {encre.clone(), {}, cv::Rect(0, 0, encre.cols, encre.rows)};
    int principal = 1;
    for (int i = 2; i < n; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) > stats.at<int>(principal, cv::CC_STAT_AREA))
            principal = i;
    int haut = stats.at<int>(principal, cv::CC_STAT_TOP);
    // Joined by more than a corner, the accent still hangs on the letter by
    // a row or two of a pixel or two, in the top third.
    const int hauteur = stats.at<int>(principal, cv::CC_STAT_HEIGHT);
    const cv::Mat corpsSeul = etiquettes == principal;
    // The letter's own top widens row by row (the apex of an A); under an
    // accent it starts at once, at least three times as wide as the link.
    for (int y = haut + 1; y < haut + hauteur / 3; ++y) {
        const int lien = cv::countNonZero(corpsSeul.row(y));
        const int dessous = cv::countNonZero(corpsSeul.row(y + 1));
        if (lien <= std::max(2, stats.at<int>(principal, cv::CC_STAT_WIDTH) / 12)
            && dessous >= std::max(4, 3 * lien)) {
            haut = y + 1;
            break;
        }
    }
    // Held by a thick link (a bold face, blur), the accent is what stands
    // above the body's known top: parted at the narrowest row within a row
    // of it. Farther, the narrowest row is the accent's own.
    const int jeu = std::max(2, (encre.rows - tete) / 10);
    if (tete > jeu && haut <= tete - jeu) {
        int coupe = tete;
        int plusEtroite = encre.cols + 1;
        for (int y = std::max(haut + 1, tete - 1); y <= std::min(encre.rows - 1, tete + 1); ++y) {
            const int largeur = cv::countNonZero(corpsSeul.row(y));
            if (largeur < plusEtroite) {
                plusEtroite = largeur;
                coupe = y;
            }
        }
        haut = coupe;
    }
    cv::Mat corps = cv::Mat::zeros(encre.size(), CV_8U), accent = cv::Mat::zeros(encre.size(), CV_8U);
    for (int i = 1; i < n; ++i) {
        const double milieu = stats.at<int>(i, cv::CC_STAT_TOP) + stats.at<int>(i, cv::CC_STAT_HEIGHT) / 2.0;
        if (i == principal) {
            corps.rowRange(haut, encre.rows).setTo(255, corpsSeul.rowRange(haut, encre.rows));
            accent.rowRange(0, haut).setTo(255, corpsSeul.rowRange(0, haut));
        } else
            (milieu < haut ? accent : corps).setTo(255, etiquettes == i);
    }
    return {Rogner(corps), Rogner(accent), cv::boundingRect(corps)};
}

cv::Mat Traits(const cv::Mat& encre, int cote, Centrage centrage)
{
    const double echelle = (cote - 4.0) / std::max(encre.cols, encre.rows);
    const int l = std::max(1, int(std::lround(encre.cols * echelle)));
    const int h = std::max(1, int(std::lround(encre.rows * echelle)));
    cv::Mat reduit;
    cv::resize(encre, reduit, cv::Size(l, h), 0, 0, cv::INTER_AREA);
    reduit.convertTo(reduit, CV_32F, 1.0 / 255);
    cv::Point2d decalage((cote - l) / 2, (cote - h) / 2);
    if (centrage == Centrage::Masse) {
        const cv::Moments moments = cv::moments(reduit);
        if (moments.m00 > 0)
            decalage = {cote / 2.0 - moments.m10 / moments.m00 - 0.5,
                        cote / 2.0 - moments.m01 / moments.m00 - 0.5};
    }
    cv::Mat carre;
    cv::warpAffine(reduit, carre, cv::Matx23d(1, 0, decalage.x, 0, 1, decalage.y), cv::Size(cote, cote),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
    cv::GaussianBlur(carre, carre, cv::Size(5, 5), 1.0);
    return Normaliser(carre);
}

ClassifieurLettres::ClassifieurLettres()
{
    // Each body drawn large and sharp, and at the size of a letter in a cell
    // softened as a scan or a photograph softens it: there its hairlines thin
    // or vanish at the threshold, a Q's short tail shrinks into the bowl.
    struct Rendu {
        int taille;
        double flou;
    };
    constexpr Rendu Rendus[] = {{72, 0}, {34, 1.0}};
    for (const char* face : Faces)
        for (const bool gras : {false, true}) {
            for (const Rendu& rendu : Rendus)
                for (int classe = 0; classe < int(Bases.size()); ++classe) {
                    const Dessin dessin = Dessiner(Bases[size_t(classe)], face, gras, rendu.taille, rendu.flou);
                    if (!dessin.encre.empty())
                        corps_.push_back(
                            {classe, Traits(Decouper(dessin.encre).corps, CoteCorps, Centrage::Masse)});
                }
            for (const Compose& compose : Composes) {
                const Dessin base = Dessiner(compose.base, face, gras);
                const Dessin dessin = Dessiner(compose.lettre, face, gras);
                if (base.encre.empty() || dessin.encre.empty())
                    continue;
                const Parties parties = Decouper(dessin.encre, base.bornes.y - dessin.bornes.y);
                if (!parties.accent.empty())
                    accents_.push_back(
                        {int(compose.accent), Traits(parties.accent, CoteAccent, Centrage::Bornes)});
                // Same advance and baseline: the plain letter's bounds are the body's.
                teintesAccents_.push_back({int(compose.accent), TraitsAccent(dessin.sombre, base.bornes)});
            }
        }
    // Every accent is a blob over its letter: what tells them apart is how
    // each differs from the common one.
    moyenneAccents_ = cv::Mat::zeros(1, LargeurAccent * HauteurAccent, CV_32F);
    for (const Modele& modele : teintesAccents_)
        moyenneAccents_ += modele.traits / double(teintesAccents_.size());
    for (Modele& modele : teintesAccents_)
        modele.traits = Ecart(modele.traits, moyenneAccents_);
}

const ClassifieurLettres& ClassifieurLettres::Commun()
{
    static const ClassifieurLettres classifieur;
    return classifieur;
}

Choix ClassifieurLettres::Classer(const cv::Mat& encre, int tete, const Teintes& teintes) const
{
    const auto scores = [](const std::vector<Modele>& modeles, int nombre, const cv::Mat& traits) {
        std::vector<cv::Mat> m;
        std::vector<int> c;
        for (const Modele& modele : modeles) {
            m.push_back(modele.traits);
            c.push_back(modele.classe);
        }
        return Scores(m, c, nombre, traits);
    };
    Parties parties = Decouper(encre, tete);
    // The stricter ink can break the hairline top off a bold serif letter,
    // which then stands over it like an accent; in the looser ink it holds.
    if (!parties.accent.empty() && !teintes.large.empty())
        if (Parties souples = Decouper(teintes.large, tete); souples.accent.empty())
            parties = std::move(souples);
    const std::vector<double> corps =
        scores(corps_, int(Bases.size()), Traits(parties.corps, CoteCorps, Centrage::Masse));
    const cv::Mat sombre = teintes.gris.empty() ? cv::Mat() : Sombre(teintes.gris, encre, teintes.coin);
    const cv::Rect placeCorps = parties.placeCorps + teintes.coin;
    const auto accentGris = [&] {
        return scores(teintesAccents_, NombreAccents, Ecart(TraitsAccent(sombre, placeCorps), moyenneAccents_));
    };
    // Out of focus, an accent found by the threshold that finds the ink can
    // be too faint for the one that parts the strokes: it stands apart over
    // the body in the looser ink, and the shades hold its shape. (A thin top
    // that only the stricter ink drops is no accent: it holds to the body.)
    const bool accentPale = parties.accent.empty() && !sombre.empty()
                         && parties.placeCorps.y >= std::max(2, parties.placeCorps.height / 8)
                         && (teintes.large.empty() || !Decouper(teintes.large, tete).accent.empty());
    const bool avecAccent = !parties.accent.empty() || accentPale;
    std::vector<double> accent(NombreAccents, -1);
    if (!avecAccent)
        accent[Aucun] = 1;
    else if (accentPale)
        accent = accentGris();
    else {
        accent = scores(accents_, NombreAccents, Traits(parties.accent, CoteAccent, Centrage::Bornes));
        // The ink keeps a faint accent's bulk, the shades its slant: each
        // says half.
        if (!sombre.empty()) {
            const std::vector<double> gris = accentGris();
            for (size_t a = 0; a < accent.size(); ++a)
                accent[a] = (accent[a] + gris[a]) / 2;
        }
    }

    // Every readable letter scored: its body's likeness, with its accent's
    // when it has one; an accent seen where the letter has none, or missing
    // where it should be, costs.
    constexpr double Absent = 0.35;
    std::vector<std::pair<double, char>> lettres;
    for (size_t b = 0; b < Bases.size(); ++b)
        lettres.emplace_back(corps[b] - (avecAccent ? Absent : 0), Bases[b]);
    for (const Compose& compose : Composes) {
        const double s = corps[Bases.find(compose.base)];
        lettres.emplace_back(avecAccent ? (s + accent[compose.accent]) / 2 : s - Absent, compose.lettre);
    }
    std::partial_sort(lettres.begin(), lettres.begin() + 2, lettres.end(), std::greater<>());
    const double premier = lettres[0].first, second = lettres[1].first;
    // Sure when the letter is both like its model and unlike any other.
    const double ecart = std::clamp((premier - second) / 0.12, 0.0, 1.0);
    const double ressemblance = std::clamp((premier - 0.5) / 0.3, 0.0, 1.0);
    return {lettres[0].second, lettres[1].second, float(ecart * ressemblance)};
}

} // namespace lexivane
