#pragma once
// The picture a grid was read from, fitted into its box, with the grid the
// reader found drawn over it (perspective included) and the cell chosen in
// the letters beside it framed, so the user can compare the two.
#include <QImage>
#include <QTransform>
#include <QWidget>

namespace lexivane {

class TApercuImage final : public QWidget {
    Q_OBJECT

public:
    // `versImage` maps cell coordinates (the cell of row l and column c
    // covering [c, c+1] x [l, l+1]) onto the picture's pixels.
    TApercuImage(QWidget* parent, const QRect& bornes, const QImage& image, const QTransform& versImage,
                 int lignes, int colonnes);

    void MontrerCase(int ligne, int colonne);
    // Cell coordinates onto this widget's pixels.
    QTransform VersEcran() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QRect Cible() const;

    QImage image_;
    QTransform versImage_;
    int lignes_;
    int colonnes_;
    int ligne_ = -1;
    int colonne_ = -1;
};

} // namespace lexivane
