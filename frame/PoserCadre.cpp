/*
 * Turns a plain settings record into a live frame on a form, through the component's setters and
 * then its end-of-loading step.
 */
#include "frame/PoserCadre.h"

namespace lexivane {

TFont PoliceChicago(int hauteur, Couleur couleur)
{
    TFont police;
    police.Name = "Chicago";
    // Negative for a character height, the sign TFont::SetSize stores too.
    police.Height = -hauteur;
    police.Color = couleur;
    return police;
}

TTransForm* PoserCadre(QWidget* forme, const ReglagesCadre& reglages)
{
    if (forme == nullptr)
        return nullptr;
    // A form that already has a frame keeps it unchanged: the settings passed here are not
    // applied.
    if (TTransForm* existant = TrouverCadre(forme))
        return existant;
    // Owned by the form, as its child.
    auto* cadre = new TTransForm(forme);
    cadre->SetGrandesPolices(reglages.GrandesPolices);
    cadre->SetBordExt(reglages.BordExt);
    cadre->SetBordInt(reglages.BordInt);
    cadre->SetCoinsRedimension(reglages.CoinsRedimension);
    cadre->SetForcerCouleur(reglages.ForcerCouleur);
    cadre->SetLigneBarreTitre(reglages.LigneBarreTitre);
    cadre->SetTitre3D(reglages.Titre3D);
    cadre->SetTitreAlign(reglages.TitreAlign);
    if (!reglages.TitreFonte.Name.empty())
        cadre->SetTitreFonte(reglages.TitreFonte);
    cadre->SetBoutons(reglages.Boutons);
    cadre->SetBoutonReduire(reglages.BoutonReduire);
    cadre->SetBoutonToujoursVisible(reglages.BoutonToujoursVisible);
    cadre->SetGrandeIcone(reglages.GrandeIcone);
    cadre->SetMotif(reglages.Motif);
    cadre->SetAutoriserRedim(reglages.AutoriserRedim);
    cadre->SetAutoriserDeplac(reglages.AutoriserDeplac);
    cadre->SetEnregistrerInfosW(reglages.EnregistrerInfosW);
    cadre->SetFeuilleTjsVisible(reglages.FeuilleTjsVisible);
    cadre->SetFeuilleReduire(reglages.FeuilleReduire);
    // Runs last because it scales the title font: a font set after it would keep its unscaled
    // size.
    cadre->Loaded();
    return cadre;
}

} // namespace lexivane
