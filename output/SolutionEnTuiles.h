#pragma once
// The solution picture of the window, drawn on demand by tiles of 256 by 256
// pixels from a copy of the model taken when the search ended: the window
// shows the same pixels as a picture drawn whole, while the memory it keeps
// stays bounded (the last tiles shown, at most 24 MB, four times that at a
// scaled screen's ratio of 2) however long the word list, and therefore the
// picture, is. On a scaled screen the tiles are drawn at its own pixels.
#include "engine/Modele.h"
#include "output/DessinSolution.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <list>
#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace lexivane {

class SolutionEnTuiles {
public:
    // Takes the picture of this model and these metrics (what Dessiner
    // draws): copies what the tiles will need and forgets the tiles of the
    // previous picture.
    void Preparer(const Modele& modele, const Metriques& metriques, const std::vector<std::string>& tousMots,
                  bool motsRechercheVide);

    // Empty before the first picture.
    QSize Taille() const { return taille_; }

    // That part of the picture, drawn now, at `ratio` pixels a unit (a
    // scaled screen's pixel ratio; exports keep one pixel a unit).
    QImage Zone(const QRect& zone, qreal ratio = 1.0);

    // Paints the part of the picture within `rect` (picture coordinates)
    // at the same place on `peintre`, from the tiles kept or drawn at the
    // pixel ratio of its device.
    void Peindre(QPainter& peintre, const QRect& rect);

private:
    const QImage& Tuile(const QPoint& coin, qreal ratio);

    QSize taille_;
    Modele modele_;
    Metriques metriques_;
    ParametresDessin parametres_;
    ListeEcranPreparee liste_;
    // The pixel ratio of the tiles kept, the most recently used first.
    qreal ratio_ = 1.0;
    std::list<std::pair<QPoint, QImage>> tuiles_;
};

} // namespace lexivane
