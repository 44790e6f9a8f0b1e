#pragma once
// An image control as the form framework had it: a picture drawn at its
// top-left corner, centred, or stretched to the control's size. Stretching
// keeps or drops whole pixels, as the system's stretch copy did, so pixel art
// stays crisp.
#include <QImage>
#include <QWidget>

namespace lexivane {

class TImage final : public QWidget {
    Q_OBJECT

public:
    TImage(QWidget* parent, const QRect& bornes, const QString& ressource, bool etire, bool centre = false);

    const QImage& Picture() const { return image_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QImage image_;
    bool etire_;
    bool centre_;
};

} // namespace lexivane
