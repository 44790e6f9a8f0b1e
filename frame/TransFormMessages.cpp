// Message routing of the replacement window procedures.
#include "frame/TransForm.h"

#include "platform/fenetres/ContexteDessin.h"

namespace lexivane {

// Routes the messages of the form window and of the MDI client window: those that concern the
// frame go to its own handlers, the rest to the procedures it replaced. PasserFeuille is the way
// back to the form's former procedure and answers 0 when there is none. Several handlers also call
// it themselves, before or after their own work.
ResultatMessage TTransForm::PasserFeuille(unsigned message, ParamW w, ParamL l)
{
    return ancienneProc_ ? ancienneProc_(message, w, l) : 0;
}

ResultatMessage TTransForm::ProcFeuille(unsigned message, ParamW w, ParamL l)
{
    switch (message) {
    case WM_DESTROY: {
        // The geometry is written while the window can still be queried, and Decrocher comes last
        // because PasserFeuille still needs the former procedure.
        if (enregistrerInfosW_)
            EcrireInfosFenetre();
        const ResultatMessage resultat = PasserFeuille(message, w, l);
        Decrocher();
        return resultat;
    }
    case WM_SIZE:
        return Taille(w, l);
    case WM_SETTEXT:
        return ChangementTexte(w, l);
    case WM_ERASEBKGND:
        return PeindreFond(w);
    case WM_SYSCOLORCHANGE:
        return ChangementCouleurs(w, l);
    case WM_SETTINGCHANGE:
        if (w == SPI_SETNONCLIENTMETRICS) {
            // The button layout follows the metrics, so they are read again first.
            LireMetriques();
            DisposerBoutons();
        }
        return PasserFeuille(message, w, l);
    case WM_SETCURSOR:
        return CurseurSouris(w, l);
    case WM_NCPAINT:
        return PeindreCadre(w);
    case WM_NCACTIVATE:
        // The frame looks the same active or not; 1 lets a deactivation
        // proceed.
        return w == 0 ? 1 : 0;
    case WM_NCLBUTTONDOWN:
        return BoutonGaucheEnfonce(w, l);
    case WM_NCLBUTTONDBLCLK:
        return DoubleClic(w, l);
    case WM_NCRBUTTONDOWN:
        OuvrirMenuSysteme(*this, XSigne(l), YSigne(l));
        return 0;
    case WM_EXITSIZEMOVE:
        if (fenetre_ != nullptr)
            fenetre_->DefinirCurseur(crDefault);
        return PasserFeuille(message, w, l);
    default:
        return PasserFeuille(message, w, l);
    }
}

ResultatMessage TTransForm::ProcClient(unsigned message, ParamW w, ParamL l)
{
    if (message == WM_ERASEBKGND)
        return PeindreFondClient(w);
    return ancienneProcClient_ ? ancienneProcClient_(message, w, l) : 0;
}

} // namespace lexivane
