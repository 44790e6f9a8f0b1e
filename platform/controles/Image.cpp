/*
 * Shows one picture, loaded when the control is built; a null image draws nothing.
 */
#include "platform/controles/Image.h"

#include <QPainter>

namespace lexivane {

TImage::TImage(QWidget* parent, const QRect& bornes, const QString& ressource, bool etire, bool centre)
    : QWidget(parent), image_(ressource), etire_(etire), centre_(centre)
{
    setGeometry(bornes);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Stretching wins when both flags are set. A centred picture larger than the control is
    // cropped on both sides: 100 wide in 60, it starts at -20.
    if (etire_)
        peintre.drawImage(rect(), image_);
    else if (centre_)
        peintre.drawImage((width() - image_.width()) / 2, (height() - image_.height()) / 2, image_);
    else
        peintre.drawImage(0, 0, image_);
}

} // namespace lexivane
