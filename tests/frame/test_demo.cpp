// A framed main window with an MDI child and a dialog-like form, left on the
// screen for a while: run it on a real display to drive the frames by hand
// or with xdotool (LEXIVANE_DEMO_SECONDES, 60 by default).
#include "Formes.h"

#include <QTimer>

namespace lexivane::test {

TEST_F(EcranEssai, DISABLED_Demo)
{
    RetablirMetriquesSysteme();
    FormePrincipaleEssai principale;
    principale.setWindowIcon(IconeEssai());
    principale.move(40, 30);
    DefinirFormePrincipale(&principale);
    PoserCadre(&principale, ReglagesPrincipale());

    auto* enfant = new QWidget;
    enfant->setWindowTitle(QStringLiteral("Solution"));
    QMdiSubWindow* sous = principale.zone->addSubWindow(enfant);
    sous->resize(300, 200);
    PoserCadre(enfant, {.BordInt = BvNone, .TitreFonte = PoliceChicago(12, clBlack),
                        .GrandeIcone = false, .Motif = 64});

    QWidget boite;
    boite.setWindowTitle(QStringLiteral("A propos de..."));
    boite.resize(304, 386);
    boite.move(700, 100);
    auto* texte = new QLabel(QStringLiteral("Lexivane"), &boite);
    texte->move(82, 6);
    PoserCadre(&boite, {.BordInt = BvNone, .LigneBarreTitre = BvNone,
                        .TitreFonte = PoliceChicago(12, clBlack), .Boutons = biSystemMenu,
                        .Motif = 128, .AutoriserRedim = false});

    principale.show();
    sous->show();
    boite.show();
    const int secondes = qEnvironmentVariableIntValue("LEXIVANE_DEMO_SECONDES");
    QTimer::singleShot((secondes > 0 ? secondes : 60) * 1000, qApp, &QApplication::quit);
    QApplication::exec();
    DefinirFormePrincipale(nullptr);
}

} // namespace lexivane::test
