// Renders the framed test forms to PNG files for a look by eye.
#include "Formes.h"

namespace lexivane::test {

TEST_F(EcranEssai, DISABLED_Apercu)
{
    FormePrincipaleEssai forme;
    forme.setWindowIcon(IconeEssai());
    PoserCadre(&forme, ReglagesPrincipale());
    forme.show();
    Traiter();
    forme.grab().save(QStringLiteral("/tmp/apercu-principale.png"));
    Image(&forme).save(QStringLiteral("/tmp/apercu-principale-cadre.png"));
}

} // namespace lexivane::test
