/*
 * Centres a form within the full geometry of its screen, panels included, and does nothing when no
 * screen can be found.
 */
#include "platform/fenetres/CentrerSurEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace lexivane {

void CentrerSurEcran(QWidget& forme)
{
    if (const QScreen* ecran = forme.screen() ? forme.screen() : QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->geometry();
        forme.move(zone.left() + (zone.width() - forme.width()) / 2, zone.top() + (zone.height() - forme.height()) / 2);
    }
}

} // namespace lexivane
