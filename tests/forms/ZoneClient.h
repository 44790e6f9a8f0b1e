#pragma once
// The auxiliary windows wear the frame: their controls stand in the client
// area, below the title bar and inside the border.
#include "platform/fenetres/Fenetre.h"

#include <QWidget>

namespace lexivane::test {

inline QRect ZoneClient(const QWidget& forme)
{
    return Fenetre::De(&forme)->RectangleClient();
}

// A control's bounds in the client area's coordinates.
inline QRect BornesClient(const QWidget& controle)
{
    return controle.geometry().translated(-ZoneClient(*controle.parentWidget()).topLeft());
}

} // namespace lexivane::test
