#pragma once
// The print box's settings as the spooler names them: copies, collation,
// page order, duplex and page ranges of a QPrinter, read as CUPS job options
// and written back from them, so that the box opens on the destination's
// own defaults and only what the user changes there is laid over them.
#include "platform/services/Spouleur.h"

class QPrinter;

namespace lexivane {

// The five settings of `printer`; "page-ranges" is empty for every page.
OptionsTravail ChoixDuPrinter(const QPrinter& printer);

// Sets those of the five that `options` holds on `printer`.
void AppliquerChoix(const OptionsTravail& options, QPrinter& printer);

// The settings whose values differ between `avant` and `apres`, with their
// values in `apres` (empty for one `apres` lacks).
OptionsTravail Changements(const OptionsTravail& avant, const OptionsTravail& apres);

} // namespace lexivane
