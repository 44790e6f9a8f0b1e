/*
 * Replaces Qt's own click cycle, so that a click never leads to the partial state.
 */
#include "platform/controles/CaseACocher.h"

namespace lexivane {

TCaseACocher::TCaseACocher(QWidget* parent) : QCheckBox(parent) {}

void TCaseACocher::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace lexivane
