#pragma once
// TTransForm: the component a form carries to draw and run its own window
// frame. Put on a form, it takes over the form window's procedure and paints
// the whole non-client area (borders, striped title bar, engraved title,
// icon, caption buttons), runs its caption buttons, moving and resizing and
// its own system menu, paints a pattern or a texture on the client
// background, adapts the form to the screen's pixels per inch at the end of
// loading and can keep the window's geometry in an INI file.
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/Messages.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace lexivane {

class ContexteDessin;
class TBouton;

enum TPanelBevel { BvNone = 0, BvLowered = 1, BvRaised = 2 };
enum TAlignment { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// A set of border icons.
using TBorderIcons = std::uint8_t;
constexpr TBorderIcons biSystemMenu = 1;
constexpr TBorderIcons biMinimize = 2;
constexpr TBorderIcons biMaximize = 4;

// A font as the form framework keeps it: a Windows face name, a height with
// the Windows sign rule (negative: character height in pixels), a style and
// a colour. The size in points follows the screen's pixels per inch.
struct TFont {
    std::string Name = "System";
    int Height = -13;
    bool Gras = false;
    bool Italique = false;
    Couleur Color = clWindowText;

    int Size() const;
    void SetSize(int points);
    bool operator==(const TFont&) const = default;
};

// Left, top, right, bottom.
struct RectangleCadre {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const RectangleCadre&) const = default;
};

class TTransForm final : public QObject {
    Q_OBJECT

public:
    // Creation with the owner form: metrics, initial properties, then the
    // form window's procedure (and the MDI client's) is replaced.
    explicit TTransForm(QWidget* proprietaire);
    ~TTransForm() override;

    // The framework's end-of-loading notification: adaptation to the
    // screen's pixels per inch, the saved geometry, the button layout.
    void Loaded();

    bool GrandesPolices() const { return grandesPolices_; }
    void SetGrandesPolices(bool valeur) { grandesPolices_ = valeur; }
    TPanelBevel BordExt() const { return bordExt_; }
    void SetBordExt(TPanelBevel valeur);
    TPanelBevel BordInt() const { return bordInt_; }
    void SetBordInt(TPanelBevel valeur);
    bool CoinsRedimension() const { return coinsRedimension_; }
    void SetCoinsRedimension(bool valeur);
    Couleur ForcerCouleur() const { return forcerCouleur_; }
    void SetForcerCouleur(Couleur valeur);
    TPanelBevel LigneBarreTitre() const { return ligneBarreTitre_; }
    void SetLigneBarreTitre(TPanelBevel valeur);
    TPanelBevel Titre3D() const { return titre3D_; }
    void SetTitre3D(TPanelBevel valeur);
    TAlignment TitreAlign() const { return titreAlign_; }
    void SetTitreAlign(TAlignment valeur);
    const TFont& TitreFonte() const { return *titreFonte_; }
    void SetTitreFonte(const TFont& valeur);
    TBorderIcons Boutons() const { return boutons_; }
    void SetBoutons(TBorderIcons valeur);
    bool BoutonReduire() const { return boutonReduire_; }
    void SetBoutonReduire(bool valeur);
    bool BoutonToujoursVisible() const { return boutonToujoursVisible_; }
    void SetBoutonToujoursVisible(bool valeur);
    bool GrandeIcone() const { return grandeIcone_; }
    void SetGrandeIcone(bool valeur);
    std::uint16_t Motif() const { return motif_; }
    void SetMotif(std::uint16_t valeur);
    const QImage& BitmapFenetre() const { return *bitmapFenetre_; }
    void SetBitmapFenetre(const QImage* valeur);
    const QImage& BitmapCTexture() const { return *bitmapCTexture_; }
    void SetBitmapCTexture(const QImage* valeur);
    bool AutoriserRedim() const { return autoriserRedim_; }
    void SetAutoriserRedim(bool valeur) { autoriserRedim_ = valeur; }
    bool AutoriserDeplac() const { return autoriserDeplac_; }
    void SetAutoriserDeplac(bool valeur) { autoriserDeplac_ = valeur; }
    bool EnregistrerInfosW() const { return enregistrerInfosW_; }
    void SetEnregistrerInfosW(bool valeur) { enregistrerInfosW_ = valeur; }
    bool FeuilleTjsVisible() const { return feuilleTjsVisible_; }
    void SetFeuilleTjsVisible(bool valeur);
    bool FeuilleReduire() const { return feuilleReduire_; }
    void SetFeuilleReduire(bool valeur);

    // Frame state, for the buttons, the system menu and the tests.
    QWidget* Feuille() const { return feuille_; }
    Fenetre* FenetreFeuille() const { return fenetre_; }
    Fenetre* FenetreClient() const { return client_; }
    bool Accroche() const { return accroche_; }
    int LargeurBord() const { return largeurBord_; }
    int HauteurBord() const { return hauteurBord_; }
    int HauteurTitre() const { return hauteurTitre_; }
    int HauteurMenu() const { return hauteurMenu_; }
    const QColor& CouleurFond() const { return couleurFond_; }
    const QColor& CouleurClaire() const { return couleurClaire_; }
    const QColor& CouleurOmbre() const { return couleurOmbre_; }
    std::int16_t HauteurSauvee() const { return hauteurSauvee_; }
    void SetHauteurSauvee(int hauteur) { hauteurSauvee_ = std::int16_t(hauteur & 0xFFFF); }
    // The form's height as it is, or the full height it comes back to while
    // it is down to its title bar: the height worth keeping.
    int HauteurComplete() const;
    // Down to its title bar (a height below the caption and both borders).
    bool Reduite() const;
    std::int8_t DernierBouton() const { return dernierBouton_; }
    TBouton* Bouton(int index) const;
    const RectangleCadre& ZoneTitre() const { return zoneTitre_; }

    // Lays out the caption buttons and computes the title area.
    void DisposerBoutons();

    // The replacement window procedures of the form window and of the MDI
    // client window.
    ResultatMessage ProcFeuille(unsigned message, ParamW w, ParamL l);
    ResultatMessage ProcClient(unsigned message, ParamW w, ParamL l);

    // The window-geometry file: beside the executable, named after it.
    static std::filesystem::path FichierInfos();
    void LireInfosFenetre();
    void EcrireInfosFenetre();

    // The maker's identification text written under "Brevanic Software".
    static const char* const IdentificationBrevanic;

private:
    void LireMetriques();
    void Repeindre();
    void CalculerCouleurs();
    void EffacerFondClient();
    void Accrocher();
    void Decrocher();
    bool AIcone() const;
    // Keeps the reduce flag, its button and the saved height in line with
    // the window's real height, whichever way that height was reached.
    void SuivreHauteur();

    // Messages.
    ResultatMessage PasserFeuille(unsigned message, ParamW w, ParamL l);
    ResultatMessage PeindreCadre(ParamW region);
    ResultatMessage PeindreFond(ParamW contexte);
    ResultatMessage PeindreFondClient(ParamW contexte);
    ResultatMessage ChangementCouleurs(ParamW w, ParamL l);
    ResultatMessage ChangementTexte(ParamW w, ParamL l);
    ResultatMessage BoutonGaucheEnfonce(ParamW w, ParamL l);
    ResultatMessage DoubleClic(ParamW w, ParamL l);
    ResultatMessage CurseurSouris(ParamW w, ParamL l);
    ResultatMessage Taille(ParamW w, ParamL l);
    void RepeindreBandeTitre(int droite);
    QPoint PointSouris(ParamL l) const;

    // Painting steps.
    void PeindreBords(ContexteDessin& dc);
    void PeindreBarreTitre(ContexteDessin& dc);
    void PeindreTitre(ContexteDessin& dc);
    void PeindreLigneTitre(ContexteDessin& dc);
    void PeindreLigneMenu(ContexteDessin& dc);
    void TracerRelief(ContexteDessin& dc, int l, int t, int r, int b, bool releve);
    void PeindreMotif(ContexteDessin& dc, int gauche, int haut, int droite, int bas);

    QPointer<QWidget> feuille_;
    QPointer<Fenetre> fenetre_;
    QPointer<Fenetre> client_;
    bool accroche_ = false;

    bool grandesPolices_ = false;
    TPanelBevel bordExt_ = BvNone;
    TPanelBevel bordInt_ = BvNone;
    bool coinsRedimension_ = false;
    Couleur forcerCouleur_ = clBlack;
    TPanelBevel ligneBarreTitre_ = BvNone;
    TPanelBevel titre3D_ = BvNone;
    TAlignment titreAlign_ = taLeftJustify;
    std::unique_ptr<TFont> titreFonte_;
    TBorderIcons boutons_ = 0;
    bool boutonReduire_ = false;
    bool boutonToujoursVisible_ = false;
    bool grandeIcone_ = false;
    std::uint16_t motif_ = 0;
    std::unique_ptr<QImage> bitmapFenetre_;
    std::unique_ptr<QImage> bitmapCTexture_;
    bool autoriserRedim_ = false;
    bool autoriserDeplac_ = false;
    bool enregistrerInfosW_ = false;
    bool feuilleTjsVisible_ = false;
    bool feuilleReduire_ = false;
    // While the reduce button acts, the sizes it makes are its own.
    bool reductionEnCours_ = false;

    std::uint8_t largeurBord_ = 0;
    std::uint8_t hauteurBord_ = 0;
    std::uint8_t hauteurTitre_ = 0;
    std::uint8_t hauteurMenu_ = 0;
    std::uint8_t largeurAscenseur_ = 0;
    std::uint8_t hauteurAscenseur_ = 0;
    QColor couleurFond_;
    QColor couleurClaire_;
    QColor couleurOmbre_;
    std::int16_t hauteurSauvee_ = 0;
    ProcedureFenetre ancienneProc_;
    ProcedureFenetre ancienneProcClient_;
    std::array<std::unique_ptr<TBouton>, 5> listeBoutons_;
    std::int8_t dernierBouton_ = -2;
    RectangleCadre zoneTitre_;
};

// The frame component of a form: its child named "TransForm1", whatever
// the case; nullptr when the form has none.
TTransForm* TrouverCadre(const QWidget* forme);

// Opens the frame's system menu for its form at the screen point (x, y).
void OuvrirMenuSysteme(TTransForm& cadre, int x, int y);

} // namespace lexivane
