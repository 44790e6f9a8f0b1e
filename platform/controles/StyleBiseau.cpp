/*
 * Picks the two edge colours of a bevel from the system colours and draws it as nested rings, each
 * one pixel thick.
 */
#include "platform/controles/StyleBiseau.h"

#include "platform/dessin/Systeme.h"

#include <QPainter>

namespace lexivane {

QColor TonHautGauche(StyleBiseau style)
{
    return CouleurSysteme(style == StyleBiseau::Releve ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW);
}

QColor TonBasDroite(StyleBiseau style)
{
    return CouleurSysteme(style == StyleBiseau::Releve ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
}

void TracerCadreBiseau(QPainter& peintre, const QRect& zone, StyleBiseau style, int largeur)
{
    if (style == StyleBiseau::Aucun)
        return;
    const QColor hautGauche = TonHautGauche(style);
    const QColor basDroite = TonBasDroite(style);
    for (int i = 0; i < largeur; ++i) {
        // QRect's right and bottom are the last pixels inside, hence the +1 in the lengths below:
        // in a zone 10 wide from 0, the second ring runs from 1 to 8, 8 pixels.
        const int g = zone.left() + i, h = zone.top() + i, d = zone.right() - i, b = zone.bottom() - i;
        peintre.fillRect(g, h, d - g + 1, 1, hautGauche);
        peintre.fillRect(g, h, 1, b - h + 1, hautGauche);
        peintre.fillRect(g, b, d - g + 1, 1, basDroite);
        peintre.fillRect(d, h, 1, b - h + 1, basDroite);
    }
}

} // namespace lexivane
