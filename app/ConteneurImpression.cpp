// Printing: the printer setup and the solution sheet.
#include "app/Conteneur.h"

#include "engine/Modele.h"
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
    MarquerModeleImprime(LeModele(), source);
    ImprimerGrille(source, LeModele(), LesMetriques(), *this);
}

} // namespace lexivane
