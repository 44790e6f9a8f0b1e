// What the frame paints: borders, stripes, title, rules, icon, pattern.
#include "Formes.h"

#include "platform/fenetres/Regions.h"

namespace lexivane::test {

namespace {

// A colour the frame does not paint with: a pixel that still has it after a paint was left
// untouched. Red and blue are the two colours of the test icon.
constexpr QRgb Marque = 0xFF00FF;
constexpr QRgb Rouge = 0xFF0000;
constexpr QRgb Bleu = 0x0000FF;

// Covers the whole window image, borders included, through the window's context. Call it after a
// change of size or state and just before the paint under test.
void Marquer(QWidget* forme)
{
    Fenetre* fenetre = Fenetre::De(forme);
    auto dc = fenetre->ContexteFenetre();
    const QColor couleur(Marque);
    dc->Rectangle(couleur, couleur, 0, 0, fenetre->Image().width(), fenetre->Image().height());
}

// A black pixel of the title whose partner pixel (the other copy of the
// engraved text) is neither white nor black.
int PixelsOrphelins(const QImage& image, int gauche, int droite, int dx, int dy)
{
    // Rows 4 to 19 are the title rows above the rule. A black partner is accepted as well as a
    // light one, since thick strokes overlap their own shifted copy.
    int orphelins = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = gauche; x < droite; ++x)
            if (Pixel(image, x, y) == Noir) {
                const QRgb autre = Pixel(image, x + dx, y + dy);
                if (autre != Clair && autre != Noir)
                    ++orphelins;
            }
    return orphelins;
}

// The right and bottom limits are excluded, so passing y and y + 1 counts a single row.
int Compter(const QImage& image, QRgb couleur, int gauche, int haut, int droite, int bas)
{
    int n = 0;
    for (int y = haut; y < bas; ++y)
        for (int x = gauche; x < droite; ++x)
            if (Pixel(image, x, y) == couleur)
                ++n;
    return n;
}

} // namespace

using Peinture = EcranEssai;

TEST_F(Peinture, RayuresTitreEtLigneSurLesRangeesPrevues)
{
    FormePrincipaleEssai forme;
    forme.setWindowIcon(IconeEssai());
    TTransForm* cadre = PoserCadre(&forme, ReglagesPrincipale());
    // The form is not shown; sending the message directly makes the frame paint into the window's
    // image, which is read next.
    Fenetre::De(&forme)->Envoyer(WM_NCPAINT, 0, 0);
    const QImage image = Image(&forme);
    const RectangleCadre zt = cadre->ZoneTitre();
    // 4 for the border plus 19 for the caption. The row numbers below depend on it.
    ASSERT_EQ(zt.Bottom, 23);

    // Five pairs of stripes from ZT.top + 2, starting after the close box.
    for (const int x : {25, 35, zt.Right - 2}) {
        SCOPED_TRACE(x);
        // Pair i takes rows 4 + 2i and 5 + 2i: 6 and 7 for the first, 14 and 15 for the fifth.
        // Rows 5 and 16, just outside, must show the plain face.
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(Pixel(image, x, 4 + 2 * i), Clair);
            EXPECT_EQ(Pixel(image, x, 5 + 2 * i), Ombre);
        }
        EXPECT_EQ(Pixel(image, x, 5), Face);
        EXPECT_EQ(Pixel(image, x, 16), Face);
    }
    // Column 24 is the last blank one before the stripes, and zt.Right is already outside them.
    EXPECT_EQ(Pixel(image, 24, 6), Face);
    EXPECT_EQ(Pixel(image, zt.Right, 6), Face);

    // The small icon at (bX + 2, bY + 2), 16 pixels wide, over the close box.
    EXPECT_EQ(Pixel(image, 6, 6), Rouge);
    // The blue square fills the middle half of the icon: 8 to 23 out of 32 becomes 4 to 11 out of
    // 16, so columns 10 to 17 here. The icon ends at column 21, so 23 cannot be red.
    EXPECT_EQ(Pixel(image, 14, 14), Bleu);
    EXPECT_NE(Pixel(image, 23, 14), Rouge);

    // The lowered rule on the three last rows of the title bar, from
    // 2 × capH + 11 with an icon.
    EXPECT_EQ(Pixel(image, 49, 20), Ombre);
    // The rule starts at 2 × 19 + 11 = 49, which is why column 48 is checked to be free of it.
    EXPECT_EQ(Pixel(image, 49, 21), Noir);
    EXPECT_EQ(Pixel(image, 49, 22), Clair);
    EXPECT_EQ(Pixel(image, 300, 21), Noir);
    EXPECT_NE(Pixel(image, 48, 21), Noir);

    // The raised title: light text with a black copy one pixel right and
    // below, on a blank box where the stripes stop.
    EXPECT_GT(Compter(image, Noir, 41, 4, 300, 20), 40);
    // The black copy lies one pixel right and below, so from a black pixel the light text is found
    // at (-1, -1).
    EXPECT_EQ(PixelsOrphelins(image, 41, 300, -1, -1), 0);

    // The menu line just above the client area.
    const int CT = Fenetre::De(&forme)->RectangleClient().top() - 1;
    // Border, caption and menu bar add up to 42 rows, and the line is on the last of them, row 41.
    EXPECT_EQ(CT, 4 + 19 + 19 - 1);
    EXPECT_EQ(Pixel(image, 100, CT), Ombre);
}

TEST_F(Peinture, TitreEnCreuxEtTitrePlat)
{
    struct Cas {
        TPanelBevel relief;
        int dx, dy;
    };
    // Lowered swaps the roles: the text is black and its light copy is at (+1, +1). The flat title
    // has no copy, so its offsets are not used.
    for (const Cas& c : {Cas{BvLowered, 1, 1}, Cas{BvNone, 0, 0}}) {
        SCOPED_TRACE(int(c.relief));
        QWidget forme;
        forme.setWindowTitle(QStringLiteral("Remerciements..."));
        forme.resize(428, 320);
        PoserCadre(&forme, {.LigneBarreTitre = BvNone, .Titre3D = c.relief,
                            .TitreFonte = PoliceChicago(12, clBlack)});
        Fenetre::De(&forme)->Envoyer(WM_NCPAINT, 0, 0);
        const QImage image = Image(&forme);
        // No icon: the title starts at capH + 16 + capH div 2.
        EXPECT_GT(Compter(image, Noir, 44, 4, 300, 20), 40);
        // For the flat title it is enough that columns 50 to 149 hold no light pixel, which
        // excludes both a light copy of the text and stripes running behind it.
        if (c.relief == BvLowered)
            EXPECT_EQ(PixelsOrphelins(image, 44, 300, c.dx, c.dy), 0);
        else
            EXPECT_EQ(Compter(image, Clair, 50, 4, 150, 20), 0);
    }
}

TEST_F(Peinture, FenetreAgrandieSansBords)
{
    FormePrincipaleEssai forme;
    PoserCadre(&forme, ReglagesPrincipale());
    Fenetre* fenetre = Fenetre::De(&forme);
    fenetre->DefinirEtat(EtatFenetre::Maximise);
    // The 800 × 600 screen plus 4 pixels on every side: the borders of a maximised window lie off
    // the screen.
    EXPECT_EQ(fenetre->Limites(), QRect(-4, -4, 808, 608));
    // Marked after the change of state, because that changes the size of the window's image and
    // may paint it.
    Marquer(&forme);
    fenetre->Envoyer(WM_NCPAINT, 0, 0);
    const QImage image = Image(&forme);
    const int W = image.width();
    const int H = image.height();
    // Points inside the 4-pixel border on the four sides and near two corners. They must keep the
    // mark, since the frame paints no borders while maximised.
    for (const QPoint p : {QPoint(0, H / 2), QPoint(1, 1), QPoint(W - 1, H / 2), QPoint(W / 2, H - 1),
                           QPoint(W / 2, 0), QPoint(2, H - 2)})
        EXPECT_EQ(Pixel(image, p.x(), p.y()), Marque) << p.x() << "," << p.y();
    // A stripe of the title shows that the paint did take place, so the marks above were not kept
    // merely because nothing was drawn.
    EXPECT_EQ(Pixel(image, 30, 6), Clair);
}

TEST_F(Peinture, FenetreReduiteBordSimpleEtPetiteIcone)
{
    QWidget forme;
    forme.setWindowTitle(QStringLiteral("Un titre"));
    forme.setWindowIcon(IconeEssai());
    forme.resize(400, 300);
    TTransForm* cadre = PoserCadre(&forme, {.BordExt = BvLowered, .BordInt = BvLowered,
                                            .TitreAlign = taCenter, .BoutonReduire = true,
                                            .GrandeIcone = true});
    Fenetre* fenetre = Fenetre::De(&forme);
    fenetre->Envoyer(WM_NCPAINT, 0, 0);
    // Large icon while the window has its height.
    EXPECT_EQ(Pixel(Image(&forme), 32, 14), Rouge);

    // The reduced height is 4 + 19 + 4 = 27, and the frame keeps the 300 in HauteurSauvee to
    // restore it later.
    cadre->SetFeuilleReduire(true);
    ASSERT_EQ(fenetre->Limites().height(), 27);
    EXPECT_EQ(cadre->HauteurSauvee(), 300);
    fenetre->Envoyer(WM_NCPAINT, 0, 0);
    const QImage image = Image(&forme);
    const int W = 400;
    const int H = 27;
    // The border is down to a single bevel: light on row and column 1, shadow one pixel in from
    // the right and bottom edges, black on those edges.
    EXPECT_EQ(Pixel(image, 1, 1), Clair);
    EXPECT_EQ(Pixel(image, 1, 13), Clair);
    EXPECT_EQ(Pixel(image, W - 2, 13), Ombre);
    EXPECT_EQ(Pixel(image, 13, H - 2), Ombre);
    EXPECT_EQ(Pixel(image, W - 1, 13), Noir);
    EXPECT_EQ(Pixel(image, 13, H - 1), Noir);
    EXPECT_EQ(Pixel(image, 0, 13), Face);
    // Small icon; the title left-aligned inside its blank box.
    EXPECT_EQ(Pixel(image, 6, 6), Rouge);
    EXPECT_EQ(Pixel(image, 14, 14), Bleu);
    // The small icon ends at column 6 + 16 - 1 = 21, so the red seen here at full height came from
    // the large one.
    EXPECT_NE(Pixel(image, 32, 14), Rouge);
    // The settings ask for a centred title, but a reduced window must show nothing black from
    // column 200 on. The scan stops at W - 40 to keep clear of the button on the right.
    EXPECT_EQ(Compter(image, Noir, 200, 4, W - 40, 20), 0);

    cadre->SetFeuilleReduire(false);
    EXPECT_EQ(fenetre->Limites().height(), 300);
}

TEST_F(Peinture, MotifDuClientMDITroisOuDeuxLignesParDiagonale)
{
    struct Cas {
        TBorderIcons boutons;
        bool noir;
    };
    // A third, black line appears in the pattern when the minimise and maximise icons are present.
    // Without them the light line moves one column left, from 157 to 156.
    for (const Cas& c : {Cas{TBorderIcons(biSystemMenu | biMinimize | biMaximize), true},
                         Cas{biSystemMenu, false}, Cas{0, false}}) {
        SCOPED_TRACE(int(c.boutons));
        FormePrincipaleEssai forme;
        forme.resize(800, 600);
        TTransForm* cadre = PoserCadre(&forme, {.Boutons = c.boutons, .Motif = 256});
        Fenetre* client = cadre->FenetreClient();
        ASSERT_NE(client, nullptr);
        // The pattern is read on row 100, so the client must be higher than that.
        ASSERT_GT(client->Image().height(), 110);
        {
            // The inner block ends the life of the context before the image is read.
            auto dc = client->ContexteFenetre();
            EXPECT_EQ(client->Envoyer(WM_ERASEBKGND, dc->Poignee(), 0), 1);
        }
        const QImage image = client->Image();
        const int y = 100;
        EXPECT_EQ(Pixel(image, 153, y), Face);
        EXPECT_EQ(Pixel(image, 154, y), Ombre);
        if (c.noir) {
            EXPECT_EQ(Pixel(image, 155, y), Noir);
            EXPECT_EQ(Pixel(image, 156, y), Face);
            EXPECT_EQ(Pixel(image, 157, y), Clair);
        } else {
            EXPECT_EQ(Pixel(image, 155, y), Face);
            EXPECT_EQ(Pixel(image, 156, y), Clair);
        }
        EXPECT_EQ(Pixel(image, 158, y), Face);
        // The next cell repeats it 256 pixels to the right.
        EXPECT_EQ(Pixel(image, 154 + 256, y), Ombre);
        // Row 100 has black pixels at columns 155, 411, 667 and so on, and this rounds up to count
        // those that fit. For a width of 700, (700 - 155 + 255) / 256 = 3.
        const int diagonales = (image.width() - 155 + 255) / 256;
        EXPECT_EQ(Compter(image, Noir, 0, y, image.width(), y + 1), c.noir ? diagonales : 0);
    }
}

TEST_F(Peinture, TextureEnMosaiqueOuCentreeSurLaForme)
{
    // The two sizes lie on either side of the limit: 64 is repeated as tiles, 65 is drawn once in
    // the middle.
    for (const int cote : {64, 65}) {
        SCOPED_TRACE(cote);
        QWidget forme;
        forme.resize(300, 250);
        QPalette palette = forme.palette();
        // The form's background takes the mark colour, so an area the texture does not cover is
        // recognisable.
        palette.setColor(QPalette::Window, QColor(Marque));
        forme.setPalette(palette);
        TTransForm* cadre = PoserCadre(&forme, {});
        QImage texture(cote, cote, QImage::Format_RGB32);
        texture.fill(QColor(Bleu));
        cadre->SetBitmapCTexture(&texture);
        Fenetre* fenetre = Fenetre::De(&forme);
        {
            auto dc = fenetre->ContexteClient();
            EXPECT_EQ(fenetre->Envoyer(WM_ERASEBKGND, dc->Poignee(), 0), 1);
        }
        const QImage image = Image(&forme);
        const QPoint client = fenetre->RectangleClient().topLeft();
        const QPoint centre = fenetre->RectangleClient().center();
        EXPECT_EQ(Pixel(image, client.x(), client.y()), cote == 64 ? Bleu : Marque);
        // The client is 300 - 8 = 292 wide, so a centred 65-pixel texture ends near offset 178 and
        // column 200 is outside it. Tiles reach this point as well as the corner.
        EXPECT_EQ(Pixel(image, client.x() + 200, client.y() + 130), cote == 64 ? Bleu : Marque);
        EXPECT_EQ(Pixel(image, centre.x(), centre.y()), Bleu);
    }
}

TEST_F(Peinture, LeChangementDeTitreNeRepeintQueLaBandeDuTitre)
{
    QWidget forme;
    forme.setWindowTitle(QStringLiteral("Avant"));
    forme.resize(400, 300);
    PoserCadre(&forme, {});
    Marquer(&forme);
    // No paint message is sent: the change of title must trigger the repaint itself, and the marks
    // on the borders and in the client show how far it reached.
    forme.setWindowTitle(QString());
    const QImage image = Image(&forme);
    EXPECT_EQ(Pixel(image, 0, 0), Marque);
    EXPECT_EQ(Pixel(image, 2, 10), Marque);
    EXPECT_EQ(Pixel(image, 200, 30), Marque);
    EXPECT_EQ(Pixel(image, 397, 10), Marque);
    // An empty caption: the stripes run over the whole title area.
    for (int x = 6; x < 395; ++x)
        ASSERT_EQ(Pixel(image, x, 6), Clair) << x;
}

TEST_F(Peinture, LaDesactivationNeChangeRien)
{
    FormePrincipaleEssai forme;
    PoserCadre(&forme, ReglagesPrincipale());
    Fenetre* fenetre = Fenetre::De(&forme);
    fenetre->Envoyer(WM_NCPAINT, 0, 0);
    // A deep copy, so that later painting cannot change the reference image.
    const QImage avant = Image(&forme).copy();
    // The two replies differ, 1 to the deactivation and 0 to the activation, while the picture
    // stays the same after both.
    EXPECT_EQ(fenetre->Envoyer(WM_NCACTIVATE, 0, 0), 1);
    EXPECT_EQ(fenetre->Envoyer(WM_NCACTIVATE, 1, 0), 0);
    EXPECT_EQ(Image(&forme), avant);
}

TEST_F(Peinture, CoinsDeRedimensionRepetesAuxQuatreCoins)
{
    QWidget forme;
    forme.resize(300, 200);
    PoserCadre(&forme, {.BordInt = BvNone, .CoinsRedimension = true});
    Fenetre::De(&forme)->Envoyer(WM_NCPAINT, 0, 0);
    const QImage image = Image(&forme);
    const int W = 300;
    const int H = 200;
    // The groove on the left border near the top-left corner...
    EXPECT_EQ(Pixel(image, 0, 8), Ombre);
    EXPECT_EQ(Pixel(image, 3, 23), Clair);
    // ...copied onto the right border and the bottom-left corner (the
    // title rule, drawn later, crosses the left border at rows 20 to 22).
    for (int y = 8; y < 20; ++y)
        for (int x = 0; x < 4; ++x) {
            // The corner is moved, not mirrored: column x goes to W - 4 + x, and row y to H - 23 +
            // y - 8, so row 8 is found again at 177 and row 19 at 188.
            ASSERT_EQ(Pixel(image, W - 4 + x, y), Pixel(image, x, y)) << x << "," << y;
            ASSERT_EQ(Pixel(image, x, H - 23 + y - 8), Pixel(image, x, y)) << x << "," << y;
        }
}

TEST_F(Peinture, SansCadreLeSystemeDessineUnCadreSimple)
{
    QWidget forme;
    forme.resize(300, 200);
    // The frame may be deleted while its form lives on. The window then goes back to the system's
    // drawing with no paint message sent by the test.
    delete PoserCadre(&forme, {});
    const QImage image = Image(&forme);
    // The system's caption, in the active or inactive caption colour.
    const QRgb titre = Pixel(image, 150, 8);
    EXPECT_TRUE(titre == 0x000080 || titre == 0x808080) << std::hex << titre;
}

} // namespace lexivane::test
