/*
 * Builds and styles transparent plain-text labels, and draws bold by hand when the font family has
 * only bitmap sizes. The factory function creates a TEtiquette, gives it its look through
 * PreparerEtiquette, then places it; the order counts, since adjustSize measures the text and font
 * already set. GrasSynthetique governs both the painting and the size hints, so that the measured
 * width allows for the widened text.
 */
#include "platform/controles/Etiquette.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace lexivane {

bool TEtiquette::GrasSynthetique() const
{
    // QFontInfo gives the family really in use after font matching, which may differ from the one
    // asked for.
    return font().bold() && !QFontDatabase::isSmoothlyScalable(QFontInfo(font()).family());
}

QSize TEtiquette::Elargie(QSize taille) const
{
    // A line of 10 characters gets 10 pixels more, one for each step of the drawing loop.
    if (GrasSynthetique() && !wordWrap())
        taille.rwidth() += int(text().size());
    return taille;
}

QSize TEtiquette::sizeHint() const
{
    return Elargie(QLabel::sizeHint());
}

QSize TEtiquette::minimumSizeHint() const
{
    return Elargie(QLabel::minimumSizeHint());
}

void TEtiquette::paintEvent(QPaintEvent* evenement)
{
    if (!GrasSynthetique()) {
        QLabel::paintEvent(evenement);
        return;
    }
    const QFont& police = font();
    QPainter peintre(this);
    peintre.setFont(police);
    const QRect zone = contentsRect();
    if (wordWrap()) {
        const int drapeaux = int(alignment()) | Qt::TextWordWrap;
        for (int decalage : {0, 1})
            style()->drawItemText(&peintre, zone.translated(decalage, 0), drapeaux, palette(), isEnabled(), text(),
                                  foregroundRole());
        return;
    }
    // Characters are placed one by one from the top left corner; the label's alignment is not read
    // here, which suits the one PreparerEtiquette sets.
    peintre.setPen(palette().color(foregroundRole()));
    const QFontMetrics mesures(police);
    const int ligneDeBase = zone.top() + mesures.ascent();
    int x = zone.left();
    for (const QChar c : text()) {
        peintre.drawText(x, ligneDeBase, QString(c));
        peintre.drawText(x + 1, ligneDeBase, QString(c));
        x += mesures.horizontalAdvance(c) + 1;
        // Past the right edge nothing more can show, so the rest of a long text is not drawn.
        if (x > zone.right())
            break;
    }
}

QLabel* Etiquette(QWidget* parent, const QRect& bornes, const QString& texte, const QFont& police,
                  const QColor& couleur, bool retourALaLigne)
{
    auto* etiquette = new TEtiquette(parent);
    PreparerEtiquette(etiquette, texte, police, couleur, retourALaLigne);
    if (bornes.width() == 0 && bornes.height() == 0) {
        etiquette->move(bornes.topLeft());
        etiquette->adjustSize();
    } else {
        etiquette->setGeometry(bornes);
    }
    return etiquette;
}

void PreparerEtiquette(QLabel* etiquette, const QString& texte, const QFont& police, const QColor& couleur,
                       bool retourALaLigne)
{
    etiquette->setFont(police);
    etiquette->setAutoFillBackground(false);
    etiquette->setAttribute(Qt::WA_TranslucentBackground);
    // By default QLabel guesses the format, and would render a text that looks like HTML instead
    // of showing it as written.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquette->setContentsMargins(0, 0, 0, 0);
    etiquette->setIndent(0);
    etiquette->setWordWrap(retourALaLigne);
    etiquette->setText(texte);
    CouleurEtiquette(etiquette, couleur);
}

void CouleurEtiquette(QLabel* etiquette, const QColor& couleur)
{
    // This is a copy: the colour takes effect only once the palette is set back on the label.
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(palette);
}

QColor CouleurEtiquette(const QLabel* etiquette)
{
    return etiquette->palette().color(QPalette::WindowText);
}

} // namespace lexivane
