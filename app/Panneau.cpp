/*
 * Paints a coloured panel and keeps its filling child fitted inside the bevel. The setters store
 * their value and call update(), so the drawing happens later, in paintEvent, from the stored
 * fields. Interieur() is the one measure shared by the painting and the child's layout, which
 * keeps the child off the bevel.
 */
#include "app/Panneau.h"

#include "platform/gui/Systeme.h"

#include <QPainter>

namespace lexivane {

TPanneau::TPanneau(QWidget* parent) : QWidget(parent), couleur_(CouleurSysteme(COLOR_BTNFACE))
{
    // Every pixel is painted: what lies under the panel never needs repainting
    // when the panel does, which keeps the progress band cheap.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanneau::BiseauExterieur(BiseauPanneau biseau)
{
    biseau_ = biseau;
    // Changing the bevel can move the inside by a pixel without any resize event, so the child is
    // fitted again here.
    if (remplissage_ != nullptr)
        remplissage_->setGeometry(Interieur());
    update();
}

void TPanneau::Couleur(const QColor& couleur)
{
    couleur_ = couleur;
    update();
}

void TPanneau::Legende(const QString& legende)
{
    legende_ = legende;
    update();
}

void TPanneau::LegendeAGauche(bool aGauche)
{
    legendeAGauche_ = aGauche;
    update();
}

void TPanneau::RemplirAvec(QWidget* enfant)
{
    // Only the pointer is kept, without reparenting: the child must live as long as the panel may
    // be resized.
    remplissage_ = enfant;
    enfant->setGeometry(Interieur());
}

QRect TPanneau::Interieur() const
{
    const int bord = biseau_ == BiseauPanneau::Aucun ? 0 : 1;
    // With a bevel, a panel of 100 by 20 has an inside of 98 by 18 starting at (1, 1).
    return rect().adjusted(bord, bord, -bord, -bord);
}

void TPanneau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    const QRect tout = rect();
    if (biseau_ != BiseauPanneau::Aucun && tout.width() > 0 && tout.height() > 0) {
        const QColor hautGauche = biseau_ == BiseauPanneau::Releve ? CouleurSysteme(COLOR_BTNHIGHLIGHT) : CouleurSysteme(COLOR_BTNSHADOW);
        const QColor basDroite = biseau_ == BiseauPanneau::Releve ? CouleurSysteme(COLOR_BTNSHADOW) : CouleurSysteme(COLOR_BTNHIGHLIGHT);
        peintre.fillRect(tout.left(), tout.top(), tout.width(), 1, hautGauche);
        peintre.fillRect(tout.left(), tout.top(), 1, tout.height(), hautGauche);
        // Drawn after the top and left edges, so the bottom-left and top-right corners take this
        // colour.
        peintre.fillRect(tout.left(), tout.bottom(), tout.width(), 1, basDroite);
        peintre.fillRect(tout.right(), tout.top(), 1, tout.height(), basDroite);
    }
    const QRect interieur = Interieur();
    // Needed even without a caption: the opaque attribute means Qt clears nothing beforehand.
    peintre.fillRect(interieur, couleur_);
    if (!legende_.isEmpty()) {
        peintre.setFont(font());
        peintre.setPen(CouleurSysteme(COLOR_WINDOWTEXT));
        peintre.drawText(interieur, Qt::TextSingleLine | Qt::AlignVCenter
                                        | (legendeAGauche_ ? Qt::AlignLeft : Qt::AlignHCenter),
                         legende_);
    }
}

void TPanneau::resizeEvent(QResizeEvent*)
{
    if (remplissage_ != nullptr)
        remplissage_->setGeometry(Interieur());
}

} // namespace lexivane
