// Minimised, maximised and normal windows, and the z-order. The layer sets
// the geometry itself: without a window manager Qt's own states do nothing,
// and Qt's maximised subwindow would draw Qt's frame.
#include "platform/fenetres/Fenetre.h"

#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Empilement.h"

#include <QWindow>

namespace lexivane {

namespace {

// Width of a minimised window's bar on the classic system.
constexpr int LargeurIconique = 160;

} // namespace

void Fenetre::DefinirEtat(EtatFenetre etat)
{
    if (widget_ == nullptr || nature_ != Nature::Cadre || etat == etat_)
        return;
    const QSize avant = widget_->size();
    if (etat_ == EtatFenetre::Normal)
        limitesNormales_ = widget_->geometry();
    etat_ = etat;
    changeEtat_ = true;
    AppliquerGeometrieEtat();
    // Qt's flag follows for a top-level window, without asking the window
    // system, whose own idea of the geometry would fight the layer's.
    if (widget_->isWindow()) {
        const Qt::WindowStates autres =
            widget_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        widget_->overrideWindowState(etat == EtatFenetre::Minimise   ? autres | Qt::WindowMinimized
                                     : etat == EtatFenetre::Maximise ? autres | Qt::WindowMaximized
                                                                     : autres);
    }
    changeEtat_ = false;
    if (widget_->size() == avant) {
        EnvoyerTaille();
        Envoyer(WM_NCPAINT, 1, 0);
    }
}

QRect Fenetre::ZoneAgrandie() const
{
    const int bX = LargeurBord();
    const int bY = HauteurBord();
    // The borders lie outside the area; a maximised MDI child also hides
    // its caption above the MDI client.
    if (EnfantMDI() && widget_->parentWidget() != nullptr)
        return widget_->parentWidget()->rect().adjusted(-bX, -bY - HauteurTitre(), bX, bY);
    return ZoneTravailEcran().adjusted(-bX, -bY, bX, bY);
}

QRect Fenetre::ZoneIconique() const
{
    const QRect zone = EnfantMDI() && widget_->parentWidget() != nullptr
                           ? widget_->parentWidget()->rect()
                           : ZoneTravailEcran();
    const int hauteur = HauteurTitre() + 2 * HauteurBord();
    // Minimised windows line up along the bottom edge.
    int rang = 0;
    for (QObject* objet : widget_->parentWidget() != nullptr ? widget_->parentWidget()->children()
                                                             : QObjectList()) {
        if (objet == widget_)
            break;
        if (const Fenetre* autre = De(qobject_cast<QWidget*>(objet)); autre != nullptr && autre->Iconique())
            ++rang;
    }
    return QRect(zone.left() + rang * LargeurIconique, zone.bottom() + 1 - hauteur,
                 LargeurIconique, hauteur);
}

void Fenetre::AppliquerGeometrieEtat()
{
    switch (etat_) {
    case EtatFenetre::Normal:
        if (limitesNormales_.isValid())
            Placer(limitesNormales_);
        break;
    case EtatFenetre::Maximise:
        Placer(ZoneAgrandie());
        break;
    case EtatFenetre::Minimise:
        Placer(ZoneIconique());
        break;
    }
}

bool Fenetre::DefinirOrdre(int apres)
{
    if (widget_ == nullptr || (apres != HWND_TOPMOST && apres != HWND_NOTOPMOST))
        return false;
    toujoursDessus_ = apres == HWND_TOPMOST;
    // The flag goes to the native window only: changing a visible widget's
    // flags would hide it (and end a modal loop).
    if (widget_->isWindow() && widget_->windowHandle() != nullptr)
        widget_->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, toujoursDessus_);
    if (!widget_->isWindow()) {
        if (toujoursDessus_)
            widget_->raise();
    } else {
        Reempiler();
    }
    return true;
}

} // namespace lexivane
