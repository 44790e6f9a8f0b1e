#pragma once
// A form placed at the centre of its screen, as the framework's
// screen-centre position did when the form was shown.
class QWidget;

namespace lexivane {

void CentrerSurEcran(QWidget& forme);

} // namespace lexivane
