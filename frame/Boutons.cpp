/*
 * Draws the buttons of a window frame and carries out what they do to the window of Feuille.
 * ChangerEtat is the common path: it stores the new state, calls the subclass's Declencher, raises
 * a button that is not a toggle, then repaints. Declencher therefore finds the new state in
 * Releve, where false means the button has just gone down and true that it has come back up. The
 * toggles share the drawing in PeindreCommun, and some add a mark of their own.
 */
#include "frame/Boutons.h"

#include "frame/TransForm.h"
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/ContexteDessin.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/FormePrincipale.h"

namespace lexivane {

void TracerReliefSysteme(ContexteDessin& dc, int l, int t, int r, int b, bool releve)
{
    TracerRelief(dc, l, t, r, b, CouleurSysteme(COLOR_BTNHIGHLIGHT), CouleurSysteme(COLOR_BTNSHADOW), releve);
}

void TracerRelief(ContexteDessin& dc, int l, int t, int r, int b, const QColor& clair, const QColor& ombre,
                  bool releve)
{
    const QColor& crayon1 = releve ? clair : ombre;
    const QColor& crayon2 = releve ? ombre : clair;
    Canevas& toile = dc.Toile();
    toile.EpaisseurCrayon(1);
    toile.CouleurCrayon(crayon1);
    // One closed path in two halves: from the top right corner to the top left and down to the
    // bottom left in the first colour, then along the bottom and up the right side in the second.
    toile.DeplacerVers(r, t);
    toile.TracerVers(l, t);
    toile.TracerVers(l, b);
    toile.CouleurCrayon(crayon2);
    toile.TracerVers(r, b);
    toile.TracerVers(r, t);
}

TBouton::TBouton(QWidget* feuille) : Feuille(feuille) {}

bool TBouton::Contient(int x, int y) const
{
    // The right and bottom limits are excluded: with Left 10 and Width 18, x from 10 to 27 is
    // inside, so buttons placed side by side never share a point.
    return x >= Zone.Left && x < Zone.Left + Zone.Width && y >= Zone.Top &&
           y < Zone.Top + Zone.Height;
}

QColor TBouton::Face() const
{
    // Inside a frame the button takes the frame's own ground colour; the system's button colour
    // serves a sheet that has none.
    if (const TTransForm* cadre = TrouverCadre(Feuille))
        return cadre->CouleurFond();
    return CouleurSysteme(COLOR_BTNFACE);
}

void TBouton::ChangerEtat(bool releve)
{
    // Asking for the state already held does nothing, so repeated calls cannot run the action
    // twice.
    if (releve == Releve)
        return;
    // Must be set before Declencher, which reads it to choose between doing and undoing.
    Releve = releve;
    Declencher();
    if (!Bascule)
        Releve = true;
    // The close box at the left edge (and a button not laid out yet) is
    // repainted with the frame only.
    if (Zone.Left > Zone.Width) {
        if (Fenetre* fenetre = Fenetre::De(Feuille)) {
            auto dc = fenetre->ContexteFenetre();
            Peindre(*dc);
        }
    }
}

void TBouton::Peindre(ContexteDessin& dc)
{
    TracerReliefSysteme(dc, Zone.Left, Zone.Top, Zone.Left + Zone.Width, Zone.Top + Zone.Height,
                        !Releve);
}

void TBouton::BoiteNoire(ContexteDessin& dc, int l, int t, int r, int b) const
{
    dc.Rectangle(QColor(0, 0, 0), Face(), l, t, r, b);
}

void TBouton::PeindreCommun(ContexteDessin& dc)
{
    const int X = Zone.Left;
    const int Y = Zone.Top;
    const int Wd = Zone.Width;
    const int Ht = Zone.Height;
    // From the outside in: the box goes first, as the reliefs are drawn over it. The outer relief
    // is always lowered, and only the inner one, two pixels in, follows the button's state.
    BoiteNoire(dc, X + 1, Y + 1, X + Wd, Y + Ht);
    TracerReliefSysteme(dc, X, Y, X + Wd, Y + Ht, false);
    TracerReliefSysteme(dc, X + 2, Y + 2, X + Wd - 2, Y + Ht - 2, Releve);
}

TBoutonFermer::TBoutonFermer(QWidget* feuille) : TBouton(feuille)
{
    Bascule = false;
}

void TBoutonFermer::Declencher()
{
    // ChangerEtat goes on using this button after the call, so closing must not destroy it on the
    // spot.
    if (Fenetre* fenetre = Fenetre::De(Feuille))
        fenetre->Fermer();
}

void TBoutonFermer::Peindre(ContexteDessin& dc)
{
    TBouton::Peindre(dc);
    const int X = Zone.Left;
    const int Y = Zone.Top;
    BoiteNoire(dc, X + 1, Y + 1, X + Zone.Width, Y + Zone.Height);
    TracerReliefSysteme(dc, X + 2, Y + 2, X + Zone.Width - 2, Y + Zone.Height - 2, true);
}

TBoutonMax::TBoutonMax(QWidget* feuille) : TBouton(feuille)
{
    Bascule = true;
}

void TBoutonMax::Declencher()
{
    Fenetre* fenetre = Fenetre::De(Feuille);
    if (fenetre == nullptr)
        return;
    // Raised, it undoes its own state only: brought up because the window
    // was minimised, it must not restore it.
    if (!Releve)
        fenetre->DefinirEtat(EtatFenetre::Maximise);
    else if (fenetre->Agrandie())
        fenetre->DefinirEtat(EtatFenetre::Normal);
}

void TBoutonMax::Peindre(ContexteDessin& dc)
{
    PeindreCommun(dc);
    TracerReliefSysteme(dc, Zone.Left + 3, Zone.Top + 3, Zone.Left + Zone.Width - 3,
                        Zone.Top + Zone.Height - 3, false);
}

TBoutonMin::TBoutonMin(QWidget* feuille) : TBouton(feuille)
{
    Bascule = true;
}

void TBoutonMin::Declencher()
{
    // The main form stands for the whole application, so its button minimises and restores the
    // application and not just that window.
    if (Feuille != nullptr && Feuille == FormePrincipale()) {
        if (Releve) {
            RestaurerApplication();
        } else {
            MinimiserApplication();
            // Put back up at once, as the button would otherwise still be down when the
            // application returns and the next press would count as a release. ChangerEtat leaves
            // this value alone because Bascule is true.
            Releve = true;
        }
        return;
    }
    Fenetre* fenetre = Fenetre::De(Feuille);
    if (fenetre == nullptr)
        return;
    // Raised, it undoes its own state only: brought up because the window
    // was maximised straight from minimised, it must not restore it.
    if (!Releve)
        fenetre->DefinirEtat(EtatFenetre::Minimise);
    else if (fenetre->Iconique())
        fenetre->DefinirEtat(EtatFenetre::Normal);
}

void TBoutonMin::Peindre(ContexteDessin& dc)
{
    PeindreCommun(dc);
    // The mark fills only the lower right part: an 18 by 18 button at (0, 0) gets it from (9, 9)
    // to (14, 14), where the one of TBoutonMax goes from (3, 3) to (15, 15).
    TracerReliefSysteme(dc, Zone.Left + Zone.Width / 2, Zone.Top + Zone.Height / 2,
                        Zone.Left + Zone.Width - 4, Zone.Top + Zone.Height - 4, false);
}

TBoutonReduire::TBoutonReduire(QWidget* feuille) : TBouton(feuille)
{
    Bascule = true;
}

void TBoutonReduire::Declencher()
{
    TTransForm* cadre = TrouverCadre(Feuille);
    Fenetre* fenetre = Fenetre::De(Feuille);
    // The full height is kept in the frame and not in the button, so without a frame there would
    // be nothing to come back to.
    if (cadre == nullptr || fenetre == nullptr)
        return;
    // Reducing and restoring work on the window's normal bounds: a
    // minimised or maximised window comes back to them first.
    if (fenetre->Etat() != EtatFenetre::Normal)
        fenetre->DefinirEtat(EtatFenetre::Normal);
    if (Releve) {
        // A window 300 high has 300 saved when the button goes down, and gets 300 back here when
        // it comes up.
        fenetre->DefinirHauteur(cadre->HauteurSauvee());
    } else {
        // The height kept is always a full one: pressed again on a window
        // already down to its title bar, it keeps the last full height.
        if (!cadre->Reduite())
            cadre->SetHauteurSauvee(fenetre->Limites().height());
        fenetre->DefinirHauteur(1);
    }
}

void TBoutonReduire::Peindre(ContexteDessin& dc)
{
    PeindreCommun(dc);
    // A flat mark at mid-height: on an 18 by 18 button at (0, 0) it goes from (3, 9) to (15, 10).
    TracerReliefSysteme(dc, Zone.Left + 3, Zone.Top + Zone.Height / 2, Zone.Left + Zone.Width - 3,
                        Zone.Top + Zone.Height / 2 + 1, false);
}

TBoutonTjsVis::TBoutonTjsVis(QWidget* feuille) : TBouton(feuille)
{
    Bascule = true;
}

void TBoutonTjsVis::Declencher()
{
    // HWND_TOPMOST keeps the window above ordinary ones even when it is not active; HWND_NOTOPMOST
    // puts it back among them.
    if (Fenetre* fenetre = Fenetre::De(Feuille))
        fenetre->DefinirOrdre(Releve ? HWND_NOTOPMOST : HWND_TOPMOST);
}

void TBoutonTjsVis::Peindre(ContexteDessin& dc)
{
    // No mark is added, so only the inner relief tells whether the button is down.
    PeindreCommun(dc);
}

} // namespace lexivane
