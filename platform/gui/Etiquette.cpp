/*
 * Creates and styles plain text labels with a see-through background. Etiquette builds one and
 * passes it through PreparerEtiquette, which can also restyle an existing label; the text colour
 * lives in the label's palette, where both CouleurEtiquette overloads reach it.
 */
#include "platform/gui/Etiquette.h"

#include <QPalette>

namespace lexivane {

QLabel* Etiquette(QWidget* parent, const QRect& bornes, const QString& texte, const QFont& police,
                  const QColor& couleur, bool retourALaLigne)
{
    auto* etiquette = new QLabel(parent);
    PreparerEtiquette(etiquette, texte, police, couleur, retourALaLigne);
    // A 0 by 0 rectangle gives only a position, and the label takes the size of its text. This has
    // to follow the preparation, since font and text decide that size.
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
    // Edits a copy of the current palette, so the other colour roles are kept.
    QPalette palette = etiquette->palette();
    palette.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(palette);
}

QColor CouleurEtiquette(const QLabel* etiquette)
{
    return etiquette->palette().color(QPalette::WindowText);
}

} // namespace lexivane
