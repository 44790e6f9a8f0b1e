#include "output/SolutionEnTuiles.h"

#include "platform/dessin/Canevas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

namespace lexivane {

namespace {

const QColor FaceBouton(192, 192, 192);

// The original screen's resolution: point sizes of the picture's letters are
// converted with it, whatever this screen's.
constexpr int PointsParPouceEcran = 96;

constexpr int CoteTuile = 256;
constexpr int MargeTuile = 16;
// 96 tiles of 256 KB: a full-HD view and its neighbours.
constexpr std::size_t TuilesGardees = 96;
// A word wider than its six cells in the last column widens the picture,
// by this many cells at most: a word of megabytes would otherwise make a
// picture millions of pixels wide.
constexpr int CasesEnPlusMax = 50;

} // namespace

void SolutionEnTuiles::Preparer(const Modele& modele, const Metriques& metriques,
                                const std::vector<std::string>& tousMots, bool motsRechercheVide)
{
    parametres_ = ParametresEcran(metriques);
    taille_ = TailleSolution(modele, metriques, tousMots.size(), motsRechercheVide);
    QImage mesure(1, 1, QImage::Format_RGB32);
    {
        QPainter peintre(&mesure);
        Canevas canevas(peintre, SupportPolice::Ecran, PointsParPouceEcran, false);
        const int largeurMax = taille_.width() + CasesEnPlusMax * metriques.TailleCase;
        liste_ = PreparerListeEcran(canevas, parametres_, modele, metriques, tousMots, motsRechercheVide,
                                    largeurMax);
        if (!liste_.DroitesColonnes.empty())
            taille_.setWidth(std::clamp(liste_.DroitesColonnes.back(), taille_.width(), largeurMax));
    }
    // The tiles draw the word list from liste_: the model's own lists, which
    // may hold millions of words, are not kept a second time.
    modele_ = Modele{modele.Lettres, modele.Marques, modele.NbColonnes, modele.NbLignes, modele.NbMots,
                     modele.NbTraites, modele.Emplacements, {}, {}};
    metriques_ = metriques;
    parametres_.ListePreparee = &liste_;
    tuiles_.clear();
}

QImage SolutionEnTuiles::Zone(const QRect& zone, qreal ratio)
{
    // Lines and arcs cut by the edge of a drawing may land one pixel apart
    // from the same ones drawn whole: each part is drawn with a margin, cut
    // only where the whole picture itself ends.
    const QRect dessinee = zone.adjusted(-MargeTuile, -MargeTuile, MargeTuile, MargeTuile)
                               .intersected(QRect(QPoint(0, 0), taille_));
    QImage image((QSizeF(dessinee.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(FaceBouton);
    {
        QPainter peintre(&image);
        peintre.translate(-dessinee.topLeft());
        Canevas canevas(peintre, SupportPolice::Ecran, PointsParPouceEcran, false);
        ParametresDessin parametres = parametres_;
        parametres.Zone = dessinee;
        DessinerSolution(canevas, parametres, modele_, metriques_, {}, false);
    }
    if (dessinee == zone)
        return image;
    const QRect coupe = zone.translated(-dessinee.topLeft());
    QImage partie =
        image.copy(QRectF(QPointF(coupe.topLeft()) * ratio, QSizeF(coupe.size()) * ratio).toAlignedRect());
    partie.setDevicePixelRatio(ratio);
    return partie;
}

const QImage& SolutionEnTuiles::Tuile(const QPoint& coin, qreal ratio)
{
    // The tiles drawn for another screen are of no use on this one.
    if (ratio != ratio_) {
        tuiles_.clear();
        ratio_ = ratio;
    }
    for (auto tuile = tuiles_.begin(); tuile != tuiles_.end(); ++tuile)
        if (tuile->first == coin) {
            tuiles_.splice(tuiles_.begin(), tuiles_, tuile);
            return tuiles_.front().second;
        }
    const QRect zone = QRect(coin, QSize(CoteTuile, CoteTuile)).intersected(QRect(QPoint(0, 0), taille_));
    tuiles_.emplace_front(coin, Zone(zone, ratio));
    if (tuiles_.size() > TuilesGardees)
        tuiles_.pop_back();
    return tuiles_.front().second;
}

void SolutionEnTuiles::Peindre(QPainter& peintre, const QRect& rect)
{
    const QRect visible = rect.intersected(QRect(QPoint(0, 0), taille_));
    if (visible.isEmpty())
        return;
    const qreal ratio = peintre.device() != nullptr ? peintre.device()->devicePixelRatio() : 1.0;
    for (int y = visible.top() / CoteTuile * CoteTuile; y <= visible.bottom(); y += CoteTuile)
        for (int x = visible.left() / CoteTuile * CoteTuile; x <= visible.right(); x += CoteTuile)
            peintre.drawImage(QPoint(x, y), Tuile(QPoint(x, y), ratio));
}

} // namespace lexivane
