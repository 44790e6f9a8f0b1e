// The client background of the form and of the MDI client: the embossed
// diagonal pattern or the texture; and the texture's repaint on a system
// colour change.
#include "frame/TransForm.h"

#include "platform/fenetres/ContexteDessin.h"

#include <QApplication>
#include <QPainter>

namespace lexivane {

namespace {

// Answers the erase message of the form window and of the MDI client window, with an embossed
// diagonal pattern whose cell size is motif_ or with the texture bitmapCTexture_. When neither is
// set, the message goes to the procedure the frame replaced. Both painters limit their work to the
// clip box of the context they receive but count cells and tiles from the origin, so partial
// repaints join up. A system colour change redraws the texture image in the frame's colours, and
// later erases use that image.
const QColor Noir(0, 0, 0);

// The black middle line of each diagonal belongs to frames with minimise or
// maximise buttons.
bool TroisLignes(TBorderIcons boutons)
{
    return boutons != 0 && boutons != biSystemMenu;
}

} // namespace

void TTransForm::PeindreMotif(ContexteDessin& dc, int gauche, int haut, int droite, int bas)
{
    // M divides, so it must not be zero; PeindreFond calls this only when M > 0. Cells count from
    // the origin: with M = 8, a clip from 10 to 21 covers cells 1 and 2.
    const int M = motif_;
    const int r0 = haut / M;
    const int r1 = bas / M;
    const int c0 = gauche / M;
    const int c1 = droite / M;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            dc.Ligne(couleurOmbre_, (c + 1) * M - 1, r * M - 1, c * M - 1, (r + 1) * M - 1);
    // With M = 8, cell (0, 0) has its shadow line from (7, -1) to (-1, 7) and its light line from
    // (8, 0) to (0, 8). A black line runs from (8, -1) to (0, 7), and d then moves the light line
    // one pixel right.
    int d = 0;
    if (TroisLignes(boutons_)) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                dc.Ligne(Noir, (c + 1) * M, r * M - 1, c * M, (r + 1) * M - 1);
        d = 1;
    }
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            dc.Ligne(couleurClaire_, (c + 1) * M + d, r * M, c * M + d, (r + 1) * M);
}

ResultatMessage TTransForm::PeindreFond(ParamW contexte)
{
    ContexteDessin* dc = ContexteDessin::De(contexte);
    if (dc == nullptr || fenetre_ == nullptr)
        return PasserFeuille(WM_ERASEBKGND, contexte, 0);
    const QRect boite = dc->BoiteDecoupe();
    const int bGauche = boite.left();
    const int bHaut = boite.top();
    // QRect::right() and bottom() name the last pixel inside, so the edges one past it are
    // computed from the size.
    const int bDroite = boite.left() + boite.width();
    const int bBas = boite.top() + boite.height();
    const int M = motif_;
    ResultatMessage resultat = 0;

    if (M > 0) {
        dc->Rectangle(couleurFond_, couleurFond_, bGauche, bHaut, bDroite, bBas);
        PeindreMotif(*dc, bGauche, bHaut, bDroite, bBas);
        resultat = 1;
    }
    // Tested after the pattern, so a texture covers it when both are set.
    if (!bitmapCTexture_->isNull()) {
        QApplication::beep();
        const int tw = bitmapCTexture_->width();
        const int th = bitmapCTexture_->height();
        // A texture wider than 64 pixels is shown once, centred in the client area; a narrower one
        // is tiled from the client origin.
        if (tw > 64) {
            PasserFeuille(WM_ERASEBKGND, contexte, 0);
            const QRect client = fenetre_->RectangleClient();
            dc->CopierImage(QPoint((client.width() - tw) / 2, (client.height() - th) / 2),
                            *bitmapCTexture_);
        } else {
            for (int r = bHaut / th; r <= bBas / th; ++r)
                for (int c = bGauche / tw; c <= bDroite / tw; ++c)
                    dc->CopierImage(QPoint(c * tw, r * th), *bitmapCTexture_);
        }
        resultat = 1;
    } else if (M == 0) {
        // The replaced procedure's own answer is returned here; in the other cases 1 reports the
        // background as erased.
        resultat = PasserFeuille(WM_ERASEBKGND, contexte, 0);
    }

    const int capH = hauteurTitre_;
    const int bY = hauteurBord_;
    // The large icon begins in the title bar and hangs down into the client area, so erasing wipes
    // its lower part. With a caption of 18 and a border of 4, y is -18, and the last 14 rows of a
    // 32-pixel icon fall below client row 0.
    if (grandeIcone_ && !fenetre_->Iconique() && AIcone() && bGauche < 32 &&
        bHaut < 32 - capH - bY) {
        auto client = fenetre_->ContexteClient();
        client->DessinerIcone(feuille_->windowIcon(),
                              QRect(0, 4 - capH - bY, MetriqueSysteme(SM_CXICON),
                                    MetriqueSysteme(SM_CYICON)));
    }
    return resultat;
}

ResultatMessage TTransForm::PeindreFondClient(ParamW contexte)
{
    ContexteDessin* dc = ContexteDessin::De(contexte);
    const int M = motif_;
    // Unlike in PeindreFond, the pattern comes first and returns before the texture is considered.
    if (dc != nullptr && M > 0) {
        const QRect boite = dc->BoiteDecoupe();
        const int bGauche = boite.left();
        const int bHaut = boite.top();
        const int bDroite = boite.left() + boite.width();
        const int bBas = boite.top() + boite.height();
        // The fill is widened to whole cells: with M = 8, a clip from 10 to 21 is filled from 8 to
        // 24.
        dc->Rectangle(couleurFond_, couleurFond_, M * (bGauche / M), M * (bHaut / M),
                      M * (bDroite / M + 1), M * (bBas / M + 1));
        const bool trois = TroisLignes(boutons_);
        const int d = trois ? 1 : 0;
        for (int r = bHaut / M; r <= bBas / M; ++r)
            for (int c = bGauche / M; c <= bDroite / M; ++c) {
                dc->Ligne(couleurOmbre_, (c + 1) * M - 1, r * M - 1, c * M - 1, (r + 1) * M - 1);
                if (trois)
                    dc->Ligne(Noir, (c + 1) * M, r * M - 1, c * M, (r + 1) * M - 1);
                dc->Ligne(couleurClaire_, (c + 1) * M + d, r * M, c * M + d, (r + 1) * M);
            }
        return 1;
    }
    if (dc != nullptr && !bitmapCTexture_->isNull() && fenetre_ != nullptr) {
        QApplication::beep();
        const QRect boite = dc->BoiteDecoupe();
        const int tw = bitmapCTexture_->width();
        const int th = bitmapCTexture_->height();
        if (tw > 256) {
            const QColor gris(160, 160, 168);
            dc->Rectangle(gris, gris, boite.left(), boite.top(), boite.left() + boite.width(),
                          boite.top() + boite.height());
            const QRect client = fenetre_->RectangleClient();
            dc->CopierImage(QPoint((client.width() - tw) / 2, (client.height() - th) / 2),
                            *bitmapCTexture_);
        } else {
            const int bDroite = boite.left() + boite.width();
            const int bBas = boite.top() + boite.height();
            for (int r = boite.top() / th; r <= bBas / th; ++r)
                for (int c = boite.left() / tw; c <= bDroite / tw; ++c)
                    dc->CopierImage(QPoint(c * tw, r * th), *bitmapCTexture_);
        }
        return 1;
    }
    return ancienneProcClient_ ? ancienneProcClient_(WM_ERASEBKGND, contexte, 0) : 0;
}

ResultatMessage TTransForm::ChangementCouleurs(ParamW w, ParamL l)
{
    // Only a frame colour tied to clBtnFace is recomputed here, and before the texture is redrawn
    // with it.
    if (forcerCouleur_ == clBtnFace)
        CalculerCouleurs();
    if (!bitmapCTexture_->isNull()) {
        const int tw = bitmapCTexture_->width();
        const int th = bitmapCTexture_->height();
        // The image's own pixels are overwritten with a single pattern cell, using the offsets
        // PeindreMotif has for cell (0, 0) with the image's width and height in place of M.
        QPainter peintre(bitmapCTexture_.get());
        Canevas toile(peintre, SupportPolice::Ecran, PixelsParPouce(), false);
        toile.CouleurPinceau(couleurFond_);
        toile.RemplirRectangle(0, 0, tw, th);
        toile.CouleurCrayon(couleurOmbre_);
        toile.DeplacerVers(tw - 1, -1);
        toile.TracerVers(-1, th - 1);
        int d = 0;
        if (TroisLignes(boutons_)) {
            toile.CouleurCrayon(Noir);
            toile.DeplacerVers(tw, -1);
            toile.TracerVers(0, th - 1);
            d = 1;
        }
        toile.CouleurCrayon(couleurClaire_);
        toile.DeplacerVers(tw + d, 0);
        toile.TracerVers(d, th);
    }
    return PasserFeuille(WM_SYSCOLORCHANGE, w, l);
}

} // namespace lexivane
