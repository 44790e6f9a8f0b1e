// A framed main window with an MDI child and a dialog-like form, left on the
// screen for a while: run build/demo_cadre on a real display to drive the
// frames by hand or with xdotool (LEXIVANE_DEMO_SECONDES, 60 by default).
#include "tests/frame/FormesCadrees.h"
#include "platform/fenetres/FormePrincipale.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace lexivane;
    using namespace lexivane::test;
    QApplication application(argc, argv);
    InstallerPolices();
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
    const int resultat = QApplication::exec();
    DefinirFormePrincipale(nullptr);
    return resultat;
}
