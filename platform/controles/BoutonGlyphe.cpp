/*
 * Paints a push button entirely by hand, from the face colour up to the dotted focus mark, without
 * asking the widget style for anything. The setters store what they are given and ask for a
 * repaint; paintEvent then reads that state together with the button's down, focus and enabled
 * flags and works out the whole layout again each time.
 */
#include "platform/controles/BoutonGlyphe.h"

#include "platform/dessin/Systeme.h"

#include <QPainter>
#include <QStyle>

namespace lexivane {

TBoutonGlyphe::TBoutonGlyphe(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the background first, so paintEvent must cover every pixel: it begins by
    // filling the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoutonGlyphe::Glyphe(const QPixmap& deuxImages)
{
    // A null picture clears both images, so that an earlier glyph does not linger.
    if (deuxImages.isNull()) {
        normal_ = grise_ = QPixmap();
    } else {
        // Half the width is one image: a 32 by 16 picture gives two of 16 by 16. An odd width
        // loses its last column.
        const int cote = deuxImages.width() / 2;
        normal_ = deuxImages.copy(0, 0, cote, deuxImages.height());
        grise_ = deuxImages.copy(cote, 0, cote, deuxImages.height());
    }
    update();
}

void TBoutonGlyphe::Espacement(int espacement)
{
    espacement_ = espacement;
    update();
}

void TBoutonGlyphe::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // The glyph grows by whole pixels on a scaled screen; Qt would smooth it.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect cadre = rect();
    peintre.fillRect(cadre, CouleurSysteme(COLOR_BTNFACE));

    const bool enfonce = isDown();
    const auto trait = [&](int x, int y, int l, int h, const QColor& c) { peintre.fillRect(x, y, l, h, c); };
    if (hasFocus() || enfonce) {
        peintre.setPen(VersQColor(clBlack));
        // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's size,
        // hence the -1. The bevel then moves inside this black frame.
        peintre.drawRect(cadre.adjusted(0, 0, -1, -1));
        cadre.adjust(1, 1, -1, -1);
    }
    if (enfonce) {
        trait(cadre.left(), cadre.top(), cadre.width(), 1, CouleurSysteme(COLOR_BTNSHADOW));
        trait(cadre.left(), cadre.top(), 1, cadre.height(), CouleurSysteme(COLOR_BTNSHADOW));
    } else {
        trait(cadre.left(), cadre.top(), cadre.width(), 1, CouleurSysteme(COLOR_BTNHIGHLIGHT));
        trait(cadre.left(), cadre.top(), 1, cadre.height(), CouleurSysteme(COLOR_BTNHIGHLIGHT));
        // Drawn after the highlight, the black lines take over the corners they share with it; the
        // shadow lies one pixel further in.
        trait(cadre.left(), cadre.bottom(), cadre.width(), 1, VersQColor(clBlack));
        trait(cadre.right(), cadre.top(), 1, cadre.height(), VersQColor(clBlack));
        trait(cadre.left() + 1, cadre.bottom() - 1, cadre.width() - 2, 1, CouleurSysteme(COLOR_BTNSHADOW));
        trait(cadre.right() - 1, cadre.top() + 1, 1, cadre.height() - 2, CouleurSysteme(COLOR_BTNSHADOW));
    }

    // Glyph and caption are centred together, the glyph on the left.
    const QPixmap& image = isEnabled() ? normal_ : grise_;
    const QFontMetrics mesures(font());
    const QString legende = text();
    // The ampersand that marks the shortcut is not drawn as a character, so it must not count in
    // the width.
    const int largeurTexte = legende.isEmpty() ? 0 : mesures.horizontalAdvance(QString(legende).remove(QLatin1Char('&')));
    const int largeurImage = image.isNull() ? 0 : image.width();
    // The gap counts only between two things, so a lone glyph or caption is centred exactly.
    const int ecart = largeurImage > 0 && largeurTexte > 0 ? espacement_ : 0;
    const int decalage = enfonce ? 1 : 0;
    // In a button 100 wide, a glyph of 16, a gap of 4 and a caption of 40 start at (100 - 60) / 2
    // = 20, which puts the caption at 40. Pressed, both move one pixel right and down.
    int x = (width() - (largeurImage + ecart + largeurTexte)) / 2 + decalage;
    if (!image.isNull()) {
        peintre.drawPixmap(x, (height() - image.height()) / 2 + decalage, image);
        x += largeurImage + ecart;
    }
    if (!legende.isEmpty()) {
        const QRect zone(x, decalage, largeurTexte + 1, height());
        const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
        peintre.setFont(font());
        if (isEnabled()) {
            peintre.setPen(CouleurSysteme(COLOR_WINDOWTEXT));
            peintre.drawText(zone, drapeaux, legende);
        } else {
            // The etched look of a disabled caption: a light copy one pixel down and right, then
            // the shadow copy over it.
            peintre.setPen(CouleurSysteme(COLOR_BTNHIGHLIGHT));
            peintre.drawText(zone.translated(1, 1), drapeaux, legende);
            peintre.setPen(CouleurSysteme(COLOR_BTNSHADOW));
            peintre.drawText(zone, drapeaux, legende);
        }
        if (hasFocus()) {
            QPen pointille(VersQColor(clBlack));
            pointille.setStyle(Qt::DotLine);
            peintre.setPen(pointille);
            peintre.drawRect(QRect(x - 2, (height() - mesures.height()) / 2 + decalage - 1, largeurTexte + 3,
                                   mesures.height() + 1));
        }
    }
}

} // namespace lexivane
