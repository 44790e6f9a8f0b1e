// The non-client area: borders, title bar, title, rules, buttons and icon.
#include "frame/Boutons.h"
#include "frame/TransForm.h"

#include "platform/dessin/Polices.h"
#include "platform/fenetres/ContexteDessin.h"
#include "platform/fenetres/Regions.h"

#include <QApplication>

#include <cstdlib>

namespace lexivane {

namespace {

// The right and bottom edges are exclusive: LTRB(4, 4, 10, 8) is 6 wide and 4 high. Going through
// a width matters because QRect's constructor from two points counts the last pixel in.
QRect LTRB(int gauche, int haut, int droite, int bas)
{
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

const QColor Noir(0, 0, 0);
const QColor Blanc(255, 255, 255);

// The padded title lived in a 256-byte buffer: three spaces on each side
// and the terminating zero leave room for 249 characters of caption.
constexpr int LongueurMaxTitre = 249;

} // namespace

void TTransForm::TracerRelief(ContexteDessin& dc, int l, int t, int r, int b, bool releve)
{
    // The namespace is spelled out because the bare name would find this member, which hides the
    // free function.
    lexivane::TracerRelief(dc, l, t, r, b, couleurClaire_, couleurOmbre_, releve);
}

// Paints back to front: the system's own parts first, then borders, striped bar, title, rule,
// buttons and icon, each covering what lies under it. The result is the one PasserFeuille gave for
// the system parts, or 0 when there were none.
ResultatMessage TTransForm::PeindreCadre(ParamW region)
{
    if (fenetre_ == nullptr)
        return 0;
    Fenetre& fenetre = *fenetre_;
    auto dc = fenetre.ContexteFenetre();
    const QRect WR = fenetre.Rectangle();
    const int W = WR.width();
    const int H = WR.height();
    const int bX = largeurBord_;
    const int bY = hauteurBord_;
    const int capH = hauteurTitre_;
    // The last row above the client area, counted from the window's top.
    const int CT = fenetre.RectangleClient().top() - 1;
    const int droiteWR = WR.left() + W;
    const int basWR = WR.top() + H;

    QRect B(0, 0, W, H);
    // The message's region is in screen coordinates, the painting in window ones: for a window at
    // (100, 50), a box at (110, 60) becomes (10, 10). Only the bounding box is kept, and without a
    // region the whole window is painted.
    if (const QRegion* zone = RegionDe(region)) {
        const QRect boite = zone->boundingRect();
        B = QRect(boite.left() - WR.left(), boite.top() - WR.top(), boite.width(), boite.height());
    }
    const int bGauche = B.left();
    const int bHaut = B.top();
    const int bDroite = B.left() + B.width();
    const int bBas = B.top() + B.height();

    const int TB = bY + capH;
    // The menu bar and scroll bars are left to the system. Their strips are gathered in screen
    // coordinates, as WM_NCPAINT expects.
    QRegion systeme;
    if (fenetre.AMenu() && TB + hauteurMenu_ < bHaut + bBas && bHaut < CT)
        systeme += LTRB(WR.left() + bX, WR.top() + TB, droiteWR - bX, WR.top() + CT);
    if ((fenetre.Style() & WS_HSCROLL) != 0)
        systeme += LTRB(WR.left() + bX, basWR - hauteurAscenseur_ - bY, droiteWR - bX, basWR - bY);
    if ((fenetre.Style() & WS_VSCROLL) != 0)
        systeme += LTRB(droiteWR - bX - largeurAscenseur_, WR.top() + TB, droiteWR - bX, basWR - bY);
    ResultatMessage resultat = 0;
    if (!systeme.isEmpty()) {
        // The region holds just those strips, so borders and caption are not asked for. It must
        // stay alive until the call returns, since only its handle is passed.
        const RegionTemporaire parties(systeme);
        resultat = PasserFeuille(WM_NCPAINT, parties.Poignee(), 0);
    }

    // Set before any painting step: PeindreBords reads this clip back to decide which sides to
    // redraw.
    const QRegion decoupe(B);
    dc->SelectionnerRegion(&decoupe);

    if (!fenetre.Agrandie())
        PeindreBords(*dc);

    if (dc->RectangleVisible(zoneTitre_.Left, zoneTitre_.Top, W - bX, CT)) {
        PeindreBarreTitre(*dc);
        if (!fenetre.Texte().isEmpty() && !fenetre.Iconique())
            PeindreTitre(*dc);
        if (ligneBarreTitre_ != BvNone)
            PeindreLigneTitre(*dc);

        const bool menuSysteme = (boutons_ & biSystemMenu) != 0;
        if (menuSysteme && Bouton(0) != nullptr &&
            bX + Bouton(0)->Zone.Left + Bouton(0)->Zone.Width > bGauche)
            Bouton(0)->Peindre(*dc);
        // Button 0 is drawn above when it is the system menu's, so the others start at 1. With a
        // last index of 3 this draws 1, 2, then 3; with a last index of 0 nothing is drawn twice.
        // Without a system menu, button 0 belongs to this group. The initial index -2 draws none.
        const int f = menuSysteme ? 1 : 0;
        const int n = dernierBouton_;
        if (n > f - 1 && Bouton(n) != nullptr && Bouton(n)->Zone.Left < bDroite) {
            for (int j = f; j < n; ++j)
                if (TBouton* bouton = Bouton(j); bouton != nullptr && bouton->Zone.Left < bDroite)
                    bouton->Peindre(*dc);
            Bouton(n)->Peindre(*dc);
        }

        if (!bitmapFenetre_->isNull()) {
            QApplication::beep();
            dc->CopierImage(QPoint(bX, bY), *bitmapFenetre_);
        }
        if (AIcone()) {
            const QIcon icone = feuille_->windowIcon();
            // The large icon needs a window taller than its caption and both borders. With capH 18
            // and bY 4 the height must exceed 27; otherwise a 15-pixel icon is drawn inside the
            // caption.
            if (grandeIcone_ && !fenetre.Iconique() && capH + 2 * bY + 1 < H) {
                dc->DessinerIcone(icone, QRect(bX, bY, MetriqueSysteme(SM_CXICON),
                                               MetriqueSysteme(SM_CYICON)));
            } else {
                const int s = capH - bY + 1;
                dc->DessinerIcone(icone, QRect(bX + 2, bY + 2, s, s));
            }
        }
        if (fenetre.AMenu())
            PeindreLigneMenu(*dc);
    }
    return resultat;
}

void TTransForm::PeindreBords(ContexteDessin& dc)
{
    const QRect WR = fenetre_->Rectangle();
    const int W = WR.width();
    const int H = WR.height();
    const int bX = largeurBord_;
    const int bY = hauteurBord_;
    const int capH = hauteurTitre_;
    const QRect C = dc.BoiteDecoupe();
    const int cGauche = C.left();
    const int cHaut = C.top();
    const int cDroite = C.left() + C.width();
    const int cBas = C.top() + C.height();

    // A side counts as touched as far in as its corner marks reach. With capH 18 and bY 4, a clip
    // starting at row 10 touches the top (22 > 10), yet the strip fill below is skipped because 10
    // is past the border.
    const bool haut = capH + bY > cHaut;
    const bool droite = W - capH - bX < cDroite;
    const bool bas = H - capH - bY < cBas;
    const bool gauche = capH + bX > cGauche;

    if (haut && bY >= cHaut)
        dc.Rectangle(couleurFond_, couleurFond_, 0, 0, W, bY);
    if (droite && cDroite >= W - bX)
        dc.Rectangle(couleurFond_, couleurFond_, W, 0, W - bX, H);
    if (bas && cBas >= H - bY)
        dc.Rectangle(couleurFond_, couleurFond_, 0, H, W, H - bY);
    if (gauche && bX >= cGauche)
        dc.Rectangle(couleurFond_, couleurFond_, 0, 0, bX, H);

    const auto ligneNoire = [&] {
        Canevas& toile = dc.Toile();
        toile.CouleurCrayon(Noir);
        toile.DeplacerVers(W - 1, 0);
        toile.TracerVers(W - 1, H - 1);
        toile.TracerVers(0, H - 1);
    };
    // An iconic or reduced window gets a raised edge whatever bordExt_ says, and neither inner
    // edge nor corner marks.
    if (fenetre_->Iconique() || Reduite()) {
        TracerRelief(dc, 1, 1, W - 2, H - 2, true);
        ligneNoire();
        return;
    }
    if (bordExt_ != BvNone) {
        TracerRelief(dc, 1, 1, W - 2, H - 2, bordExt_ == BvRaised);
        ligneNoire();
    }
    if (bordInt_ != BvNone) {
        // Raised puts the shadow on the right and bottom and the light on the left; lowered swaps
        // them. No line runs along the top.
        const QColor& c1 = bordInt_ == BvRaised ? couleurOmbre_ : couleurClaire_;
        const QColor& c2 = bordInt_ == BvRaised ? couleurClaire_ : couleurOmbre_;
        dc.Ligne(c1, W - bX, H - bY, bX, H - bY);
        dc.Ligne(c1, W - bX, 1, W - bX, H - bY);
        dc.Ligne(c2, bX, 1, bX, H - bY);
    }
    if (!coinsRedimension_)
        return;

    const int A = capH + bX;
    const int B2 = capH + bY;
    const int qx = bX + 5;
    const int qy = bY + 4;
    const int qw = capH - bX;
    const int qh = capH - 3;
    // Only the top left marks are traced. The other corners copy their pixels, so this step must
    // come first. With bX and bY 4 and capH 18, the side mark spans rows 8 to 22 and the top mark
    // columns 9 to 20.
    if (haut && gauche) {
        TracerRelief(dc, 0, qy, bX - 1, B2, false);
        TracerRelief(dc, qx, 0, A - 2, bY - 1, false);
    }
    if (haut && droite) {
        dc.Copier(QRect(0, qy, bX, qh), QPoint(W - bX, qy));
        dc.Copier(QRect(qx, 0, qw, bY), QPoint(W - A, 0));
    }
    if (droite && bas) {
        dc.Copier(QRect(0, qy, bX, qh), QPoint(W - bX, H - B2));
        dc.Copier(QRect(qx, 0, qw, bY), QPoint(W - A, H - bY));
    }
    if (bas && gauche) {
        dc.Copier(QRect(0, qy, bX, qh), QPoint(0, H - B2));
        dc.Copier(QRect(qx, 0, qw, bY), QPoint(qx, H - bY));
    }
    // Without an inner edge, a sunken square closes each corner, again traced once and copied
    // three times.
    if (bordInt_ == BvNone) {
        TracerRelief(dc, 0, 0, bX, bY, false);
        dc.Copier(QRect(0, 0, bX, bY + 1), QPoint(W - bX - 1, 0));
        dc.Copier(QRect(0, 0, bX + 1, bY + 1), QPoint(W - bX - 1, H - bY - 1));
        dc.Copier(QRect(0, 0, bX + 1, bY + 1), QPoint(0, H - bY - 1));
    }
}

void TTransForm::PeindreBarreTitre(ContexteDessin& dc)
{
    const int W = fenetre_->Rectangle().width();
    const int bX = largeurBord_;
    const int bY = hauteurBord_;
    const RectangleCadre& ZT = zoneTitre_;
    // The fill wipes the previous title and stripes before new ones are drawn.
    dc.Rectangle(couleurFond_, couleurFond_, bX, ZT.Top, W - bX, ZT.Bottom);
    // Number of stripe pairs, a light row with a shadow row just below. A bottom of 22 with bY 4
    // gives 5 pairs, on rows 2 to 11 below the zone's top.
    const int N = (ZT.Bottom - 2 * bY - 4) / 2;
    const int x0 = ((boutons_ & biSystemMenu) != 0 ? hauteurTitre_ : 0) + ZT.Left + bX - 2;
    for (int i = 1; i <= N; ++i)
        dc.Ligne(couleurClaire_, x0, ZT.Top + 2 * i, ZT.Right, ZT.Top + 2 * i);
    for (int i = 1; i <= N; ++i)
        dc.Ligne(couleurOmbre_, x0, ZT.Top + 2 * i + 1, ZT.Right, ZT.Top + 2 * i + 1);
}

void TTransForm::PeindreTitre(ContexteDessin& dc)
{
    const int capH = hauteurTitre_;
    const RectangleCadre& ZT = zoneTitre_;
    const std::uint16_t a =
        AIcone() ? 32
        : !bitmapFenetre_->isNull() ? std::uint16_t(bitmapFenetre_->width() + capH)
                                    : std::uint16_t(capH + 16);
    unsigned format = titreAlign_ == taRightJustify ? DT_RIGHT
                      : titreAlign_ == taCenter     ? DT_CENTER
                                                    : DT_LEFT;
    if (Reduite())
        format = DT_LEFT;
    // Height may be negative by the Windows sign rule, hence the absolute value below: -12 in a
    // zone 18 high gives a top of 3.
    const int h = titreFonte_->Height;
    QRect TX = LTRB(a + capH / 2, (ZT.Bottom - ZT.Top - std::abs(h)) / 2, ZT.Right, ZT.Bottom);

    const QString texte = QStringLiteral("   ") + fenetre_->Texte().left(LongueurMaxTitre) +
                          QStringLiteral("   ");
    // Selected before LargeurTexte, which measures with the current font.
    dc.Police(CreerPolice(titreFonte_->Name, titreFonte_->Height, titreFonte_->Gras, titreFonte_->Italique,
                          dc.Toile().Support(), false));
    const int tw = dc.LargeurTexte(texte);
    dc.Rectangle(couleurFond_, couleurFond_, TX.left(), hauteurBord_, TX.left() + tw,
                 TX.top() + TX.height());
    dc.CouleurFondTexte(couleurFond_);
    // The opaque background hides the stripes behind the text, and the padding spaces clear a
    // margin on both sides.
    dc.FondOpaque(true);

    // A light colour equal to the face would make the relief vanish, so white replaces it.
    const QColor claire = couleurClaire_ == couleurFond_ ? Blanc : couleurClaire_;
    // The light copy goes first, then the black one with a transparent background, which would
    // otherwise erase it. Lowered ends with black at (-1, 0) and light at (0, 1), so light shows
    // below right; raised has light at (0, 0) and black at (1, 1), so it shows above left.
    switch (titre3D_) {
    case BvLowered:
        TX.translate(0, 1);
        dc.CouleurTexte(claire);
        dc.DessinerTexte(TX, texte, format);
        dc.FondOpaque(false);
        dc.CouleurTexte(Noir);
        TX.translate(-1, -1);
        break;
    case BvRaised:
        dc.CouleurTexte(claire);
        dc.DessinerTexte(TX, texte, format);
        dc.FondOpaque(false);
        dc.CouleurTexte(Noir);
        TX.translate(1, 1);
        break;
    // A single opaque pass, the one case where the font's own colour is used.
    case BvNone:
        dc.CouleurTexte(VersQColor(titreFonte_->Color));
        break;
    }
    dc.DessinerTexte(TX, texte, format);
}

void TTransForm::PeindreLigneTitre(ContexteDessin& dc)
{
    // Starts past the icon, at 47 for a caption of 18; without an icon it starts at the bitmap's
    // width, which is 0 for a null image.
    const int x0 = AIcone() ? 2 * hauteurTitre_ + 11 : bitmapFenetre_->width();
    const int x1 = fenetre_->Rectangle().width();
    const QColor& c1 = ligneBarreTitre_ == BvRaised ? couleurClaire_ : couleurOmbre_;
    const QColor& c3 = ligneBarreTitre_ == BvRaised ? couleurOmbre_ : couleurClaire_;
    const int y = zoneTitre_.Bottom;
    dc.Ligne(c1, x0, y - 3, x1, y - 3);
    dc.Ligne(Noir, x0, y - 2, x1, y - 2);
    dc.Ligne(c3, x0, y - 1, x1, y - 1);
}

void TTransForm::PeindreLigneMenu(ContexteDessin& dc)
{
    const int CT = fenetre_->RectangleClient().top() - 1;
    const int W = fenetre_->Rectangle().width();
    dc.Ligne(couleurOmbre_, largeurBord_, CT, W - largeurBord_, CT);
}

ResultatMessage TTransForm::ChangementTexte(ParamW w, ParamL l)
{
    // The new text is passed on first, because the repaint below reads it back from the window.
    const ResultatMessage resultat = PasserFeuille(WM_SETTEXT, w, l);
    // Tested after the call, since the guarded pointer may have become null during it.
    if (fenetre_ != nullptr) {
        const QRect WR = fenetre_->Rectangle();
        // Just the caption band between the side borders, in screen coordinates, so the rest of
        // the frame is not redrawn.
        const RegionTemporaire bande(LTRB(WR.left() + largeurBord_, WR.top() + hauteurBord_,
                                          WR.left() + WR.width() - largeurBord_,
                                          WR.top() + hauteurBord_ + hauteurTitre_));
        fenetre_->Envoyer(WM_NCPAINT, bande.Poignee(), 0);
    }
    return resultat;
}

} // namespace lexivane
