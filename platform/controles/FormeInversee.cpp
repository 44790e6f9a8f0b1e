#include "platform/controles/FormeInversee.h"

#include <QPainter>

namespace lexivane {

TFormeInversee::TFormeInversee(QWidget* parent, const QRect& bornes) : QWidget(parent)
{
    setGeometry(bornes);
    // Mouse clicks go through to the window, as with the framework's shapes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TFormeInversee::paintEvent(QPaintEvent*)
{
    // The shape is a rectangle with a black pen and a white brush. Under
    // not-xor the white fill leaves the pixels as they are, so only the
    // outline is drawn, each pixel once: it inverts what lies below. A bar two
    // pixels high is all outline.
    QPainter peintre(this);
    peintre.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    const QRect r = rect();
    peintre.fillRect(r.left(), r.top(), r.width(), 1, Qt::black);
    if (r.height() > 1)
        peintre.fillRect(r.left(), r.bottom(), r.width(), 1, Qt::black);
    if (r.height() > 2) {
        peintre.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, Qt::black);
        if (r.width() > 1)
            peintre.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, Qt::black);
    }
}

} // namespace lexivane
