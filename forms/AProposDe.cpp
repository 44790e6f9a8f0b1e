#include "forms/AProposDe.h"

#include "engine/Identite.h"
#include "frame/PoserCadre.h"
#include "platform/controles/Etiquette.h"
#include "platform/controles/Image.h"
#include "platform/controles/Panneau.h"
#include "platform/dessin/PoliceEcran.h"
#include "platform/fenetres/CentrerSurEcran.h"
#include "platform/fenetres/Fenetre.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace lexivane {

namespace {

const QColor FaceBouton(192, 192, 192);
const QColor GrisGravure(128, 128, 128);

} // namespace

TFAProposDe::TFAProposDe(QWidget* proprietaire) : QDialog(proprietaire)
{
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

    OKPanel1 = new TPanneau(this, QRect(200, 235, 94, 122), StyleBiseau::Enfonce);
    OKPanel1->Couleur(FaceBouton);
    OKPanel2 = new TPanneau(OKPanel1, QRect(2, 2, 90, 118), StyleBiseau::Releve);
    OKPanel2->Couleur(FaceBouton);
    Moi = new TImage(OKPanel2, QRect(3, 3, 84, 112), QStringLiteral(":/images/moi.png"), true, true);
    IconeLogo = new TImage(OKPanel2, QRect(51, 83, 32, 32), QStringLiteral(":/images/iconeC.png"), true);
    OK = Etiquette(OKPanel2, QRect(64, 8, 0, 0), QStringLiteral("OK"), PoliceEcran("MS Sans Serif", 11, true),
                   Qt::black);

    for (QWidget* zone : {static_cast<QWidget*>(OKPanel2), static_cast<QWidget*>(Moi),
                          static_cast<QWidget*>(IconeLogo), static_cast<QWidget*>(OK)}) {
        zone->installEventFilter(this);
        zone->setCursor(Qt::ArrowCursor);
    }
    PoserCadre(this, {.BordInt = BvNone, .LigneBarreTitre = BvNone,
                      .TitreFonte = PoliceChicago(12, clBlack), .Boutons = biSystemMenu,
                      .Motif = 128, .AutoriserRedim = false});
    Fenetre::De(this)->DefinirTailleClient(QSize(LargeurClient, HauteurClient));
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
    if (!evenement->spontaneous()) {
        CentrerSurEcran(*this);
    }
    QDialog::showEvent(evenement);
    FormShow();
}

void TFAProposDe::keyPressEvent(QKeyEvent* evenement)
{
    // The box has no cancel button: Escape does not close it.
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

bool TFAProposDe::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click is a press and a release of the left button over the same part
    // of the OK area.
    if (evenement->type() == QEvent::MouseButtonRelease) {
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
