// The caption buttons' layout and the non-client mouse messages.
#include "frame/Boutons.h"
#include "frame/TransForm.h"

#include "platform/fenetres/Regions.h"

#include <cmath>
#include <typeinfo>

namespace lexivane {

namespace {

// The right and bottom edges lie outside the rectangle: 4, 4, 104, 24 gives 100 by 20 points.
QRect LTRB(int gauche, int haut, int droite, int bas)
{
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

} // namespace

// Fills the slots in a fixed order without gaps, so a switched-off item shifts the later ones down
// and a button must be recognised by its class, not its index. dernierBouton_ ends as the last
// index used, or -1 when there is none.
void TTransForm::DisposerBoutons()
{
    if (fenetre_ == nullptr)
        return;
    const double q = double(MetriqueSysteme(SM_CYSCREEN)) / double(MetriqueSysteme(SM_CXSCREEN));
    const int W = fenetre_->Rectangle().width();
    const int bX = largeurBord_;
    const int bY = hauteurBord_;
    const int capH = hauteurTitre_;

    // -2 asks for all buttons to be built afresh, while -1 only says that none is placed. The mark
    // is overwritten below, so the slots are emptied first.
    if (dernierBouton_ == -2)
        for (auto& bouton : listeBoutons_)
            bouton.reset();

    // With bY = 4 and capH = 20, h1 is 6, so the boxes start at 4 and are 14 high. On a 1920 by
    // 1080 screen q is 0.5625, which makes them 11 wide.
    const std::int8_t h1 = std::int8_t(bY + bY / 2);
    const TBouton::TZone R{W - capH - bX, h1 - 2, int(std::nearbyint(q * capH)), capH - h1};

    dernierBouton_ = -1;
    // The object in the slot is reused when it is of the item's class; one
    // of another class (left by a switched-off item) is replaced.
    const auto prendre = [&](auto modele, int k) {
        using Classe = std::remove_pointer_t<decltype(modele)>;
        const int index = dernierBouton_ + 1;
        auto& slot = listeBoutons_[std::size_t(index)];
        if (slot == nullptr || typeid(*slot) != typeid(Classe))
            slot = std::make_unique<Classe>(feuille_);
        // With the system menu in slot 0, slot 1 is the first box on the right and takes R. Later
        // boxes step left from their neighbour by capH + k: with W = 300, bX = 4 and capH = 20,
        // maximise is at 276 and minimise at 253.
        if (k == 0 || index <= 1) {
            slot->Zone = R;
        } else {
            const TBouton::TZone& P = listeBoutons_[std::size_t(index - 1)]->Zone;
            slot->Zone = {P.Left - capH - k, P.Top, listeBoutons_[0]->Zone.Width, P.Height};
        }
        dernierBouton_ = std::int8_t(index);
    };
    if ((boutons_ & biSystemMenu) != 0) {
        prendre(static_cast<TBoutonFermer*>(nullptr), 0);
        // prendre put this box on the right; moving it to the left border leaves R to the next
        // button. The width stays, because later boxes copy it from slot 0.
        listeBoutons_[0]->Zone = {bX, R.Top, R.Width, R.Height};
    }
    if ((boutons_ & biMaximize) != 0)
        prendre(static_cast<TBoutonMax*>(nullptr), 0);
    if ((boutons_ & biMinimize) != 0)
        prendre(static_cast<TBoutonMin*>(nullptr), 3);
    if (boutonReduire_)
        prendre(static_cast<TBoutonReduire*>(nullptr), 5);
    if (boutonToujoursVisible_)
        prendre(static_cast<TBoutonTjsVis*>(nullptr), 5);

    const int n = dernierBouton_;
    const bool menuSysteme = (boutons_ & biSystemMenu) != 0;
    int reserve = 0;
    if (n > 0 || (n == 0 && menuSysteme)) {
        const int e = boutonToujoursVisible_ || boutonReduire_ ? 1 : 0;
        // Room taken from the title: with n = 2, e = 0 and boxes 11 wide, 33 + 5 = 38.
        reserve = int(std::nearbyint((n * 1.5 + e * 0.5) * listeBoutons_[0]->Zone.Width)) + 5;
    }
    if (n < 0)
        zoneTitre_ = {bX, bY, W - bX - 1, bY + capH};
    else if (n == 0 && menuSysteme)
        zoneTitre_ = {listeBoutons_[0]->Zone.Left, bY, W - bX - 2, bY + capH};
    else
        zoneTitre_ = {bX, bY, W - 2 * bX - reserve, bY + capH};
}

QPoint TTransForm::PointSouris(ParamL l) const
{
    // In window coordinates: the same for a top-level form (whose left and
    // top are its screen position), an MDI child (whose boxes the original
    // moved by the window's screen position) and a minimised form. The
    // halves are read signed, so that a window partly left of or above the
    // screen still finds its buttons.
    const QRect WR = fenetre_->Rectangle();
    // A window whose left is -10 and a pointer at -8 give x = 2.
    return QPoint(XSigne(l) - WR.left(), YSigne(l) - WR.top());
}

// The form's own boxes are tried first, by position; only a press outside them is judged by the
// hit-test code in w.
ResultatMessage TTransForm::BoutonGaucheEnfonce(ParamW w, ParamL l)
{
    if (fenetre_ == nullptr)
        return 0;
    const QPoint pt = PointSouris(l);
    const QRect WR = fenetre_->Rectangle();
    const int bX = largeurBord_;
    const int bY = hauteurBord_;
    const int capH = hauteurTitre_;
    for (int i = 0; i <= dernierBouton_; ++i) {
        TBouton* bouton = Bouton(i);
        if (bouton == nullptr || !bouton->Contient(pt.x(), pt.y()))
            continue;
        // Slot 0 is the system menu only when that item is on; otherwise it holds an ordinary
        // button, handled below.
        if (i == 0 && (boutons_ & biSystemMenu) != 0) {
            OuvrirMenuSysteme(*this, WR.left() + bX, WR.top() + bY + capH);
            return 0;
        }
        // This local guard turns null if the action destroys the window, so the cursor line below
        // needs no member of the form.
        const QPointer<Fenetre> fenetre = fenetre_;
        if (dynamic_cast<TBoutonTjsVis*>(bouton) != nullptr)
            SetFeuilleTjsVisible(!feuilleTjsVisible_);
        else if (dynamic_cast<TBoutonReduire*>(bouton) != nullptr)
            SetFeuilleReduire(!feuilleReduire_);
        else
            bouton->ChangerEtat(!bouton->Releve);
        if (fenetre != nullptr)
            fenetre->DefinirCurseur(crArrow);
        return 0;
    }
    switch (int(w)) {
    case HTCAPTION:
        if (autoriserDeplac_)
            fenetre_->Envoyer(WM_SYSCOMMAND, SC_MOVE, 0);
        return 0;
    case HTSYSMENU:
        OuvrirMenuSysteme(*this, WR.left() + bX, WR.top() + bY + capH);
        return 0;
    // All edges and corners send the same SC_SIZE, without a direction. When resizing is off, the
    // press is swallowed and not passed on.
    case HTSIZE:
    case HTLEFT:
    case HTRIGHT:
    case HTTOP:
    case HTTOPLEFT:
    case HTTOPRIGHT:
    case HTBOTTOM:
    case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
        if (autoriserRedim_)
            fenetre_->Envoyer(WM_SYSCOMMAND, SC_SIZE, 0);
        return 0;
    case HTMINBUTTON:
    case HTMAXBUTTON:
    case HTCLOSE:
        return 0;
    default:
        return PasserFeuille(WM_NCLBUTTONDOWN, w, l);
    }
}

ResultatMessage TTransForm::DoubleClic(ParamW w, ParamL l)
{
    if (fenetre_ == nullptr)
        return 0;
    const QPoint pt = PointSouris(l);
    if ((boutons_ & biSystemMenu) != 0 && Bouton(0) != nullptr &&
        Bouton(0)->Contient(pt.x(), pt.y())) {
        fenetre_->Fermer();
        return 0;
    }
    // Closing may destroy the window. The local guard tells, and the message is passed on only if
    // the window is still there.
    const QPointer<Fenetre> fenetre = fenetre_;
    if (int(w) == HTSYSMENU)
        fenetre_->Fermer();
    if (fenetre == nullptr)
        return 0;
    return PasserFeuille(WM_NCLBUTTONDBLCLK, w, l);
}

ResultatMessage TTransForm::CurseurSouris(ParamW, ParamL l)
{
    if (fenetre_ == nullptr)
        return 0;
    // The low byte carries the hit-test code and is read signed, so that an error code such as
    // 0xFE becomes -2 and keeps the arrow instead of passing for a large border code.
    const int code = int(std::int8_t(std::uint8_t(l & 0xFF)));
    TCursor curseur = crArrow;
    if (code >= 3 && autoriserRedim_)
        curseur = CurseurPourCode(code);
    if (fenetre_->Curseur() != curseur)
        fenetre_->DefinirCurseur(curseur);
    return 0;
}

// The form handles the new size first, then the buttons are placed, their states set and the
// caption repainted. fenetre_ is tested again after the steps that may clear it.
ResultatMessage TTransForm::Taille(ParamW w, ParamL l)
{
    const ResultatMessage resultat = PasserFeuille(WM_SIZE, w, l);
    if (fenetre_ == nullptr)
        return resultat;
    DisposerBoutons();
    const bool iconique = fenetre_->Iconique();
    const bool agrandie = fenetre_->Agrandie();
    // The minimise button gets false while the window is iconic, the maximise button false while
    // it is maximised. This must follow DisposerBoutons, which may have replaced the objects.
    for (int i = 0; i <= dernierBouton_; ++i) {
        if (auto* min = dynamic_cast<TBoutonMin*>(Bouton(i)))
            min->ChangerEtat(!iconique);
        else if (auto* max = dynamic_cast<TBoutonMax*>(Bouton(i)))
            max->ChangerEtat(!agrandie);
        if (fenetre_ == nullptr)
            return resultat;
    }
    SuivreHauteur();
    if (fenetre_ == nullptr)
        return resultat;
    const QRect WR = fenetre_->Rectangle();
    // The caption band in screen coordinates, as WM_NCPAINT expects its region. It is a named
    // local so that the handle outlives the call to Envoyer.
    const RegionTemporaire bande(LTRB(WR.left() + largeurBord_, WR.top() + hauteurBord_,
                                      WR.left() + WR.width(),
                                      WR.top() + hauteurBord_ + hauteurTitre_));
    fenetre_->Envoyer(WM_NCPAINT, bande.Poignee(), 0);
    return resultat;
}

} // namespace lexivane
