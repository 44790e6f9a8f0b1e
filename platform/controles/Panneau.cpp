#include "platform/controles/Panneau.h"

#include "platform/dessin/Systeme.h"

#include <QPainter>

#include <algorithm>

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
        // A caption of more characters than the panel has pixels can never
        // show whole: its beginning is shown, and only that part is laid
        // out (the word being searched may be 32 MB long).
        const bool coupee = legende_.size() > interieur.width();
        peintre.drawText(interieur, Qt::TextSingleLine | Qt::AlignVCenter
                                        | (legendeAGauche_ || coupee ? Qt::AlignLeft : Qt::AlignHCenter),
                         coupee ? legende_.left(std::max(0, interieur.width())) : legende_);
    }
}

void TPanneau::resizeEvent(QResizeEvent*)
{
    if (remplissage_ != nullptr)
        remplissage_->setGeometry(Interieur());
}

} // namespace lexivane
