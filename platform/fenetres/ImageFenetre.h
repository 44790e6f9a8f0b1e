#pragma once
// A window's backing image in the screen's own pixels. On a scaled screen (a
// HiDPI screen, QT_SCALE_FACTOR) the frame is still drawn in window units,
// but its lines and texts land on the screen's pixels: an image of one pixel
// per unit would be shown grown by whole pixels, blocky.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;
class QWidget;

namespace lexivane {

// An image covering `widget` (at least one unit each way) at the widget's
// pixel ratio, filled with `fond`.
QImage ImageFenetre(const QWidget* widget, const QColor& fond);
// Whether `image` covers `widget` at the widget's present pixel ratio.
bool ImageCouvre(const QImage& image, const QWidget* widget);
// The size of `image` in window units.
QSize TailleEnUnites(const QImage& image);
// The pixels of `image` under `zone` (window units), as an image of that
// ratio.
QImage PartieImage(const QImage& image, const QRect& zone);
// The part `zone` (window units) of `image`, painted with its top-left corner
// at `destination`.
void PeindrePartie(QPainter& peintre, QPoint destination, const QImage& image, const QRect& zone);

} // namespace lexivane
