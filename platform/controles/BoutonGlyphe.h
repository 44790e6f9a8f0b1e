#pragma once
// A push button with a glyph, drawn in the classic raised style. The glyph
// picture holds two square images side by side: normal, then greyed for the
// disabled button. A missing picture leaves the button with its caption only.
#include <QAbstractButton>
#include <QPixmap>

namespace lexivane {

class TBoutonGlyphe final : public QAbstractButton {
    Q_OBJECT

public:
    explicit TBoutonGlyphe(QWidget* parent);

    void Glyphe(const QPixmap& deuxImages);
    // Pixels between the glyph and the caption.
    void Espacement(int espacement);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QPixmap normal_;
    QPixmap grise_;
    int espacement_ = 4;
};

} // namespace lexivane
