/*
 * Remembers one main form for the process and applies minimising and restoring to the Fenetre
 * found for it.
 */
#include "platform/fenetres/FormePrincipale.h"

#include "platform/fenetres/Fenetre.h"

#include <QPointer>

namespace lexivane {

namespace {

QPointer<QWidget>& Principale()
{
    // QPointer turns null when the form is destroyed, so no dangling pointer is handed out.
    static QPointer<QWidget> forme;
    return forme;
}

} // namespace

QWidget* FormePrincipale()
{
    return Principale();
}

void DefinirFormePrincipale(QWidget* forme)
{
    Principale() = forme;
}

void MinimiserApplication()
{
    if (Fenetre* fenetre = Fenetre::De(FormePrincipale()))
        fenetre->DefinirEtat(EtatFenetre::Minimise);
}

void RestaurerApplication()
{
    // A maximised window keeps its state.
    if (Fenetre* fenetre = Fenetre::De(FormePrincipale()); fenetre != nullptr && fenetre->Iconique())
        fenetre->DefinirEtat(EtatFenetre::Normal);
}

} // namespace lexivane
