#pragma once
// A label as the forms place it: transparent, in one font and one
// colour, either sized to its text from its top-left corner or held to a
// given box, where it can wrap its text.
#include <QColor>
#include <QFont>
#include <QLabel>

namespace lexivane {

// A label that draws bold in a bitmap face, which has no bold of its own
// here: each character is struck twice, one pixel apart, and takes one pixel
// more, as the original system made bold from a plain bitmap face. Wrapped
// texts are struck twice whole.
class TEtiquette final : public QLabel {
    Q_OBJECT

public:
    explicit TEtiquette(QWidget* parent) : QLabel(parent) {}

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool GrasSynthetique() const;
    // The extra pixel of each character of a one-line bold text.
    QSize Elargie(QSize taille) const;
};

// `bornes` with a zero width and height: the label sizes itself.
QLabel* Etiquette(QWidget* parent, const QRect& bornes, const QString& texte, const QFont& police,
                  const QColor& couleur, bool retourALaLigne = false);

// The same look given to a label made elsewhere, such as one that paints itself.
void PreparerEtiquette(QLabel* etiquette, const QString& texte, const QFont& police, const QColor& couleur,
                       bool retourALaLigne = false);

void CouleurEtiquette(QLabel* etiquette, const QColor& couleur);
QColor CouleurEtiquette(const QLabel* etiquette);

} // namespace lexivane
