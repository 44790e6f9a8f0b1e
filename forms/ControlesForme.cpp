/*
 * Gives forms and their controls a shared look. A form calls HabillerForme first, creates its
 * controls with the returned font, and calls EncadrerForme at the end.
 */
#include "forms/ControlesForme.h"

#include "frame/PoserCadre.h"
#include "platform/controles/StyleClassique.h"
#include "platform/dessin/PoliceEcran.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/dessin/Systeme.h"

#include <QPushButton>

namespace lexivane {

QFont HabillerForme(QWidget* forme, const QString& titre, QSize client)
{
    forme->setWindowTitle(titre);
    forme->setFixedSize(client);
    const QFont police = PoliceEcran("MS Sans Serif", 11);
    forme->setFont(police);
    QPalette fond = forme->palette();
    fond.setColor(QPalette::Window, ArgentForme);
    forme->setPalette(fond);
    forme->setAutoFillBackground(true);
    return police;
}

void EncadrerForme(QWidget* forme)
{
    // The size is read before the frame goes on and given back afterwards, so the client area
    // keeps the size the controls were placed for.
    const QSize client = forme->size();
    PoserCadre(forme, {.BordInt = BvNone, .ForcerCouleur = clSilver, .TitreFonte = PoliceChicago(12, clBlack),
                       .Boutons = biSystemMenu, .Motif = 0, .AutoriserRedim = false});
    Fenetre::De(forme)->DefinirTailleClient(client);
}

QPushButton* BoutonForme(QWidget* parent, const QString& texte, const QRect& bornes, const QFont& police)
{
    auto* bouton = new QPushButton(texte, parent);
    bouton->setGeometry(bornes);
    bouton->setFont(police);
    if (QStyle* classique = StyleClassique())
        bouton->setStyle(classique);
    // In a dialog, Qt makes push buttons auto-default, so Enter would press whichever has the
    // focus. A form has to name its default button itself.
    bouton->setAutoDefault(false);
    return bouton;
}

void GriserInactif(QWidget* controle)
{
    QPalette palette = controle->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, CouleurSysteme(COLOR_GRAYTEXT));
    palette.setColor(QPalette::Disabled, QPalette::Base, CouleurSysteme(COLOR_BTNFACE));
    controle->setPalette(palette);
}

TPanneau* CadreForme(QWidget* parent, const QRect& interieur)
{
    // The panel grows by 2 pixels on each side for its bevel. An interior at (8, 200) of 440 by
    // 124 gives a panel at (6, 198) of 444 by 128, and a child placed at (2, 2) falls exactly on
    // the interior.
    auto* panneau = new TPanneau(parent, interieur.adjusted(-2, -2, 2, 2), StyleBiseau::Enfonce);
    panneau->Couleur(ArgentForme);
    return panneau;
}

} // namespace lexivane
