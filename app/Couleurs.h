#pragma once
// The classic system colours the main window is painted with: the program
// keeps the look of the system it was made for whatever the desktop theme.
#include <QColor>

namespace lexivane {

inline const QColor CouleurFaceBouton(192, 192, 192);
inline const QColor CouleurLumiereBouton(255, 255, 255);
inline const QColor CouleurOmbreBouton(128, 128, 128);
inline const QColor CouleurOmbreProfonde(0, 0, 0);
inline const QColor CouleurEspaceTravail(128, 128, 128);
inline const QColor CouleurTexteFenetre(0, 0, 0);
inline const QColor CouleurGrise(128, 128, 128);

} // namespace lexivane
