/*
 * Paints a bevel as two touching one-pixel lines along one edge of the widget, or as a frame
 * around it, in the two tones that its style gives.
 */
#include "platform/controles/Biseau.h"

#include <QPainter>

namespace lexivane {

TBiseau::TBiseau(QWidget* parent, FormeBiseau forme, StyleBiseau style)
    : QWidget(parent), forme_(forme), style_(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBiseau::paintEvent(QPaintEvent*)
{
    // With this style the widget still takes its place but draws nothing.
    if (style_ == StyleBiseau::Aucun)
        return;
    QPainter peintre(this);
    const QColor premiere = TonHautGauche(style_);
    const QColor seconde = TonBasDroite(style_);
    const int l = width();
    const int h = height();
    switch (forme_) {
    case FormeBiseau::Boite:
        TracerCadreBiseau(peintre, rect(), style_, 1);
        break;
    case FormeBiseau::LigneHaut:
        peintre.fillRect(0, 0, l, 1, premiere);
        peintre.fillRect(0, 1, l, 1, seconde);
        break;
    case FormeBiseau::LigneBas:
        // The pair ends on the last row: for a height of 10, rows 8 and 9.
        peintre.fillRect(0, h - 2, l, 1, premiere);
        peintre.fillRect(0, h - 1, l, 1, seconde);
        break;
    case FormeBiseau::LigneGauche:
        peintre.fillRect(0, 0, 1, h, premiere);
        peintre.fillRect(1, 0, 1, h, seconde);
        break;
    }
}

} // namespace lexivane
