// Printing: the printer setup and the solution sheet.
#include "app/Conteneur.h"

#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "output/Dessin.h"
#include "output/Impression.h"
#include "platform/services/Imprimante.h"

namespace lexivane {

void TConteneur::MConfigurerClick(QObject*)
{
    ConfigurerImprimante(this);
}

void TConteneur::M_ImprimerGrilleClick(QObject*)
{
    if (rechercheEnCours_)
        return;
    SourceImpression source;
    source.GrilleVide = Cases->Vide();
    source.TousMots = TousMots->Lignes();
    source.MotsRechercheVide = MotsRecherche->Vide();
    source.Enigme = Enigme->Texte();
    source.LegendeReste = LegendeResteAImprimer(Dessin.data());
    if (Dessin.isNull()) {
        // No search shows the editors' grid: the model may still hold the
        // one "Nouvelle grille" discarded. The sheet is the grid typed,
        // unsolved, as loading it would show it.
        Modele modele;
        RemplirModele(modele, Cases->Lignes());
        source.MotsRechercheVide = true;
        source.LegendeReste = ResteATerminer;
        MarquerModeleImprime(modele, source);
        ImprimerGrille(source, modele, LesMetriques(), *this);
        return;
    }
    MarquerModeleImprime(LeModele(), source);
    ImprimerGrille(source, LeModele(), LesMetriques(), *this);
}

} // namespace lexivane
