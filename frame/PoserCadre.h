#pragma once
// Puts the frame component on a form in one call, as loading the form from
// its resource did: the component is created (it hooks the form's window),
// the stored properties are set in their declaration order, then the
// end-of-loading step runs. Call it at the end of the form's constructor,
// once its controls exist (and, for an MDI child, once it is in its
// subwindow).
#include "frame/TransForm.h"

namespace lexivane {

struct ReglagesCadre {
    bool GrandesPolices = true;
    TPanelBevel BordExt = BvRaised;
    TPanelBevel BordInt = BvRaised;
    bool CoinsRedimension = false;
    Couleur ForcerCouleur = clBtnFace;
    TPanelBevel LigneBarreTitre = BvLowered;
    TPanelBevel Titre3D = BvRaised;
    TAlignment TitreAlign = taLeftJustify;
    // Empty name: the component's own (the form's font, "Chicago", size 9).
    TFont TitreFonte{.Name = "", .Height = 0};
    TBorderIcons Boutons = 0;
    bool BoutonReduire = false;
    bool BoutonToujoursVisible = false;
    bool GrandeIcone = true;
    std::uint16_t Motif = 0;
    bool AutoriserRedim = true;
    bool AutoriserDeplac = true;
    bool EnregistrerInfosW = false;
    bool FeuilleTjsVisible = false;
    bool FeuilleReduire = false;
};

// The title font of the program's forms: "Chicago" with a character height
// of `hauteur` pixels.
TFont PoliceChicago(int hauteur, Couleur couleur);

// The form's frame (the existing one when the form already has one).
TTransForm* PoserCadre(QWidget* forme, const ReglagesCadre& reglages);

} // namespace lexivane
