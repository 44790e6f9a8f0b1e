#pragma once
// The relief of a bevel, shared by bevel controls and panel edges: raised is
// light on the top and left and shadow on the bottom and right, lowered the
// other way round.
#include <QColor>
#include <QRect>

class QPainter;

namespace lexivane {

enum class StyleBiseau { Aucun, Releve, Enfonce };

// The colour of the top and left edges, then of the bottom and right ones.
QColor TonHautGauche(StyleBiseau style);
QColor TonBasDroite(StyleBiseau style);

// `largeur` rings inside `zone`, outermost first. Each ring draws its top and
// left edges, then its bottom and right edges over their ends, as the
// framework's 3-D frame did. A bevel of style Aucun draws nothing.
void TracerCadreBiseau(QPainter& peintre, const QRect& zone, StyleBiseau style, int largeur);

} // namespace lexivane
