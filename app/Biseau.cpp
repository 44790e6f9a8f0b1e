/*
 * Paints a bevel as one-pixel strips in two system colours, the style deciding which comes first
 * and the shape where the strips lie in the widget's current size.
 */
#include "app/Biseau.h"

#include "platform/gui/Systeme.h"

#include <QPainter>

namespace lexivane {

TBiseau::TBiseau(QWidget* parent, FormeBiseau forme, StyleBiseau style)
    : QWidget(parent), forme_(forme), style_(style)
{
    // Mouse events pass through to what lies beneath, even inside an empty box.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBiseau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // A lowered bevel is shadow then light; a raised one the other way round.
    const QColor premiere = style_ == StyleBiseau::Enfonce ? CouleurSysteme(COLOR_BTNSHADOW) : CouleurSysteme(COLOR_BTNHIGHLIGHT);
    const QColor seconde = style_ == StyleBiseau::Enfonce ? CouleurSysteme(COLOR_BTNHIGHLIGHT) : CouleurSysteme(COLOR_BTNSHADOW);
    const int l = width();
    const int h = height();
    switch (forme_) {
    case FormeBiseau::Boite:
        peintre.fillRect(0, 0, l, 1, premiere);
        peintre.fillRect(0, 0, 1, h, premiere);
        // Drawn after the first colour, so the second takes the top right and bottom left corners.
        peintre.fillRect(0, h - 1, l, 1, seconde);
        peintre.fillRect(l - 1, 0, 1, h, seconde);
        break;
    case FormeBiseau::LigneHaut:
        peintre.fillRect(0, 0, l, 1, premiere);
        peintre.fillRect(0, 1, l, 1, seconde);
        break;
    case FormeBiseau::LigneBas:
        // Measured from the bottom: at a height of 20 the strips fill rows 18 and 19.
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
