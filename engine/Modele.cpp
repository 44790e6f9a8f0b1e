/*
 * Holds the grid model and display metrics shared by the whole process, each built on first
 * request, and switches those metrics between two letter sizes.
 */
#include "engine/Modele.h"

namespace lexivane {

void Metriques::AppliquerGrandesLettres(bool grandes)
{
    if (grandes) {
        MotsParColonne = 25;
        MargeHaut = 19;
        TailleCase = 25;
    } else {
        MotsParColonne = 18;
        MargeHaut = 16;
        TailleCase = 20;
    }
    DemiCase = TailleCase / 2;
}

Modele& LeModele()
{
    static Modele modele;
    return modele;
}

Metriques& LesMetriques()
{
    static Metriques metriques;
    return metriques;
}

} // namespace lexivane
