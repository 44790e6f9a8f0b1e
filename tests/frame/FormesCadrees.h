#pragma once
// The framed main window of the frame tests and of the frame demo
// (tools/DemoCadre.cpp): a menu bar over a band and an MDI area, the shape of
// the program's main window, with a test icon and the main window's frame.
#include "frame/PoserCadre.h"
#include "platform/dessin/Polices.h"

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace lexivane::test {

inline QIcon IconeEssai()
{
    QPixmap image(32, 32);
    image.fill(QColor(255, 0, 0));
    QPainter peintre(&image);
    peintre.fillRect(8, 8, 16, 16, QColor(0, 0, 255));
    return QIcon(image);
}

class FormePrincipaleEssai final : public QMainWindow {
    Q_OBJECT

public:
    FormePrincipaleEssai()
    {
        setWindowTitle(QStringLiteral("Lexivane 96 v.1.03."));
        menuBar()->addMenu(QStringLiteral("&Fichiers"))->addAction(QStringLiteral("&Quitter"));
        auto* centre = new QWidget;
        auto* disposition = new QVBoxLayout(centre);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->setSpacing(0);
        bande = new QLabel(QStringLiteral("bande"));
        bande->setFixedHeight(40);
        disposition->addWidget(bande);
        zone = new QMdiArea;
        disposition->addWidget(zone);
        setCentralWidget(centre);
        resize(640, 480);
    }
    QLabel* bande = nullptr;
    QMdiArea* zone = nullptr;
};

inline ReglagesCadre ReglagesPrincipale()
{
    return {.BordInt = BvNone,
            .TitreFonte = PoliceChicago(12, clWindowText),
            .Boutons = TBorderIcons(biSystemMenu | biMinimize | biMaximize),
            .BoutonReduire = true,
            .GrandeIcone = false,
            .Motif = 256};
}

} // namespace lexivane::test
