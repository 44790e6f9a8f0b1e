// The move and size loops of SC_MOVE and SC_SIZE: the window system's own
// where it runs one, else the layer follows the mouse in global coordinates.
#include "platform/fenetres/Fenetre.h"

#include "platform/dessin/Systeme.h"

#include <QCursor>
#include <QWindow>

#include <algorithm>

namespace lexivane {

namespace {

// Bit flags, so a corner is the sum of two edges: top-left is 1 + 2 = 3. They differ from the
// WMSZ_* numbers, where 3 is the top alone.
constexpr int BordGauche = 1;
constexpr int BordHaut = 2;
constexpr int BordDroit = 4;
constexpr int BordBas = 8;

Qt::Edges VersQt(int bords)
{
    Qt::Edges cotes;
    if ((bords & BordGauche) != 0)
        cotes |= Qt::LeftEdge;
    if ((bords & BordHaut) != 0)
        cotes |= Qt::TopEdge;
    if ((bords & BordDroit) != 0)
        cotes |= Qt::RightEdge;
    if ((bords & BordBas) != 0)
        cotes |= Qt::BottomEdge;
    return cotes;
}

} // namespace

void Fenetre::CommencerSuivi(bool deplacement, int bords)
{
    if (widget_ == nullptr || suivi_.actif)
        return;
    if (widget_->isWindow() && widget_->windowHandle() != nullptr) {
        QWindow* natif = widget_->windowHandle();
        const bool systeme = deplacement ? natif->startSystemMove()
                                         : natif->startSystemResize(VersQt(bords));
        // On false no system loop has started, and the layer's own loop below takes over.
        if (systeme) {
            // The window system runs the loop and tells nothing back.
            Envoyer(WM_EXITSIZEMOVE, 0, 0);
            return;
        }
    }
    suivi_.actif = true;
    suivi_.deplacement = deplacement;
    suivi_.bords = bords;
    // A null point is (0, 0), so the cursor is also asked when the last position was exactly
    // there.
    suivi_.depart = dernierGlobal_.isNull() ? QCursor::pos() : dernierGlobal_;
    suivi_.limites = widget_->geometry();
    widget_->grabMouse();
}

// Works from the geometry and mouse position saved at the start, not from the previous step, so
// movement lost to the minimum size is not carried into later steps.
void Fenetre::Suivre(QPoint global)
{
    const QPoint d = global - suivi_.depart;
    if (suivi_.deplacement) {
        widget_->move(suivi_.limites.topLeft() + d);
        return;
    }
    const int minL = MetriqueSysteme(SM_CXMINTRACK);
    const int minH = MetriqueSysteme(SM_CYMINTRACK);
    int gauche = suivi_.limites.left();
    int haut = suivi_.limites.top();
    // Left plus width, as QRect::right() would be one less.
    int droite = suivi_.limites.left() + suivi_.limites.width();
    int bas = suivi_.limites.top() + suivi_.limites.height();
    // The dragged edge stops at the minimum size and the opposite one stays put: with edges 100
    // and 400, a minimum of 120 and a drag of +250, min(350, 280) gives 280.
    if ((suivi_.bords & BordGauche) != 0)
        gauche = std::min(gauche + d.x(), droite - minL);
    if ((suivi_.bords & BordDroit) != 0)
        droite = std::max(droite + d.x(), gauche + minL);
    if ((suivi_.bords & BordHaut) != 0)
        haut = std::min(haut + d.y(), bas - minH);
    if ((suivi_.bords & BordBas) != 0)
        bas = std::max(bas + d.y(), haut + minH);
    widget_->setGeometry(gauche, haut, droite - gauche, bas - haut);
}

void Fenetre::TerminerSuivi()
{
    if (!suivi_.actif)
        return;
    // Cleared first, so a nested call returns at the test above and the message is not sent twice.
    suivi_.actif = false;
    if (widget_ != nullptr)
        widget_->releaseMouse();
    Envoyer(WM_EXITSIZEMOVE, 0, 0);
}

} // namespace lexivane
