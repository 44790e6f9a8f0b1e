/*
 * Draws a picture with a grid mapped over it and one cell outlined. The constructor scales the
 * picture once and puts the same scale into the cell transform; each paint then adds the offset
 * that centres the picture.
 */
#include "forms/ApercuImage.h"

#include <QPainter>
#include <QPolygonF>

namespace lexivane {

namespace {

const QColor TraitGrille(255, 0, 0);
const QColor CaseMontree(0, 0, 255);

} // namespace

TApercuImage::TApercuImage(QWidget* parent, const QRect& bornes, const QImage& image,
                           const QTransform& versImage, int lignes, int colonnes)
    : QWidget(parent), versImage_(versImage), lignes_(lignes), colonnes_(colonnes)
{
    setGeometry(bornes);
    setAccessibleName(QStringLiteral("Image lue"));
    // A phone photograph is tens of megapixels: keep only what the box shows.
    image_ = image.isNull() ? image
                            : image.scaled(bornes.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const double echelle = image.isNull() ? 1.0 : double(image_.width()) / image.width();
    // Qt applies the left factor first: cell to original pixel, then to scaled pixel. A picture
    // 4000 wide kept at 400 gives 0.1, so pixel 1000 lands on 100.
    versImage_ = versImage_ * QTransform::fromScale(echelle, echelle);
}

QRect TApercuImage::Cible() const
{
    QRect cible(QPoint(0, 0), image_.size());
    cible.moveCenter(rect().center());
    return cible;
}

QTransform TApercuImage::VersEcran() const
{
    const QPoint coin = Cible().topLeft();
    return versImage_ * QTransform::fromTranslate(coin.x(), coin.y());
}

void TApercuImage::MontrerCase(int ligne, int colonne)
{
    ligne_ = ligne;
    colonne_ = colonne;
    update();
}

void TApercuImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    p.drawImage(Cible().topLeft(), image_);
    const QTransform t = VersEcran();
    p.setPen(QPen(TraitGrille, 1));
    // The bound is included because n columns have n + 1 edges.
    for (int c = 0; c <= colonnes_; ++c)
        p.drawLine(t.map(QLineF(c, 0, c, lignes_)));
    for (int l = 0; l <= lignes_; ++l)
        p.drawLine(t.map(QLineF(0, l, colonnes_, l)));
    // The row stays at -1 until MontrerCase is called, and a negative row draws no frame.
    if (ligne_ >= 0) {
        p.setPen(QPen(CaseMontree, 3));
        p.drawPolygon(t.map(QPolygonF(QRectF(colonne_, ligne_, 1, 1))));
    }
}

} // namespace lexivane
