#pragma once
// The system menu's look: the classic style without boxes beside unchecked
// items, and a default item in bold even with a bitmap face that has no
// bold strike (drawn twice, one pixel apart, as the original system
// emboldened such faces).
#include <QProxyStyle>

namespace lexivane {

class StyleMenu final : public QProxyStyle {
    Q_OBJECT

public:
    StyleMenu();
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                     const QWidget* widget) const override;
};

// One style for every system menu, owned by the application.
StyleMenu* StyleMenuSysteme();

} // namespace lexivane
