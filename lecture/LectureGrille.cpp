/*
 * Turns a page picture into a grid of letters, a word list and the grid's corners, or into an
 * error text for the user. The lattice of letters and the way up are worked out on a reduced copy;
 * the cells and the list are then read from the full-size grey picture, which needs the lattice's
 * mapping scaled up first. The path overloads load the picture and pass it to the in-memory one.
 * VersImage and CasesDouteuses work afterwards on the finished grid alone.
 */
#include "lecture/LectureGrille.h"

#include "lecture/AccordListeGrille.h"
#include "lecture/ChargementImage.h"
#include "lecture/LectureCases.h"
#include "lecture/ListeMotsLue.h"
#include "lecture/Orientation.h"
#include "lecture/Treillis.h"

#include <QFile>
#include <QPolygonF>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <exception>

namespace lexivane {

namespace {

// The grid is looked for on the page brought to this size at most: enough
// for the letters of a 50 by 50 grid across an A4 page, and fast.
constexpr int CoteRecherche = 2000;
// Holds for columns as well as rows. The lattice search accepts larger grids, so the limit is
// checked once it returns.
constexpr int LignesMaximales = 50;

QString AucuneGrille(const QString& nom)
{
    return QStringLiteral("Aucune grille de lettres n'a été trouvée dans l'image « %1 ».").arg(nom);
}

QPointF VersPage(const cv::Matx33d& h, double x, double y)
{
    const cv::Point2d p = Appliquer(h, {x, y});
    return {p.x, p.y};
}

ResultatLecture Lire(const QImage& image, const QString& nom)
{
    // A page's image processing is a fraction of its time: one thread,
    // so that reading never crowds a busy machine.
    cv::setNumThreads(1);
    ResultatLecture resultat;
    resultat.image = image;
    if (!ImageAcceptable(image, nom, resultat.erreur))
        return resultat;
    QImage grise;
    cv::Mat vue, reduite;
    double echelle = 1;
    std::optional<Treillis> treillis;
    // Two passes at most: the second never asks for a turn, so it ends the loop. On leaving, the
    // grey view, the scale and the lattice all belong to the picture kept in the result.
    for (bool tournee = false;; tournee = true) {
        grise = resultat.image.convertToFormat(QImage::Format_Grayscale8);
        // The matrix borrows the pixels of `grise` without copying, so `grise` must live and stay
        // unchanged as long as `vue` is used. Qt pads its rows to 4 bytes, hence the explicit
        // stride: 1001 pixels take 1004 bytes.
        vue = cv::Mat(grise.height(), grise.width(), CV_8UC1, const_cast<uchar*>(grise.constBits()),
                      size_t(grise.bytesPerLine()));
        // A 4000 by 3000 picture gives 0.5 and is searched at 2000 by 1500; a smaller one is never
        // enlarged.
        echelle = std::min(1.0, double(CoteRecherche) / std::max(vue.cols, vue.rows));
        reduite = vue;
        if (echelle < 1)
            cv::resize(vue, reduite, cv::Size(), echelle, echelle, cv::INTER_AREA);
        treillis = TrouverTreillis(reduite);
        // A page lying sideways or upside down is turned upright once, and
        // read as such: its cells, its list and the picture shown.
        const int quarts = treillis && !tournee ? QuartsDeTour(reduite, *treillis) : 0;
        if (quarts == 0)
            break;
        // Qt's positive angles turn clockwise on a picture, so the minus sign undoes the clockwise
        // turns counted.
        resultat.image = resultat.image.transformed(QTransform().rotate(-90.0 * quarts));
    }
    if (!treillis) {
        resultat.erreur = AucuneGrille(nom);
        return resultat;
    }
    if (treillis->lignes > LignesMaximales || treillis->colonnes > LignesMaximales) {
        resultat.erreur =
            QStringLiteral("La grille de l'image « %1 » a %2 lignes et %3 colonnes : une grille en a "
                           "au plus %4.")
                .arg(nom)
                .arg(treillis->lignes)
                .arg(treillis->colonnes)
                .arg(LignesMaximales);
        return resultat;
    }
    // From here the mapping gives full-size pixels: at scale 0.5, a point found at (300, 200)
    // becomes (600, 400). Both readers below take the full-size view and rely on this.
    treillis->versPage = cv::Matx33d(1 / echelle, 0, 0, 0, 1 / echelle, 0, 0, 0, 1) * treillis->versPage;

    GrilleLue grille;
    grille.lignes = treillis->lignes;
    grille.colonnes = treillis->colonnes;
    const std::vector<Choix> choix = LireCases(vue, *treillis);
    grille.rangees.assign(size_t(grille.lignes), std::string(size_t(grille.colonnes), '?'));
    for (size_t k = 0; k < choix.size(); ++k) {
        grille.cases.push_back({choix[k].lettre, choix[k].suivante, choix[k].confiance});
        // With 12 columns, k = 30 falls in row 2, column 6.
        grille.rangees[k / size_t(grille.colonnes)][k % size_t(grille.colonnes)] = choix[k].lettre;
    }
    // The list mends the cells it is a better witness of than the models,
    // before anyone sees the grid.
    grille.mots = AccorderListeEtGrille(LireListeMots(vue, *treillis, grille), grille);
    // Letter centres stand at whole coordinates, so the outer edges lie half a cell beyond them:
    // 10 columns run from -0.5 to 9.5.
    const double d = -0.5, fc = grille.colonnes - 0.5, fl = grille.lignes - 0.5;
    grille.coins = {VersPage(treillis->versPage, d, d), VersPage(treillis->versPage, fc, d),
                    VersPage(treillis->versPage, fc, fl), VersPage(treillis->versPage, d, fl)};
    resultat.grille = std::move(grille);
    return resultat;
}

} // namespace

ResultatLecture LireImageGrille(const QImage& image, const QString& nom)
{
    // OpenCV's exceptions derive from std::exception and end here as an error text, with the
    // picture as it was given, not turned.
    try {
        return Lire(image, nom);
    } catch (const std::exception& e) {
        ResultatLecture resultat;
        resultat.image = image;
        resultat.erreur =
            QStringLiteral("L'image « %1 » n'a pu être lue : %2").arg(nom, QString::fromLocal8Bit(e.what()));
        return resultat;
    }
}

ResultatLecture LireImageGrille(const std::filesystem::path& chemin)
{
    QString erreur;
    const std::optional<QImage> image = ChargerImage(chemin, erreur);
    if (!image) {
        ResultatLecture resultat;
        resultat.erreur = erreur;
        return resultat;
    }
    return LireImageGrille(*image, QFile::decodeName(QByteArray::fromStdString(chemin.filename().string())));
}

ResultatLecture LireImageGrille(const QString& chemin)
{
    return LireImageGrille(std::filesystem::path(QFile::encodeName(chemin).toStdString()));
}

QTransform VersImage(const GrilleLue& grille)
{
    QTransform transformation;
    // Counted from cell edges, not letter centres, so a cell's centre is at (c + 0.5, l + 0.5).
    // The points must follow the order of `coins`.
    const QPolygonF reseau{QPointF(0, 0), QPointF(grille.colonnes, 0), QPointF(grille.colonnes, grille.lignes),
                           QPointF(0, grille.lignes)};
    const QPolygonF image{grille.coins[0], grille.coins[1], grille.coins[2], grille.coins[3]};
    QTransform::quadToQuad(reseau, image, transformation);
    return transformation;
}

std::vector<CaseDouteuse> CasesDouteuses(const GrilleLue& grille, float seuil)
{
    std::vector<CaseDouteuse> douteuses;
    for (size_t k = 0; k < grille.cases.size(); ++k)
        if (grille.cases[k].confiance < seuil)
            douteuses.push_back({int(k) / grille.colonnes, int(k) % grille.colonnes, grille.cases[k]});
    std::stable_sort(douteuses.begin(), douteuses.end(), [](const CaseDouteuse& a, const CaseDouteuse& b) {
        return a.lecture.confiance < b.lecture.confiance;
    });
    return douteuses;
}

} // namespace lexivane
