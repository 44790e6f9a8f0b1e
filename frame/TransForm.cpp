/*
 * Replaces a form's window procedure, and that of its MDI client if it has one, to give the form
 * its own frame and caption buttons. The constructor sets the defaults and hooks the window last;
 * the destructor unhooks it. Setters for the frame's look store a value and send WM_NCPAINT, while
 * those for the reduced and always-on-top states also switch the matching button, which runs its
 * action. SuivreHauteur works the other way, bringing flag and button in line with a height
 * changed elsewhere. Loaded belongs after the settings and should run once, since it scales the
 * window and the title font.
 */
#include "frame/TransForm.h"

#include "frame/Boutons.h"
#include "platform/fenetres/ContexteDessin.h"

#include <QMdiArea>

#include <cmath>
#include <cstdlib>

namespace lexivane {

namespace {

// The original's MulDiv: a × b / c rounded to the nearest, halves away from
// zero.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long produit = static_cast<long long>(a) * b;
    // Half the divisor is added to absolute values and the sign put back after: 9 × 96 / 72 gives
    // (864 + 36) / 72 = 12, and -11 × 72 / 96 gives (792 + 48) / 96 = 8, then -8.
    const long long quotient = (std::llabs(produit) + std::llabs(c) / 2) / std::llabs(c);
    return int((produit < 0) != (c < 0) ? -quotient : quotient);
}

// Rounding of the original's Round: halves to the even neighbour.
int Arrondi(double valeur)
{
    // Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
    return int(std::nearbyint(valeur));
}

} // namespace

int TFont::Size() const
{
    return -MulDiv(Height, 72, PixelsParPouce());
}

// At 96 pixels per inch, 8 points make 10.67 pixels, stored as -11; Size() turns that back into 8.
void TFont::SetSize(int points)
{
    Height = -MulDiv(points, PixelsParPouce(), 72);
}

// Looks at direct children only, and wants both the name and the type. A frame given another
// object name would not be found, and PoserCadre would add a second one.
TTransForm* TrouverCadre(const QWidget* forme)
{
    if (forme == nullptr)
        return nullptr;
    for (QObject* enfant : forme->children())
        if (enfant->objectName().compare(QLatin1String("TransForm1"), Qt::CaseInsensitive) == 0)
            if (auto* cadre = qobject_cast<TTransForm*>(enfant))
                return cadre;
    return nullptr;
}

TTransForm::TTransForm(QWidget* proprietaire) : QObject(proprietaire), feuille_(proprietaire)
{
    setObjectName(QStringLiteral("TransForm1"));
    fenetre_ = Fenetre::Attacher(proprietaire);

    LireMetriques();
    largeurAscenseur_ = std::uint8_t(MetriqueSysteme(SM_CXVSCROLL));
    hauteurAscenseur_ = std::uint8_t(MetriqueSysteme(SM_CYHSCROLL));

    SetBordExt(BvRaised);
    SetBordInt(BvRaised);
    SetForcerCouleur(clBtnFace);
    SetLigneBarreTitre(BvLowered);
    SetTitre3D(BvRaised);
    SetTitreAlign(taLeftJustify);

    titreFonte_ = std::make_unique<TFont>();
    if (feuille_ != nullptr) {
        titreFonte_->Name = feuille_->font().family().toStdString();
        titreFonte_->Height = -feuille_->font().pixelSize();
        titreFonte_->Gras = feuille_->font().bold();
        titreFonte_->Italique = feuille_->font().italic();
    }
    // Name and height are set here, so what the title keeps from the form's font is bold and
    // italic.
    titreFonte_->Name = "Chicago";
    titreFonte_->SetSize(9);

    bitmapFenetre_ = std::make_unique<QImage>();
    bitmapCTexture_ = std::make_unique<QImage>();

    grandesPolices_ = true;
    SetGrandeIcone(true);
    autoriserDeplac_ = true;
    autoriserRedim_ = true;
    SetMotif(0);

    if (fenetre_ != nullptr)
        hauteurSauvee_ = std::int16_t(fenetre_->Limites().height() & 0xFFFF);
    // With -2 the loops up to dernierBouton_ visit nothing.
    dernierBouton_ = -2;

    // From here on messages come to this object, so its members are set before.
    Accrocher();
}

TTransForm::~TTransForm()
{
    // A form deleting its children no longer lists the one being deleted.
    const bool formeDetruite = feuille_ == nullptr || !feuille_->children().contains(this);
    // Done before Decrocher and before the buttons and images go, so a message sent by this call
    // still finds the hook and its data whole.
    if (accroche_ && formeDetruite && fenetre_ != nullptr && !fenetre_->Detruite())
        fenetre_->Detruire();

    for (auto& bouton : listeBoutons_)
        bouton.reset();
    bitmapFenetre_.reset();
    bitmapCTexture_.reset();
    titreFonte_.reset();

    // The hooks capture this object's address and must be gone before it is.
    if (accroche_) {
        Decrocher();
        // The system draws its own frame again.
        if (!formeDetruite && fenetre_ != nullptr)
            fenetre_->Envoyer(WM_NCPAINT, 0, 0);
    }
}

// Not to be called twice without Decrocher: the second call would save the hook itself as the
// procedure to go back to.
void TTransForm::Accrocher()
{
    if (fenetre_ == nullptr)
        return;
    ancienneProc_ = fenetre_->DefinirProcedure(
        [this](unsigned message, ParamW w, ParamL l) { return ProcFeuille(message, w, l); });
    if (QMdiArea* zone = fenetre_->ZoneMDI()) {
        client_ = Fenetre::AttacherClient(zone);
        ancienneProcClient_ = client_->DefinirProcedure(
            [this](unsigned message, ParamW w, ParamL l) { return ProcClient(message, w, l); });
    }
    accroche_ = true;
}

void TTransForm::Decrocher()
{
    if (!accroche_)
        return;
    accroche_ = false;
    if (client_ != nullptr)
        client_->DefinirProcedure(ancienneProcClient_);
    if (fenetre_ != nullptr)
        fenetre_->DefinirProcedure(ancienneProc_);
}

// Each metric is kept in one byte, so its range is 0 to 255.
void TTransForm::LireMetriques()
{
    // Every form of the program keeps the sizeable border style.
    largeurBord_ = std::uint8_t(MetriqueSysteme(SM_CXFRAME));
    hauteurBord_ = std::uint8_t(MetriqueSysteme(SM_CYFRAME));
    hauteurTitre_ = std::uint8_t(MetriqueSysteme(SM_CYCAPTION));
    hauteurMenu_ = std::uint8_t(MetriqueSysteme(SM_CYMENU));
}

void TTransForm::Repeindre()
{
    if (fenetre_ != nullptr)
        fenetre_->Envoyer(WM_NCPAINT, 0, 0);
}

// The button face colour goes with the system's highlight and shadow; any other colour gets plain
// white and black edges.
void TTransForm::CalculerCouleurs()
{
    if (forcerCouleur_ == clBtnFace) {
        couleurFond_ = CouleurSysteme(COLOR_BTNFACE);
        couleurClaire_ = CouleurSysteme(COLOR_BTNHIGHLIGHT);
        couleurOmbre_ = CouleurSysteme(COLOR_BTNSHADOW);
        return;
    }
    // Another system colour is read now, as the form framework would.
    couleurFond_ = VersQColor(forcerCouleur_);
    couleurClaire_ = QColor(255, 255, 255);
    couleurOmbre_ = QColor(0, 0, 0);
}

void TTransForm::EffacerFondClient()
{
    if (fenetre_ == nullptr)
        return;
    auto dc = fenetre_->ContexteClient();
    fenetre_->Envoyer(WM_ERASEBKGND, dc->Poignee(), 0);
}

// windowIcon() falls back to the application's icon, so the attribute is needed to tell that the
// form has one of its own.
bool TTransForm::AIcone() const
{
    return feuille_ != nullptr && feuille_->testAttribute(Qt::WA_SetWindowIcon) &&
           !feuille_->windowIcon().isNull();
}

// True up to a title bar and two borders exactly: with a title of 18 and borders of 4 the limit is
// 27, so 26 is reduced and 27 is not.
bool TTransForm::Reduite() const
{
    return fenetre_ != nullptr &&
           fenetre_->Rectangle().height() < hauteurTitre_ + 2 * hauteurBord_ + 1;
}

// A reduced form answers with the height saved before, but only when it has the reduce button;
// without it the current height is given.
int TTransForm::HauteurComplete() const
{
    if (fenetre_ == nullptr)
        return 0;
    return Reduite() && boutonReduire_ ? hauteurSauvee_ : fenetre_->Rectangle().height();
}

void TTransForm::SuivreHauteur()
{
    // Only a normal window has a height of its own: a minimised one is a
    // bar whatever its height, a maximised one takes the screen's.
    if (fenetre_ == nullptr || !boutonReduire_ || reductionEnCours_ || fenetre_->Etat() != EtatFenetre::Normal)
        return;
    const bool reduite = Reduite();
    // Saved ahead of the flag test below, so that a plain resize is remembered too.
    if (!reduite)
        hauteurSauvee_ = std::int16_t(fenetre_->Rectangle().height() & 0xFFFF);
    if (reduite == feuilleReduire_)
        return;
    // Dragged down to its title bar or back up, restored at such a height:
    // the flag and the button follow without acting again.
    feuilleReduire_ = reduite;
    // Releve is written directly because ChangerEtat would run the button's action and resize the
    // form again.
    for (int i = 0; i <= dernierBouton_; ++i)
        if (auto* bouton = dynamic_cast<TBoutonReduire*>(Bouton(i)))
            bouton->Releve = !reduite;
    Repeindre();
}

// Null for an index outside the list; the callers' dynamic_cast passes a null through, so they
// need no test of their own.
TBouton* TTransForm::Bouton(int index) const
{
    if (index < 0 || index >= int(listeBoutons_.size()))
        return nullptr;
    return listeBoutons_[std::size_t(index)].get();
}

// Like the setters below, returns at once on an unchanged value and so spares a repaint.
void TTransForm::SetBordExt(TPanelBevel valeur)
{
    if (valeur == bordExt_)
        return;
    bordExt_ = valeur;
    Repeindre();
}

void TTransForm::SetBordInt(TPanelBevel valeur)
{
    if (valeur == bordInt_)
        return;
    bordInt_ = valeur;
    Repeindre();
}

void TTransForm::SetCoinsRedimension(bool valeur)
{
    if (valeur == coinsRedimension_)
        return;
    coinsRedimension_ = valeur;
    Repeindre();
}

void TTransForm::SetForcerCouleur(Couleur valeur)
{
    if (valeur == forcerCouleur_)
        return;
    forcerCouleur_ = valeur;
    CalculerCouleurs();
    Repeindre();
}

void TTransForm::SetLigneBarreTitre(TPanelBevel valeur)
{
    if (valeur == ligneBarreTitre_)
        return;
    ligneBarreTitre_ = valeur;
    Repeindre();
}

void TTransForm::SetTitre3D(TPanelBevel valeur)
{
    if (valeur == titre3D_)
        return;
    titre3D_ = valeur;
    Repeindre();
}

void TTransForm::SetTitreAlign(TAlignment valeur)
{
    if (valeur == titreAlign_)
        return;
    titreAlign_ = valeur;
    Repeindre();
}

// Compares addresses, not contents: an equal font held elsewhere is still copied and repainted.
void TTransForm::SetTitreFonte(const TFont& valeur)
{
    if (&valeur == titreFonte_.get())
        return;
    *titreFonte_ = valeur;
    Repeindre();
}

void TTransForm::SetBoutons(TBorderIcons valeur)
{
    if (valeur == boutons_)
        return;
    boutons_ = valeur;
    dernierBouton_ = -2;
    Repeindre();
}

void TTransForm::SetBoutonReduire(bool valeur)
{
    if (valeur == boutonReduire_)
        return;
    // The switch only lays the row out again: flipping the button would
    // reduce or restore the form as a side effect of a setting.
    boutonReduire_ = valeur;
    DisposerBoutons();
    Repeindre();
}

void TTransForm::SetBoutonToujoursVisible(bool valeur)
{
    if (valeur == boutonToujoursVisible_)
        return;
    boutonToujoursVisible_ = valeur;
    DisposerBoutons();
    Repeindre();
}

void TTransForm::SetGrandeIcone(bool valeur)
{
    if (valeur == grandeIcone_)
        return;
    grandeIcone_ = valeur;
    Repeindre();
    EffacerFondClient();
}

void TTransForm::SetMotif(std::uint16_t valeur)
{
    if (valeur == motif_)
        return;
    motif_ = valeur;
    Repeindre();
}

// Null clears the image. The pointer itself is not kept, so the caller still owns what it passed.
void TTransForm::SetBitmapFenetre(const QImage* valeur)
{
    *bitmapFenetre_ = valeur != nullptr ? valeur->convertToFormat(QImage::Format_RGB32) : QImage();
    EffacerFondClient();
}

// Stores the image without asking for a redraw, unlike SetBitmapFenetre.
void TTransForm::SetBitmapCTexture(const QImage* valeur)
{
    *bitmapCTexture_ = valeur != nullptr ? valeur->convertToFormat(QImage::Format_RGB32) : QImage();
}

void TTransForm::SetFeuilleTjsVisible(bool valeur)
{
    if (valeur == feuilleTjsVisible_)
        return;
    // Stored before the button acts, so a call back with the same value stops at the test above.
    // Without such a button in the row only the flag changes, and the window order is left to the
    // caller, as MTjsVisibleClick does.
    feuilleTjsVisible_ = valeur;
    for (int i = 0; i <= dernierBouton_; ++i)
        if (auto* bouton = dynamic_cast<TBoutonTjsVis*>(Bouton(i))) {
            bouton->ChangerEtat(!bouton->Releve);
            break;
        }
    DisposerBoutons();
    Repeindre();
}

void TTransForm::SetFeuilleReduire(bool valeur)
{
    if (valeur == feuilleReduire_)
        return;
    feuilleReduire_ = valeur;
    for (int i = 0; i <= dernierBouton_; ++i)
        if (auto* bouton = dynamic_cast<TBoutonReduire*>(Bouton(i))) {
            // The action may destroy the form, and this frame with it as its child. The guarded
            // local copy tells, and the return then avoids touching any member.
            const QPointer<QWidget> feuille = feuille_;
            // Keeps SuivreHauteur from reacting to the heights the action itself sets.
            reductionEnCours_ = true;
            bouton->ChangerEtat(!bouton->Releve);
            if (feuille == nullptr)
                return;
            reductionEnCours_ = false;
            break;
        }
    DisposerBoutons();
    Repeindre();
}

void TTransForm::Loaded()
{
    if (grandesPolices_ && fenetre_ != nullptr) {
        // The form framework's scaled flag has no use here: Qt lays out in
        // pixels as given.
        const double r = PixelsParPouce() / 96.0;
        const QRect limites = fenetre_->Limites();
        const int largeur = Arrondi(r * limites.width());
        int hauteur;
        // At 120 pixels per inch r is 1.25 and a title of 20 to 25 counts as scaled: a height of
        // 300 becomes 375. With a title of 30 the difference is added: 375 + 30 - 22.5 - 1.25 =
        // 381.25, so 381.
        if (16 * r <= hauteurTitre_ && hauteurTitre_ <= 20 * r)
            hauteur = Arrondi(r * limites.height());
        else
            hauteur = Arrondi(r * limites.height() + hauteurTitre_ - 18 * r - r);
        fenetre_->DefinirLimites(QRect(limites.left(), limites.top(), largeur, hauteur));
        // With r at 1.25, 9 points become 11.25, rounded to 11.
        titreFonte_->SetSize(Arrondi(titreFonte_->Size() * r));
    }
    // Read after the scaling, so what it restores is not scaled again.
    if (enregistrerInfosW_)
        LireInfosFenetre();
    DisposerBoutons();
}

} // namespace lexivane
