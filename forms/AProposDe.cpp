/*
 * Shows a fixed-size box in which a raised panel, set inside a lowered one, plays the part of the
 * OK button. The constructor lays out the controls in painting order, puts the frame on and calls
 * FormCreate, which writes the texts into the labels. Mouse releases reach OKClick through
 * eventFilter, keys through keyPressEvent and screen reader presses through AccesZoneOK, so that
 * closing has a single path. Each show event ends in FormShow, which brings the box forward and
 * then emits Affichee.
 */
#include "forms/AProposDe.h"

#include "engine/Identite.h"
#include "frame/PoserCadre.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"
#include "platform/dessin/PoliceEcran.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace lexivane {

namespace {

const QColor FaceBouton(192, 192, 192);
const QColor GrisGravure(128, 128, 128);

// The constructor gives this name to the panel and FabriqueAcces recognises the panel by it, so
// both must go on using the same constant.
const QString NomZoneOK = QStringLiteral("OKPanel2");

// The panel with the portrait is the box's OK button: a screen reader hears
// a button named "OK" and can press it.
class AccesZoneOK final : public QAccessibleWidget {
public:
    explicit AccesZoneOK(QWidget* zone) : QAccessibleWidget(zone, QAccessible::Button, QStringLiteral("OK")) {}

    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != QAccessibleActionInterface::pressAction())
            return;
        // The dialog is looked up from the panel at each press, so no pointer to it is kept here.
        // Under another kind of window the press does nothing.
        if (auto* boite = qobject_cast<TFAProposDe*>(widget()->window()))
            boite->OKClick();
    }
};

// Qt asks its factories about the objects of the whole program. A null answer leaves the object to
// the other factories, so everything but the OK panel of this box must get one.
QAccessibleInterface* FabriqueAcces(const QString&, QObject* objet)
{
    auto* widget = qobject_cast<QWidget*>(objet);
    if (widget == nullptr || widget->objectName() != NomZoneOK ||
        qobject_cast<TFAProposDe*>(widget->window()) == nullptr)
        return nullptr;
    return new AccesZoneOK(widget);
}

void InstallerAccesZoneOK()
{
    // The static local is initialised once per process, so opening the box again does not install
    // the factory again.
    static const bool installe = [] {
        QAccessible::installFactory(FabriqueAcces);
        return true;
    }();
    (void)installe;
}

} // namespace

TFAProposDe::TFAProposDe(QWidget* proprietaire) : QDialog(proprietaire)
{
    // Before any control exists: an interface made for a control stays.
    InstallerAccesZoneOK();
    setWindowTitle(QStringLiteral("A propos de..."));
    setFixedSize(LargeurClient, HauteurClient);
    setFont(PoliceEcran("System", 13));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, FaceBouton);
    setPalette(fond);
    setAutoFillBackground(true);

    const QFont nom = PoliceEcran("Arial", 32, true, true);
    const QFont version = PoliceEcran("Arial", 48, true, true);
    const QString icoA = QStringLiteral(":/images/iconeA.png");

    // The name and the "96" three times each: grey one pixel to the left,
    // white one pixel to the right, black on top between them.
    Nom2 = Etiquette(this, QRect(82, 6, 0, 0), QString(), nom, Qt::white);
    Avance3 = new TImage(this, QRect(28, 12, 32, 32), icoA, false);
    // The labels of the name are created empty and with no size, so just the top left corner
    // counts here. FormCreate sizes them once they have their text.
    Nom1 = Etiquette(this, QRect(80, 6, 0, 0), QString(), nom, GrisGravure);
    VersionMineure = Etiquette(this, QRect(156, 43, 0, 0), QString(), PoliceEcran("Arial", 11), Qt::black);
    LabelDroits = Etiquette(this, QRect(12, 76, 201, 17), QString(), PoliceEcran("MS Sans Serif", 11), Qt::white);
    Avance1 = new TImage(this, QRect(9, 27, 32, 32), icoA, false);
    Avance2 = new TImage(this, QRect(32, 32, 32, 32), icoA, false);
    ProgramIcon = new TImage(this, QRect(22, 22, 32, 32), QStringLiteral(":/images/iconeB.png"), true);
    VersionMajeure1 = Etiquette(this, QRect(225, 37, 54, 55), QString(), version, Qt::white);
    VersionMajeure2 = Etiquette(this, QRect(223, 37, 54, 55), QString(), version, GrisGravure);
    Nom3 = Etiquette(this, QRect(81, 6, 0, 0), QString(), nom, Qt::black);
    VersionMajeure3 = Etiquette(this, QRect(224, 37, 54, 55), QString(), version, Qt::black);

    // The sizes nest with even margins: 2 + 90 + 2 makes the outer width of 94, and 2 + 118 + 2
    // its height of 122. The portrait leaves 3 pixels on each side of the inner panel in the same
    // way.
    OKPanel1 = new TPanneau(this, QRect(200, 235, 94, 122), StyleBiseau::Enfonce);
    OKPanel1->Couleur(FaceBouton);
    OKPanel2 = new TPanneau(OKPanel1, QRect(2, 2, 90, 118), StyleBiseau::Releve);
    OKPanel2->Couleur(FaceBouton);
    OKPanel2->setObjectName(NomZoneOK);
    OKPanel2->setAccessibleName(QStringLiteral("OK"));
    Moi = new TImage(OKPanel2, QRect(3, 3, 84, 112), QStringLiteral(":/images/moi.png"), true, true);
    IconeLogo = new TImage(OKPanel2, QRect(51, 83, 32, 32), QStringLiteral(":/images/iconeC.png"), true);
    OK = Etiquette(OKPanel2, QRect(64, 8, 0, 0), QStringLiteral("OK"), PoliceEcran("MS Sans Serif", 11, true),
                   Qt::black);

    // The portrait, the icon and the caption lie on top of the panel and take the mouse events
    // that fall on them. Each one is therefore watched like the panel itself; a control added to
    // this area needs the same.
    for (QWidget* zone : {static_cast<QWidget*>(OKPanel2), static_cast<QWidget*>(Moi),
                          static_cast<QWidget*>(IconeLogo), static_cast<QWidget*>(OK)}) {
        zone->installEventFilter(this);
        zone->setCursor(Qt::ArrowCursor);
    }
    PoserCadre(this, {.BordInt = BvNone, .LigneBarreTitre = BvNone,
                      .TitreFonte = PoliceChicago(12, clBlack), .Boutons = biSystemMenu,
                      .Motif = 128, .AutoriserRedim = false});
    Fenetre::De(this)->DefinirTailleClient(QSize(LargeurClient, HauteurClient));
    // This comes last because it writes into labels that must already exist.
    FormCreate();
}

void TFAProposDe::FormCreate()
{
    const QString nom = QStringLiteral("Lexivane");
    const QString version = QStringLiteral("96");
    for (QLabel* l : {Nom1, Nom2, Nom3}) {
        l->setText(nom);
        l->adjustSize();
    }
    for (QLabel* l : {VersionMajeure1, VersionMajeure2, VersionMajeure3})
        l->setText(version);
    VersionMineure->setText(QStringLiteral("Version 1.03"));
    VersionMineure->adjustSize();
    LabelDroits->setText(QString::fromUtf8(DroitsAuteur));
    // A notice wider than its 201 pixels goes on below instead of being cut.
    LabelDroits->setWordWrap(true);
    // The wrap mode is set before the height is asked for, because the height depends on it. A
    // notice that needs 15 pixels keeps the 17 of the layout, one that needs 30 gets 30, and the
    // width does not change.
    LabelDroits->resize(LabelDroits->width(), std::max(17, LabelDroits->heightForWidth(LabelDroits->width())));
}

void TFAProposDe::FormShow()
{
    raise();
    activateWindow();
    emit Affichee();
}

void TFAProposDe::OKClick()
{
    accept();
}

void TFAProposDe::showEvent(QShowEvent* evenement)
{
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. The box then stays where the user moved it.
    if (!evenement->spontaneous()) {
        CentrerSurEcran(*this);
    }
    QDialog::showEvent(evenement);
    FormShow();
}

void TFAProposDe::keyPressEvent(QKeyEvent* evenement)
{
    // The OK area is the box's only button, and the default one: the keys
    // that press a default button or cancel a box all close it.
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
        // Enter on the numeric keypad carries KeypadModifier and must count as a plain key. With
        // Ctrl, Alt or Shift held, the key goes on to QDialog instead.
        if (evenement->modifiers() == Qt::NoModifier || evenement->modifiers() == Qt::KeypadModifier) {
            evenement->accept();
            OKClick();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(evenement);
}

bool TFAProposDe::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click is a press and a release of the left button over the same part
    // of the OK area.
    if (evenement->type() == QEvent::MouseButtonRelease) {
        // Qt sends the release to the widget that took the press, with a position in that widget's
        // own coordinates. Testing it against the widget's rectangle therefore tells whether the
        // pointer was dragged off before the button came up, in which case the box stays open.
        auto* souris = static_cast<QMouseEvent*>(evenement);
        auto* zone = static_cast<QWidget*>(objet);
        if (souris->button() == Qt::LeftButton && zone->rect().contains(souris->position().toPoint())) {
            OKClick();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace lexivane
