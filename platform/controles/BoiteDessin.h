#pragma once
// A paint box: a plain surface whose owner paints it on every paint event.
#include <QPainter>
#include <QWidget>

#include <functional>

namespace lexivane {

class TBoiteDessin final : public QWidget {
    Q_OBJECT

public:
    explicit TBoiteDessin(QWidget* parent) : QWidget(parent) {}

    std::function<void(QPainter& canevas)> SurPeinture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canevas(this);
        // Pictures grow by whole pixels on a scaled screen; Qt would smooth them.
        canevas.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (SurPeinture)
            SurPeinture(canevas);
    }
};

} // namespace lexivane
