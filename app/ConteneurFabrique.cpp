// Making a grid in the maker's form, from the list in the editors or one
// loaded from a text file: the grid made goes into the editors as a new
// grid, unsaved, shown unsolved. The form keeps its choices in the
// program's settings file.
#include "app/Conteneur.h"

#include "app/Reglages.h"
#include "forms/Fabrique.h"

namespace lexivane {

namespace {

const QString FiltreListes = QStringLiteral("Listes de mots (*.txt *.TXT)");

} // namespace

void TConteneur::ConstruireFabrique()
{
    MontrerFabrique = [](TFFabrique& forme) { return forme.exec() == QDialog::Accepted; };
}

void TConteneur::M_FabriquerGrilleClick(QObject*)
{
    if (rechercheEnCours_)
        return;
    TFFabrique forme(TousMots->Lignes(), ReglagesFabrique(FichierReglages()), this);
    forme.ChoisirListe = [this] { return ChoisirFichier(FiltreListes, dossierListes_); };
    if (!MontrerFabrique(forme) || !forme.Faite())
        return;
    const GrilleFaite& faite = *forme.Faite();
    M_NouvelleGrilleClick();
    AfficherGrille(Grille{faite.Cases, faite.Mots, forme.NomLong(), faite.Enigme});
    ListeClick();
}

} // namespace lexivane
