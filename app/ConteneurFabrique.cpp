// Making a grid in the maker's form, from the list in the editors: the grid
// made goes into the editors as a new grid, unsaved, shown unsolved.
#include "app/Conteneur.h"

#include "forms/Fabrique.h"

namespace lexivane {

void TConteneur::ConstruireFabrique()
{
    MontrerFabrique = [](TFFabrique& forme) { return forme.exec() == QDialog::Accepted; };
}

void TConteneur::M_FabriquerGrilleClick(QObject*)
{
    if (rechercheEnCours_)
        return;
    TFFabrique forme(TousMots->Lignes(), this);
    if (!MontrerFabrique(forme) || !forme.Faite())
        return;
    const GrilleFaite& faite = *forme.Faite();
    M_NouvelleGrilleClick();
    AfficherGrille(Grille{faite.Cases, faite.Mots, forme.NomLong(), faite.Enigme});
    ListeClick();
}

} // namespace lexivane
