#pragma once
// A shape control whose pen inverts what lies under it (the not-xor pen mode
// over a black pen): a thin bar shows as the negative of the window below.
#include <QWidget>

namespace lexivane {

class TFormeInversee final : public QWidget {
    Q_OBJECT

public:
    TFormeInversee(QWidget* parent, const QRect& bornes);

protected:
    void paintEvent(QPaintEvent* evenement) override;
};

} // namespace lexivane
