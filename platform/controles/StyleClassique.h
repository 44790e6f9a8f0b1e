#pragma once
// The classic look of the system's own controls (bevelled push buttons,
// block progress bars), whatever the desktop's theme.
class QStyle;

namespace lexivane {

// One shared style, owned by the application; nullptr when Qt lacks it.
QStyle* StyleClassique();

} // namespace lexivane
