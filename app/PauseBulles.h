#pragma once

namespace lexivane {

// The application's hint pause: how long the mouse rests on a control before
// its hint shows. Needs a QApplication.
void DefinirPauseBulles(int millisecondes);

} // namespace lexivane
