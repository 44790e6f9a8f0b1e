// The main window's life: creation with the start-up splash, the first
// showing, resizing, the close request and destruction with the settings.
#include "app/Conteneur.h"

#include "app/Annexes.h"
#include "app/BornesFenetre.h"
#include "app/PauseBulles.h"
#include "app/Reglages.h"
#include "engine/Modele.h"
#include "frame/PoserCadre.h"
#include "frame/TransForm.h"
#include "output/Dessin.h"
#include "platform/core/BoiteMessage.h"
#include "platform/core/Cp1252.h"
#include "platform/dessin/Polices.h"
#include "platform/fenetres/Fenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStyle>

namespace lexivane {

namespace {

const QString QuestionQuitter =
    QStringLiteral("Voulez-vous réellement quitter l'application ? Toutes vos grilles sont-elles sauvées ?");

int EtatFichier(Qt::CheckState etat)
{
    switch (etat) {
    case Qt::Checked: return CaseCochee;
    case Qt::PartiallyChecked: return CaseGrisee;
    case Qt::Unchecked: break;
    }
    return CaseNonCochee;
}

// A value the check box cannot take leaves it unchecked, like a missing key.
Qt::CheckState EtatCaseDepuis(int valeur, bool griseePermise)
{
    if (valeur == CaseCochee)
        return Qt::Checked;
    if (valeur == CaseGrisee && griseePermise)
        return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

} // namespace

TConteneur::TConteneur(QWidget* parent) : QMainWindow(parent)
{
    // The first step of FormCreate comes before anything else: the splash is
    // the first window on the screen, up before the fonts are loaded and the
    // controls built, none of which it needs.
    OuvrirAvancementDemarrage();
    PositionAvancementDemarrage(50);
    QCoreApplication::processEvents();
    InstallerPolices();
    setFont(CreerPolice("System", -13, false, false, SupportEcran(), false));
    const QPixmap icone(QStringLiteral(":/images/icone.png"));
    if (!icone.isNull())
        setWindowIcon(icone);
    ConstruireBandeau();
    ConstruirePanneaux();
    ConstruireAvancement();
    ConstruireMenu();
    ConstruireOuvrir();
    ConstruireImportation();
    ConstruireFabrique();
    ConstruireOrdreTabulation();
    NommerControles();
    resize(637, 453 + menuBar()->sizeHint().height());
    PlacerZoneMDI();
    PoserCadre(this, {.BordInt = BvNone, .TitreFonte = PoliceChicago(12, clWindowText),
                      .Boutons = TBorderIcons(biSystemMenu | biMinimize | biMaximize),
                      .BoutonReduire = true, .GrandeIcone = false, .Motif = 256});
    Fenetre::De(this)->DefinirTailleClient(QSize(637, 453));
    FormCreate();
}

TConteneur::~TConteneur()
{
    FormDestroy();
}

void TConteneur::FormCreate()
{
    QString erreur;
    try {
        DefinirPauseBulles(1500);
        setWindowTitle(QStringLiteral("Lexivane 96 v.1.03."));

        // The buttons sit against the memos' scroll bars.
        const int W = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TousMots);
        SelectionMots->move(TousMots->width() - W - SelectionMots->width() + 2, SelectionMots->y());
        EffListe->move(SelectionMots->x(), EffListe->y());
        EffRech->move(MotsRecherche->width() - W - EffRech->width() + 2, EffRech->y());

        Modele& modele = LeModele();
        modele.Emplacements.clear();
        modele.MotsNonTrouves.clear();
        modele.MotsEnCours.clear();

        PositionAvancementDemarrage(75);
        LireReglagesCreation();
    } catch (const std::exception& e) {
        erreur = QString::fromUtf8(e.what());
    }

    // The splash goes whatever happened above.
    PositionAvancementDemarrage(100);
    QCoreApplication::processEvents();
    FermerAvancementDemarrage();
    QCoreApplication::processEvents();
    MontrerAProposDe();

    if (!erreur.isEmpty())
        BoiteMessage(erreur, BoutonsMessage::Ok, IconeMessage::Stop);
}

void TConteneur::LireReglagesCreation()
{
    const ReglagesCreation reglages = lexivane::LireReglagesCreation();
    ListeFichiers();
    Gros->setCheckState(EtatCaseDepuis(reglages.Taille, true));
    Avertir->setCheckState(EtatCaseDepuis(reglages.AvertirDecouverte, false));
}

void TConteneur::showEvent(QShowEvent* evenement)
{
    QMainWindow::showEvent(evenement);
    // Once: a window layer that re-creates the native window shows it again.
    if (dejaMontree_ || evenement->spontaneous())
        return;
    dejaMontree_ = true;
    FormShow();
}

void TConteneur::FormShow()
{
    // The very first start (no settings file yet) opens the first grid of the
    // library, as if the user chose it, instead of reporting a missing grid.
    const bool premierDemarrage = GrilleDemandee.empty() && !ReglagesExistent() && Grilles->count() > 0;
    Executer([this, premierDemarrage] {
        LireReglagesAffichage();
        if (!GrilleDemandee.empty())
            ChargerGrille(GrilleDemandee);
        else if (!premierDemarrage)
            ChargerGrille(LireFichierGrille().string());
        ListeFichiers();
        if (premierDemarrage) {
            Grilles->setCurrentIndex(0);
            GrillesClick(Grilles);
        }
    });
}

void TConteneur::LireReglagesAffichage()
{
    PositionFenetre p = LirePositionFenetre();
    // A file written while the window was down to its title bar holds that
    // height alone: the window comes back whole, at its default height.
    if (const TTransForm* cadre = TrouverCadre(this);
        cadre != nullptr && p.Hauteur < cadre->HauteurTitre() + 2 * cadre->HauteurBord() + 1)
        p.Hauteur = PositionFenetre{}.Hauteur;
    const QRect bornes = BornesDansLEcran(p.Gauche, p.Haut, p.Largeur, p.Hauteur,
                                          EcranDisponiblePour(p.Gauche, p.Haut, p.Largeur, p.Hauteur),
                                          minimumSize());
    move(bornes.topLeft());
    resize(bornes.size());
}

void TConteneur::resizeEvent(QResizeEvent* evenement)
{
    QMainWindow::resizeEvent(evenement);
    FormResize();
}

void TConteneur::FormResize()
{
    Bevel2->resize(width(), Bevel2->height());
    Bevel14->resize(Bevel2->width(), Bevel14->height());
}

bool TConteneur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == centralWidget() && evenement->type() == QEvent::Resize)
        PlacerZoneMDI();
    if (TabulationSolution(objet, evenement))
        return true;
    return QMainWindow::eventFilter(objet, evenement);
}

void TConteneur::closeEvent(QCloseEvent* evenement)
{
    // A search under way cannot be cut short by quitting.
    if (rechercheEnCours_) {
        evenement->ignore();
        return;
    }
    bool peutFermer = true;
    FormCloseQuery(peutFermer);
    if (!peutFermer) {
        evenement->ignore();
        return;
    }
    evenement->accept();
    QCoreApplication::quit();
}

void TConteneur::FormCloseQuery(bool& peutFermer)
{
    if (BoiteMessage(QuestionQuitter, BoutonsMessage::OuiNon, IconeMessage::Stop) != ReponseMessage::Oui) {
        peutFermer = false;
        return;
    }
    hide();
    MontrerRemerciements();
}

void TConteneur::FormDestroy()
{
    EcrireReglages();
    Modele& modele = LeModele();
    modele.MotsNonTrouves.clear();
    modele.Emplacements.clear();
}

void TConteneur::EcrireReglages()
{
    ReglagesFin reglages;
    // The full height, also while the window is down to its title bar: the
    // next start shows the window whole.
    const TTransForm* cadre = TrouverCadre(this);
    if (!isMinimized() && !isMaximized())
        reglages.Position = PositionFenetre{x(), y(), width(), cadre != nullptr ? cadre->HauteurComplete() : height()};
    reglages.Taille = EtatFichier(Gros->checkState());
    if (Grilles->currentIndex() >= 0)
        if (const EntreeLibrairie* entree = ChercherNomLong(Librairie, VersCp1252(Grilles->currentText())))
            reglages.Fichier = entree->Fichier;
    reglages.AvertirDecouverte = EtatFichier(Avertir->checkState());
    lexivane::EcrireReglages(reglages);
}

void TConteneur::OuvrirAvancementDemarrage()
{
    Annexes().OuvrirAvancement();
}

void TConteneur::PositionAvancementDemarrage(int position)
{
    Annexes().PositionAvancement(position);
}

void TConteneur::FermerAvancementDemarrage()
{
    Annexes().FermerAvancement();
}

void TConteneur::MontrerAProposDe()
{
    Annexes().MontrerAProposDe([this] { fond->repaint(); });
}

void TConteneur::MontrerRemerciements()
{
    Annexes().MontrerRemerciements();
}

void TConteneur::Executer(const std::function<void()>& commande)
{
    try {
        commande();
    } catch (const std::exception& e) {
        BoiteMessage(QString::fromUtf8(e.what()), BoutonsMessage::Ok, IconeMessage::Stop);
    }
}

} // namespace lexivane
