// The default window procedure: what the original system did for a sizeable
// captioned window and for the MDI client.
#include "platform/fenetres/Fenetre.h"

#include "platform/dessin/Polices.h"
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/ImageFenetre.h"
#include "platform/fenetres/Regions.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMenuBar>

namespace lexivane {

// Presses on the frame become WM_SYSCOMMAND and go back through Envoyer instead of straight to
// CommandeSysteme, so that a procedure installed over this one sees the command and can refuse or
// change it.
ResultatMessage Fenetre::ProcedureDefaut(unsigned message, ParamW w, ParamL l)
{
    if (widget_ == nullptr)
        return 0;
    switch (message) {
    case WM_NCPAINT:
        return nature_ == Nature::Cadre ? PeindreCadreSimple(w) : 0;
    case WM_ERASEBKGND:
        return EffacerFond(w);
    case WM_NCHITTEST:
        return nature_ == Nature::Cadre ? TestPosition(QPoint(XSigne(l), YSigne(l))) : HTCLIENT;
    case WM_SETCURSOR: {
        // The hit-test code is the low byte read as a signed number, so that negative codes
        // survive: 0xFF gives -1, not 255.
        const int code = int(std::int8_t(std::uint8_t(MotBas(l) & 0xFF)));
        // Sizing cursors appear only where a drag can size the window: a thick frame in the normal
        // state. Elsewhere on the frame the arrow is shown, and over the client crDefault hands
        // the choice back to Qt.
        const bool bord = (style_ & WS_THICKFRAME) != 0 && etat_ == EtatFenetre::Normal;
        const TCursor curseur = code == HTCLIENT ? crDefault : bord ? CurseurPourCode(code) : crArrow;
        if (curseur != curseur_)
            DefinirCurseur(curseur);
        return 1;
    }
    case WM_NCLBUTTONDOWN:
        switch (int(w)) {
        case HTCAPTION:
            // The hit code sits in the low four bits of the command, which CommandeSysteme masks
            // off before it compares with SC_MOVE.
            return Envoyer(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, l);
        case HTLEFT:
        case HTRIGHT:
        case HTTOP:
        case HTTOPLEFT:
        case HTTOPRIGHT:
        case HTBOTTOM:
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
            // Border hit codes and WMSZ sides run in the same order, so a shift converts them:
            // HTLEFT becomes WMSZ_LEFT and HTBOTTOMRIGHT, seven further on, becomes
            // WMSZ_BOTTOMRIGHT.
            return Envoyer(WM_SYSCOMMAND, SC_SIZE + (w - HTLEFT + WMSZ_LEFT), l);
        case HTMINBUTTON:
            return Envoyer(WM_SYSCOMMAND, SC_MINIMIZE, l);
        case HTMAXBUTTON:
            return Envoyer(WM_SYSCOMMAND, etat_ == EtatFenetre::Maximise ? SC_RESTORE : SC_MAXIMIZE, l);
        case HTCLOSE:
            return Envoyer(WM_SYSCOMMAND, SC_CLOSE, l);
        default:
            return 0;
        }
    case WM_NCLBUTTONDBLCLK:
        if (int(w) == HTSYSMENU)
            return Envoyer(WM_SYSCOMMAND, SC_CLOSE, l);
        if (int(w) == HTCAPTION) {
            // A minimised or maximised window is restored whatever its style; only going from
            // normal to maximised requires WS_MAXIMIZEBOX.
            if (etat_ != EtatFenetre::Normal)
                return Envoyer(WM_SYSCOMMAND, SC_RESTORE, l);
            if ((style_ & WS_MAXIMIZEBOX) != 0)
                return Envoyer(WM_SYSCOMMAND, SC_MAXIMIZE, l);
        }
        return 0;
    case WM_SYSCOMMAND:
        return CommandeSysteme(w);
    case WM_SETTEXT:
        if (l != 0 && forme_ != nullptr) {
            // The flag is up while setWindowTitle runs, marking the title change as one made by
            // this message. Putting back the earlier value, not false, keeps it up for an outer
            // WM_SETTEXT when calls nest.
            const bool avant = changeTexte_;
            changeTexte_ = true;
            forme_->setWindowTitle(*reinterpret_cast<const QString*>(l));
            changeTexte_ = avant;
        }
        return 1;
    case WM_NCACTIVATE:
        Envoyer(WM_NCPAINT, 1, 0);
        return 1;
    case WM_SETTINGCHANGE:
        if (w == SPI_SETNONCLIENTMETRICS && nature_ == Nature::Cadre) {
            // The margins come first because the client rectangle is worked out from them, and the
            // final WM_NCPAINT fills whatever lies outside that rectangle.
            AppliquerMarges();
            if (etat_ != EtatFenetre::Normal)
                AppliquerGeometrieEtat();
            AjusterEnfants();
            Envoyer(WM_NCPAINT, 1, 0);
        }
        return 0;
    case WM_SYSCOLORCHANGE:
        if (nature_ == Nature::Cadre)
            Envoyer(WM_NCPAINT, 1, 0);
        widget_->update();
        if (forme_ != nullptr && forme_ != widget_)
            forme_->update();
        return 0;
    default:
        return 0;
    }
}

ResultatMessage Fenetre::PeindreCadreSimple(ParamW region)
{
    auto contexte = ContexteFenetre();
    const QRect fenetre = Rectangle();
    // The region arrives in screen coordinates and the context draws in window coordinates, hence
    // the shift. Without a region the whole frame is painted.
    if (const QRegion* zone = RegionDe(region)) {
        const QRegion locale = zone->translated(-fenetre.topLeft());
        contexte->SelectionnerRegion(&locale);
    }
    const QSize taille = TailleEnUnites(image_);
    const int W = taille.width();
    const int H = taille.height();
    const int bX = LargeurBord();
    const int bY = HauteurBord();
    const int capH = HauteurTitre();
    const QColor face = CouleurSysteme(COLOR_BTNFACE);
    const QColor clair = CouleurSysteme(COLOR_BTNHIGHLIGHT);
    const QColor ombre = CouleurSysteme(COLOR_BTNSHADOW);
    const QColor noir(0, 0, 0);

    // The frame band, with the two-step raised edge of the system's windows.
    const QRect client = RectangleClient();
    // Only the ring around the client is filled, less the menu bar, so the contents kept in the
    // same image are not overwritten.
    QRegion bande = QRegion(0, 0, W, H) - QRegion(client);
    if (QMenuBar* barre = BarreMenu(); barre != nullptr && AMenu())
        bande -= QRegion(barre->geometry());
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to pass the edge
    // beyond it: a strip 200 wide starting at 0 ends at 200, not 199.
    for (const QRect& r : bande)
        contexte->Rectangle(face, face, r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    // In a 200 by 100 window the light lines lie on row and column 1, the shadow on row 98 and
    // column 198, the black on row 99 and column 199. The shadow comes after the light and takes
    // the corner they share at (198, 1). A maximised window has no raised edge.
    if (etat_ != EtatFenetre::Maximise) {
        contexte->Ligne(clair, W - 2, 1, 1, 1);
        contexte->Ligne(clair, 1, 1, 1, H - 2);
        contexte->Ligne(ombre, 1, H - 2, W - 2, H - 2);
        contexte->Ligne(ombre, W - 2, H - 2, W - 2, 0);
        contexte->Ligne(noir, 0, H - 1, W - 1, H - 1);
        contexte->Ligne(noir, W - 1, H - 1, W - 1, -1);
    }
    if (capH > 0) {
        const bool active = widget_->isActiveWindow();
        // One row less than the caption height, which leaves a line of face colour between the
        // title and what is below it.
        const QRect titre(bX, bY, W - 2 * bX, capH - 1);
        contexte->Rectangle(CouleurSysteme(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
                            CouleurSysteme(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION),
                            titre.left(), titre.top(), titre.right() + 1, titre.bottom() + 1);
        contexte->Police(CreerPolice("MS Sans Serif", -11, true, false, contexte->Toile().Support(), false));
        contexte->FondOpaque(false);
        contexte->CouleurTexte(
            CouleurSysteme(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        // Measured after the font is selected, as the centring depends on it: an 18 pixel title
        // and a 13 pixel font put the text 2 pixels down.
        const int hauteur = QFontMetrics(contexte->Police()).height();
        contexte->DessinerTexte(titre.adjusted(4, (titre.height() - hauteur) / 2, 0, 0), Texte(),
                                DT_LEFT);
        // The close box at the right end of the caption, where hit testing
        // finds HTCLOSE.
        if ((style_ & WS_SYSMENU) != 0) {
            // With a width of 200, borders of 4 and a caption of 19, the box runs from 179 to 194
            // across and from 6 to 20 down, inside the strip from 177 to 195 that TestPosition
            // reports as HTCLOSE. Change both together.
            const int g = W - bX - capH + 2;
            const int h = bY + 2;
            const int d = W - bX - 2;
            const int b = bY + capH - 3;
            contexte->Rectangle(face, face, g, h, d, b);
            contexte->Ligne(clair, d - 1, h, g, h);
            contexte->Ligne(clair, g, h, g, b - 1);
            contexte->Ligne(noir, g, b - 1, d - 1, b - 1);
            contexte->Ligne(noir, d - 1, b - 1, d - 1, h - 1);
            contexte->Ligne(ombre, g + 1, b - 2, d - 2, b - 2);
            contexte->Ligne(ombre, d - 2, b - 2, d - 2, h);
            const int cx = (g + d) / 2 - 1;
            const int cy = (h + b) / 2 - 1;
            // The second pass repeats both diagonals one pixel to the right, which makes the
            // strokes of the cross two pixels wide.
            for (int e = 0; e < 2; ++e) {
                contexte->Ligne(noir, cx - 3 + e, cy - 3, cx + 4 + e, cy + 4);
                contexte->Ligne(noir, cx + 3 + e, cy - 3, cx - 4 + e, cy + 4);
            }
        }
    }
    // The menu bar paints itself.
    if (QMenuBar* barre = BarreMenu(); barre != nullptr && AMenu())
        barre->update();
    return 0;
}

ResultatMessage Fenetre::EffacerFond(ParamW poignee)
{
    ContexteDessin* contexte = ContexteDessin::De(poignee);
    if (contexte == nullptr)
        return 0;
    // The workspace colour serves the MDI client; a frame takes the background of its form's
    // palette. Only the clip box is filled, so a partial repaint erases no more than it must.
    QColor fond = CouleurSysteme(COLOR_APPWORKSPACE);
    if (nature_ == Nature::Cadre && forme_ != nullptr)
        fond = forme_->palette().color(forme_->backgroundRole());
    const QRect boite = contexte->BoiteDecoupe();
    contexte->Rectangle(fond, fond, boite.left(), boite.top(), boite.right() + 1, boite.bottom() + 1);
    return 1;
}

// The tests go from the general to the particular and the first match wins: outside, minimised,
// client, border, caption, menu. The point is in screen coordinates and is made relative to the
// window before it meets the client rectangle.
int Fenetre::TestPosition(QPoint ecran) const
{
    const QRect fenetre = Rectangle();
    if (!fenetre.contains(ecran))
        return HTNOWHERE;
    // A minimised window is all caption, so it can be dragged or restored by a double click at any
    // point.
    if (etat_ == EtatFenetre::Minimise)
        return HTCAPTION;
    const QPoint p = ecran - fenetre.topLeft();
    const QRect client = RectangleClient();
    if (client.contains(p))
        return HTCLIENT;
    const int W = fenetre.width();
    const int H = fenetre.height();
    const int bX = LargeurBord();
    const int bY = HauteurBord();
    const int capH = HauteurTitre();

    const bool gauche = p.x() < bX;
    const bool droite = p.x() >= W - bX;
    const bool haut = p.y() < bY;
    const bool bas = p.y() >= H - bY;
    if (gauche || droite || haut || bas) {
        // HTBORDER starts nothing in WM_NCLBUTTONDOWN, so such a border cannot be dragged.
        if ((style_ & WS_THICKFRAME) == 0 || etat_ == EtatFenetre::Maximise)
            return HTBORDER;
        // Corners reach a caption height along each edge.
        const int coinX = capH + bX;
        const int coinY = capH + bY;
        // With a caption of 19 and borders of 4 a corner reaches 23 pixels: on a top edge 200
        // wide, x below 23 is the top left, x from 177 the top right. Top and bottom are tested
        // before the sides, so the side tests see only the rows between them.
        if (haut)
            return p.x() < coinX ? HTTOPLEFT : p.x() >= W - coinX ? HTTOPRIGHT : HTTOP;
        if (bas)
            return p.x() < coinX ? HTBOTTOMLEFT : p.x() >= W - coinX ? HTBOTTOMRIGHT : HTBOTTOM;
        if (gauche)
            return p.y() < coinY ? HTTOPLEFT : p.y() >= H - coinY ? HTBOTTOMLEFT : HTLEFT;
        return p.y() < coinY ? HTTOPRIGHT : p.y() >= H - coinY ? HTBOTTOMRIGHT : HTRIGHT;
    }
    if (p.y() < bY + capH) {
        if ((style_ & WS_SYSMENU) != 0) {
            if (p.x() < bX + capH)
                return HTSYSMENU;
            // Walks from right to left, holding the right edge of the next button. For a width of
            // 200, borders of 4 and a caption of 19, close takes 177 to 195, maximise 156 to 174
            // and minimise 137 to 155; the two pixels between close and maximise count as caption.
            // Without a maximise box, minimise moves into its place.
            int droiteBouton = W - bX;
            if (p.x() >= droiteBouton - capH)
                return HTCLOSE;
            droiteBouton -= capH + 2;
            if ((style_ & WS_MAXIMIZEBOX) != 0) {
                if (p.x() >= droiteBouton - capH && p.x() < droiteBouton)
                    return HTMAXBUTTON;
                droiteBouton -= capH;
            }
            if ((style_ & WS_MINIMIZEBOX) != 0 && p.x() >= droiteBouton - capH &&
                p.x() < droiteBouton)
                return HTMINBUTTON;
        }
        return HTCAPTION;
    }
    // The client starts below the menu bar, so what remains between the caption and the client's
    // top belongs to the bar.
    if (AMenu() && p.y() < client.top())
        return HTMENU;
    return HTNOWHERE;
}

ResultatMessage Fenetre::CommandeSysteme(ParamW commande)
{
    // The low four bits carry a detail, such as the side to size, and must be masked off before
    // the command is compared.
    switch (commande & 0xFFF0) {
    case SC_MOVE:
        // A minimised window can still be moved; a maximised one stays where it is.
        if (etat_ != EtatFenetre::Maximise)
            CommencerSuivi(true, 0);
        return 0;
    case SC_SIZE: {
        if (etat_ != EtatFenetre::Normal)
            return 0;
        // Indexed by WMSZ side, each entry is a set of edges: 1 left, 2 top, 4 right, 8 bottom.
        // Corners add two, so the top left is 1 + 2 = 3 and the bottom right 4 + 8 = 12. The range
        // test below keeps the index within the table.
        static const int bordsParCote[] = {0, 1, 4, 2, 3, 6, 8, 9, 12};
        int bords = 0;
        const ParamW cote = commande & 0xF;
        if (cote >= WMSZ_LEFT && cote <= WMSZ_BOTTOMRIGHT) {
            bords = bordsParCote[cote];
        } else {
            // A size command without a side takes it from the border under the last known pointer
            // position, or under the cursor when none is recorded. Away from a border, the bottom
            // right corner is dragged.
            const QPoint point = dernierGlobal_.isNull() ? QCursor::pos() : dernierGlobal_;
            switch (TestPosition(point)) {
            case HTLEFT: bords = 1; break;
            case HTRIGHT: bords = 4; break;
            case HTTOP: bords = 2; break;
            case HTBOTTOM: bords = 8; break;
            case HTTOPLEFT: bords = 3; break;
            case HTTOPRIGHT: bords = 6; break;
            case HTBOTTOMLEFT: bords = 9; break;
            case HTBOTTOMRIGHT: bords = 12; break;
            default: bords = 12; break;
            }
        }
        CommencerSuivi(false, bords);
        return 0;
    }
    case SC_MINIMIZE:
        DefinirEtat(EtatFenetre::Minimise);
        return 0;
    case SC_MAXIMIZE:
        DefinirEtat(EtatFenetre::Maximise);
        return 0;
    case SC_RESTORE:
        DefinirEtat(EtatFenetre::Normal);
        return 0;
    case SC_CLOSE:
        Fermer();
        return 0;
    default:
        return 0;
    }
}

} // namespace lexivane
