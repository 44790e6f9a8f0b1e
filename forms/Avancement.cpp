/*
 * Builds a small frameless window that stays on top, with a picture above a progress bar. The
 * caller moves the bar through Position, which paints without the event loop.
 */
#include "forms/Avancement.h"

#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"
#include "platform/controles/StyleClassique.h"
#include "platform/fenetres/CentrerSurEcran.h"

#include <QPalette>

namespace lexivane {

TFAvancement::TFAvancement(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(LargeurClient, HauteurClient);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    setAutoFillBackground(true);

    Panel1 = new TPanneau(this, rect(), StyleBiseau::Releve, 2);
    Panel1->Couleur(QColor(192, 192, 192));
    const QRect interieur = Panel1->Interieur();
    const int hauteurBarre = 18;
    // The bar is aligned to the bottom; the picture fills what it leaves.
    Image1 = new TImage(Panel1, QRect(interieur.left(), interieur.top(), interieur.width(),
                                      interieur.height() - hauteurBarre),
                        QStringLiteral(":/images/avancement.png"), true);
    Avancement = new QProgressBar(Panel1);
    // QRect::bottom() is the last row inside, hence the + 1. For an interior with top 2 and height
    // 248, bottom() is 249: the bar starts at 232, just under the picture, which takes rows 2 to
    // 231.
    Avancement->setGeometry(interieur.left(), interieur.bottom() + 1 - hauteurBarre, interieur.width(),
                            hauteurBarre);
    Avancement->setRange(0, 100);
    Avancement->setValue(0);
    Avancement->setTextVisible(false);
    // The classic control: navy blocks in a sunken well, whatever the desktop theme.
    if (QStyle* classique = StyleClassique())
        Avancement->setStyle(classique);
    QPalette barre = Avancement->palette();
    barre.setColor(QPalette::Highlight, QColor(0, 0, 128));
    barre.setColor(QPalette::Window, QColor(192, 192, 192));
    barre.setColor(QPalette::Base, QColor(192, 192, 192));
    Avancement->setPalette(barre);
}

void TFAvancement::Position(int position)
{
    Avancement->setValue(position);
    // update() would leave the painting to the event loop, and a caller busy with its own work
    // does not get back there between two steps.
    repaint();
}

void TFAvancement::showEvent(QShowEvent* evenement)
{
    CentrerSurEcran(*this);
    QWidget::showEvent(evenement);
}

} // namespace lexivane
