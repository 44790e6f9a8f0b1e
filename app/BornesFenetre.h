#pragma once
// Stored window bounds brought within the screen before they are applied: a
// settings file edited by hand, or written on a larger screen, must neither
// make a window of the size of a wall nor put it out of sight for good (it
// would be saved back as it is).
#include <QRect>
#include <QSize>

namespace lexivane {

// No larger than `disponible`, no smaller than `minimum` (unless the screen
// is smaller still), and wholly inside `disponible`. Any int is taken.
QRect BornesDansLEcran(int gauche, int haut, int largeur, int hauteur, const QRect& disponible,
                       const QSize& minimum);

// The available area of the screen that holds the centre of those bounds,
// else of the primary screen; an empty rectangle when there is no screen.
QRect EcranDisponiblePour(int gauche, int haut, int largeur, int hauteur);

} // namespace lexivane
