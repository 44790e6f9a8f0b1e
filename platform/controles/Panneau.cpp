#include "platform/controles/Panneau.h"

#include "platform/dessin/Systeme.h"

#include <QPainter>

namespace lexivane {

TPanneau::TPanneau(QWidget* parent, const QRect& bornes, StyleBiseau biseau, int largeurBiseau)
    : QWidget(parent), biseau_(biseau), largeurBiseau_(largeurBiseau), couleur_(CouleurSysteme(COLOR_BTNFACE))
{
    // Every pixel is painted: what lies under the panel never needs repainting
    // when the panel does, which keeps a progress band cheap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(bornes);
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
    remplissage_ = enfant;
    enfant->setGeometry(Interieur());
}

QRect TPanneau::Interieur() const
{
    const int bord = biseau_ == StyleBiseau::Aucun ? 0 : largeurBiseau_;
    return rect().adjusted(bord, bord, -bord, -bord);
}

void TPanneau::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    TracerCadreBiseau(peintre, rect(), biseau_, largeurBiseau_);
    const QRect interieur = Interieur();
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
