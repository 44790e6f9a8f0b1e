#pragma once
// A check box whose greyed state can only be set by the program: a click on
// a greyed box checks it, as on the original platform.
#include <QCheckBox>

namespace lexivane {

class TCaseACocher final : public QCheckBox {
    Q_OBJECT

public:
    explicit TCaseACocher(QWidget* parent);

protected:
    void nextCheckState() override;
};

} // namespace lexivane
