// Printing: the printer setup and the solution sheet.
#include "app/Conteneur.h"

#include <QPrintDialog>
#include <QPrinter>

namespace lexivane {

void TConteneur::MConfigurerClick(QObject*)
{
    static QPrinter imprimante;
    QPrintDialog dialogue(&imprimante, this);
    dialogue.exec();
}

void TConteneur::M_ImprimerGrilleClick(QObject*) {}

} // namespace lexivane
