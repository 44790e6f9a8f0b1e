/*
 * Builds a fixed-size thanks dialog and animates it with a repeating timer. The constructor
 * creates the controls, starts the timer, then puts the frame on and sets the client size. Each
 * tick of Timer1Timer swaps two pictures, changes the colour of six address lines and makes sure
 * OK is enabled. OK ends the dialog through OKClick, while keyPressEvent keeps Escape from doing
 * so.
 */
#include "forms/Sorbelle.h"

#include "forms/Textes.h"
#include "frame/PoserCadre.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/FormeInversee.h"
#include "platform/controles/Image.h"
#include "platform/controles/StyleClassique.h"
#include "platform/dessin/PoliceEcran.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace lexivane {

namespace {

const QColor Argent(192, 192, 192);
const QColor BleuSorbelle(0, 0, 255);
const QColor RougeSorbelle(255, 0, 0);

QIcon GlypheOK()
{
    const QPixmap deuxImages(QStringLiteral(":/images/ok.png"));
    QIcon icone;
    // A picture that cannot be loaded gives an empty icon, and the button then shows its text
    // alone.
    if (deuxImages.isNull())
        return icone;
    // The picture holds two glyphs side by side, the left one for the normal state and the right
    // one for the disabled state: 32 by 16 pixels would give two squares of 16.
    const int cote = deuxImages.width() / 2;
    icone.addPixmap(deuxImages.copy(0, 0, cote, deuxImages.height()), QIcon::Normal);
    icone.addPixmap(deuxImages.copy(cote, 0, cote, deuxImages.height()), QIcon::Disabled);
    return icone;
}

} // namespace

TFSorbelle::TFSorbelle(QWidget* proprietaire) : QDialog(proprietaire)
{
    setWindowTitle(QStringLiteral("Remerciements..."));
    setFixedSize(LargeurClient, HauteurClient);
    const QFont police = PoliceEcran("MS Sans Serif", 11);
    const QFont gras = PoliceEcran("MS Sans Serif", 11, true);
    setFont(police);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Argent);
    setPalette(fond);
    setAutoFillBackground(true);

    const auto texte = [](const char* t) { return QString::fromUtf8(t); };
    // Qt stacks sibling widgets in the order they are created, so moving these lines changes what
    // covers what. Shape2, for example, lies at y 129 inside the box of Label2 (115 to 208) and is
    // above it because it is created later.
    ImageSorbelle = new TImage(this, QRect(5, 12, 175, 194), QStringLiteral(":/images/sorbelle.png"), true);
    Sorbelle1 = Etiquette(this, QRect(8, 204, 0, 0), texte(SorbelleNom), gras, BleuSorbelle);
    Sorbelle6 = Etiquette(this, QRect(7, 276, 143, 15), texte(SorbelleFax), gras, BleuSorbelle);
    Sorbelle5 = Etiquette(this, QRect(5, 261, 136, 15), texte(SorbelleTelephone), gras, BleuSorbelle);
    Label7 = Etiquette(this, QRect(163, 4, 183, 43), texte(SorbelleSlogan), gras, Qt::black, true);
    Label5 = Etiquette(this, QRect(176, 219, 230, 65), texte(SorbelleMerci), gras, Qt::black, true);
    ImageTexte = new TImage(this, QRect(7, 13, 157, 183), QStringLiteral(":/images/dessin.png"), true);
    // Timer1Timer flips each picture separately, so they must start in opposite states to keep
    // taking turns.
    ImageTexte->hide();
    Sorbelle2 = Etiquette(this, QRect(7, 217, 0, 0), texte(SorbelleRue), gras, BleuSorbelle);
    Sorbelle3 = Etiquette(this, QRect(7, 230, 0, 0), texte(SorbelleVille), gras, BleuSorbelle);
    Sorbelle4 = Etiquette(this, QRect(7, 243, 0, 0), texte(SorbellePays), gras, BleuSorbelle);
    Label1 = Etiquette(this, QRect(174, 49, 232, 69), texte(SorbelleRemerciement), gras, Qt::white, true);
    Label2 = Etiquette(this, QRect(174, 115, 239, 93), texte(SorbellePublicite), gras, Qt::white, true);
    Shape1 = new TFormeInversee(this, QRect(293, 194, 104, 2));
    Shape3 = new TFormeInversee(this, QRect(174, 207, 54, 2));
    Shape2 = new TFormeInversee(this, QRect(174, 129, 80, 2));

    OK = new QPushButton(QStringLiteral("&OK"), this);
    OK->setGeometry(345, 8, 66, 27);
    OK->setToolTip(QStringLiteral("Quitter."));
    OK->setIcon(GlypheOK());
    OK->setIconSize(QSize(16, 16));
    OK->setFont(police);
    // Without a classic style the button keeps the one it has. QWidget::setStyle does not take
    // ownership, so the style must outlive the button.
    if (QStyle* classique = StyleClassique())
        OK->setStyle(classique);
    OK->setAutoDefault(false);
    // Enter presses the default button, but QDialog does so only if that button is enabled, so the
    // key has no effect before the first tick.
    OK->setDefault(true);
    OK->setEnabled(false);
    connect(OK, &QPushButton::clicked, this, &TFSorbelle::OKClick);

    // The dialog owns the timer, which stops when it is destroyed. Nothing stops it sooner, so the
    // pictures and colours go on changing for as long as the dialog exists.
    Timer1 = new QTimer(this);
    Timer1->setInterval(IntervalleTimer1);
    connect(Timer1, &QTimer::timeout, this, &TFSorbelle::Timer1Timer);
    Timer1->start();

    PoserCadre(this, {.BordInt = BvNone, .ForcerCouleur = clSilver, .LigneBarreTitre = BvNone,
                      .TitreFonte = PoliceChicago(12, clBlack), .Motif = 0,
                      .AutoriserRedim = false, .AutoriserDeplac = false});
    // Comes after PoserCadre because the size meant is that of the area inside the frame, not of
    // the window as a whole.
    Fenetre::De(this)->DefinirTailleClient(QSize(LargeurClient, HauteurClient));
}

void TFSorbelle::Timer1Timer()
{
    OK->setEnabled(true);
    // One picture starts shown and the other hidden, so exactly one shows.
    ImageSorbelle->setVisible(ImageSorbelle->isHidden());
    // isHidden reads the widget's own flag, so the swap also works while the dialog is not on
    // screen. isVisible would be false for both pictures then, and both would be turned on.
    ImageTexte->setVisible(ImageTexte->isHidden());
    // Sorbelle1 speaks for all six lines, which therefore have to change together: blue at the
    // start, red after the first tick, blue again after the second.
    const QColor nouvelle = CouleurEtiquette(Sorbelle1) == BleuSorbelle ? RougeSorbelle : BleuSorbelle;
    for (QLabel* ligne : {Sorbelle1, Sorbelle2, Sorbelle3, Sorbelle4, Sorbelle5, Sorbelle6})
        CouleurEtiquette(ligne, nouvelle);
}

void TFSorbelle::OKClick()
{
    accept();
}

void TFSorbelle::showEvent(QShowEvent* evenement)
{
    // Centred only when the program shows the dialog, not when the window system does, as on a
    // restore.
    if (!evenement->spontaneous()) {
        CentrerSurEcran(*this);
    }
    QDialog::showEvent(evenement);
}

void TFSorbelle::keyPressEvent(QKeyEvent* evenement)
{
    // Only OK ends the window: Escape does nothing.
    if (evenement->key() == Qt::Key_Escape) {
        // QDialog answers Escape with reject(), so the key must not reach the base class.
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

} // namespace lexivane
