/*
 * Creates Qt's Windows style on the first call and shares it afterwards; the QPointer turns null
 * if the style is deleted, so a later call creates it again.
 */
#include "platform/controles/StyleClassique.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace lexivane {

QStyle* StyleClassique()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

} // namespace lexivane
