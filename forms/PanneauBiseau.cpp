/*
 * Fills a panel with one colour and draws its bevel as nested rings one pixel thick, the same
 * width that Interieur takes off each side.
 */
#include "forms/PanneauBiseau.h"

#include <QPainter>

namespace lexivane {

TPanneauBiseau::TPanneauBiseau(QWidget* parent, const QRect& bornes, BiseauExterieur biseau, int largeurBiseau,
                               const QColor& couleur)
    : QWidget(parent), biseau_(biseau), largeurBiseau_(largeurBiseau), couleur_(couleur)
{
    setGeometry(bornes);
}

QRect TPanneauBiseau::Interieur() const
{
    // A 100 by 40 panel with a bevel of 2 leaves 96 by 36 at (2, 2). Without a bevel the width
    // given is ignored and the whole panel is free.
    const int l = biseau_ == BiseauExterieur::Aucun ? 0 : largeurBiseau_;
    return rect().adjusted(l, l, -l, -l);
}

void TPanneauBiseau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), couleur_);
    if (biseau_ == BiseauExterieur::Aucun)
        return;
    const QColor clair(255, 255, 255), sombre(128, 128, 128);
    const QColor& hautGauche = biseau_ == BiseauExterieur::Releve ? clair : sombre;
    const QColor& basDroite = biseau_ == BiseauExterieur::Releve ? sombre : clair;
    // Each ring: top and left edges first, then bottom and right over their
    // ends, as the framework's 3-D frame did.
    for (int i = 0; i < largeurBiseau_; ++i) {
        // d and b are the last pixels inside the ring, hence the + 1 in the lengths: in a panel 10
        // wide, ring 1 runs from 1 to 8, which is 8 pixels.
        const int g = i, h = i, d = width() - 1 - i, b = height() - 1 - i;
        peintre.fillRect(g, h, d - g + 1, 1, hautGauche);
        peintre.fillRect(g, h, 1, b - h + 1, hautGauche);
        peintre.fillRect(g, b, d - g + 1, 1, basDroite);
        peintre.fillRect(d, h, 1, b - h + 1, basDroite);
    }
}

} // namespace lexivane
