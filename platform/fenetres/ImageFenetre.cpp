/*
 * Creates backing images in device pixels and converts between those and window units.
 * ImageFenetre and ImageCouvre share one size calculation, so a fresh image passes the check until
 * the widget's size or ratio changes. The other functions use the ratio stored in the image.
 */
#include "platform/fenetres/ImageFenetre.h"

#include <QPainter>
#include <QRectF>
#include <QWidget>

#include <cmath>

namespace lexivane {

namespace {

QSize EnPixels(QSize unites, qreal ratio)
{
    // Rounded up so that a partial pixel is covered: 101 units at 1.5 give 152 pixels.
    return QSize(int(std::ceil(unites.width() * ratio)), int(std::ceil(unites.height() * ratio)));
}

QSize Unites(const QWidget* widget)
{
    return widget->size().expandedTo(QSize(1, 1));
}

QRect PixelsDe(const QRect& zone, qreal ratio)
{
    // Grows outwards to whole pixels: at 1.5, unit 1 spans 1.5 to 3 and takes pixels 1 and 2.
    return QRectF(QPointF(zone.topLeft()) * ratio, QSizeF(zone.size()) * ratio).toAlignedRect();
}

} // namespace

QImage ImageFenetre(const QWidget* widget, const QColor& fond)
{
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(EnPixels(Unites(widget), ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fond);
    return image;
}

bool ImageCouvre(const QImage& image, const QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    return image.devicePixelRatio() == ratio && image.size() == EnPixels(Unites(widget), ratio);
}

QSize TailleEnUnites(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    // Rounding down undoes EnPixels: 152 / 1.5 gives 101.
    return QSize(int(std::floor(image.width() / ratio)), int(std::floor(image.height() / ratio)));
}

QImage PartieImage(const QImage& image, const QRect& zone)
{
    QImage partie = image.copy(PixelsDe(zone, image.devicePixelRatio()));
    partie.setDevicePixelRatio(image.devicePixelRatio());
    return partie;
}

void PeindrePartie(QPainter& peintre, QPoint destination, const QImage& image, const QRect& zone)
{
    const qreal ratio = image.devicePixelRatio();
    peintre.drawImage(QRectF(QPointF(destination), QSizeF(zone.size())), image,
                      QRectF(QPointF(zone.topLeft()) * ratio, QSizeF(zone.size()) * ratio));
}

} // namespace lexivane
