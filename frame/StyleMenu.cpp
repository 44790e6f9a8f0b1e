#include "frame/StyleMenu.h"

#include <QApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include <cmath>

namespace lexivane {

StyleMenu::StyleMenu() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void StyleMenu::drawControl(ControlElement element, const QStyleOption* option, QPainter* peintre,
                            const QWidget* widget) const
{
    const auto* element_ = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || element_ == nullptr ||
        element_->menuItemType != QStyleOptionMenuItem::DefaultItem || element_->rect.isEmpty()) {
        QProxyStyle::drawControl(element, option, peintre, widget);
        return;
    }
    const QRect boite = element_->rect;
    // At the screen's pixels: on a scaled screen the item is as sharp as the
    // rest of the menu, where one pixel per unit would grow by blocks.
    const qreal ratio = peintre->device() != nullptr ? peintre->device()->devicePixelRatio() : 1.0;
    const auto dessiner = [&](int decalage) {
        // The style leaves parts of the item unpainted: the image starts as
        // the menu's face.
        QImage image((QSizeF(boite.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(element_->palette.color(QPalette::Window));
        QPainter p(&image);
        QStyleOptionMenuItem copie = *element_;
        copie.rect = QRect(decalage, 0, boite.width(), boite.height());
        // The face's own strike, unsmoothed: the boldness comes from the
        // double strike alone, as a synthetic bold or smoothing would blur.
        copie.font.setBold(false);
        copie.font.setStyleStrategy(QFont::NoAntialias);
        // The shortcut is written in the painter's font, as on the menu.
        p.setFont(copie.font);
        QProxyStyle::drawControl(element, &copie, &p, widget);
        return image;
    };
    const QImage gauche = dessiner(0);
    QImage droite = dessiner(1);
    // Dark text on a light item, light text on a highlighted one.
    const bool choisi = (element_->state & State_Selected) != 0;
    QPainter p(&droite);
    p.setCompositionMode(choisi ? QPainter::CompositionMode_Lighten
                                : QPainter::CompositionMode_Darken);
    const int h = gauche.height();
    const int colonne = int(std::ceil(ratio));
    p.drawImage(QRectF(0, 0, colonne / ratio, h / ratio), gauche, QRectF(0, 0, colonne, h));
    p.drawImage(QRectF(colonne / ratio, 0, (gauche.width() - colonne) / ratio, h / ratio), gauche,
                QRectF(colonne, 0, gauche.width() - colonne, h));
    p.end();
    peintre->drawImage(boite.topLeft(), droite);
}

StyleMenu* StyleMenuSysteme()
{
    static QPointer<StyleMenu> style;
    if (style == nullptr) {
        style = new StyleMenu;
        style->setParent(qApp);
    }
    return style;
}

} // namespace lexivane
