/*
 * Builds a form's system menu, ticks it to match the form's state and turns a choice into a change
 * of the window. OuvrirMenuSysteme makes a holder without a parent, points it at the form, greys
 * what the frame does not offer and pops the menu up. A choice, or a double click caught by the
 * event filter, only stores a member function in commande_; Conclure later runs it from the event
 * loop and deletes the holder. The handlers reach the form through FeuilleCible, a guarded
 * pointer, and leave it alone once it is gone.
 */
#include "frame/FDAProposDe.h"

#include "frame/StyleMenu.h"
#include "frame/TransForm.h"
#include "platform/core/BoiteMessage.h"
#include "platform/dessin/Polices.h"
#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/FormePrincipale.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace lexivane {

namespace {

// The menu looks like the system's: the classic menu colours and font.
void HabillerMenu(QMenu& menu)
{
    // setStyle takes no ownership, so one style can serve each menu in turn.
    menu.setStyle(StyleMenuSysteme());
    QPalette palette = menu.palette();
    // StyleMenu fills the image of a default item with the Window colour, so that role must match
    // the face of the rest of the menu.
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, CouleurSysteme(COLOR_MENU));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, CouleurSysteme(COLOR_MENUTEXT));
        // The call above sets the role in every colour group, so the disabled colour has to come
        // after it or be overwritten.
        palette.setColor(QPalette::Disabled, role, CouleurSysteme(COLOR_GRAYTEXT));
    }
    palette.setColor(QPalette::Highlight, CouleurSysteme(COLOR_HIGHLIGHT));
    palette.setColor(QPalette::HighlightedText, CouleurSysteme(COLOR_HIGHLIGHTTEXT));
    palette.setColor(QPalette::Light, CouleurSysteme(COLOR_BTNHIGHLIGHT));
    palette.setColor(QPalette::Dark, CouleurSysteme(COLOR_BTNSHADOW));
    palette.setColor(QPalette::Mid, CouleurSysteme(COLOR_BTNSHADOW));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    menu.setPalette(palette);
    menu.setFont(CreerPolice("MS Sans Serif", -11, false, false, SupportEcran(), false));
}

// The guarded pointer goes back to null when its holder is deleted, so Dernier() gives a live
// holder or null.
QPointer<TFDAProposDe>& DernierOuvert()
{
    static QPointer<TFDAProposDe> dernier;
    return dernier;
}

} // namespace

TFDAProposDe* TFDAProposDe::Dernier()
{
    return DernierOuvert();
}

TFDAProposDe::TFDAProposDe()
{
    setObjectName(QStringLiteral("FDAProposDe"));
    setWindowTitle(QStringLiteral("FDAProposDe"));
    resize(435, 300);

    // A child of the holder, so it is deleted with it. Element adds to this menu and needs it to
    // exist first.
    MenuSysteme = new QMenu(this);
    MenuSysteme->setObjectName(QStringLiteral("MenuSysteme"));
    HabillerMenu(*MenuSysteme);
    // Shortcuts are shown only: the holder is never active, so no key
    // reaches them.
    MReduction = Element("MReduction", QStringLiteral("Feuille ré&duite en bas de l'écran"),
                         QStringLiteral("Maj+F5"), true, &TFDAProposDe::MReductionClick);
    MTitre = Element("MTitre", QStringLiteral("&Feuille réduite à sa barre de titre"),
                     QStringLiteral("Maj+F6"), true, &TFDAProposDe::MTitreClick);
    MAgrandissement = Element("MAgrandissement", QStringLiteral("Feuille en plein écr&an"),
                              QStringLiteral("F7"), true, &TFDAProposDe::MAgrandissementClick);
    rien1 = MenuSysteme->addSeparator();
    rien1->setObjectName(QStringLiteral("rien1"));
    MTjsVisible = Element("MTjsVisible", QStringLiteral("&Toujours voir la feuille au premier plan"),
                          QStringLiteral("Maj+F8"), true, &TFDAProposDe::MTjsVisibleClick);
    rien2 = MenuSysteme->addSeparator();
    rien2->setObjectName(QStringLiteral("rien2"));
    MFermer = Element("MFermer", QStringLiteral("&Fermer la feuille"), QStringLiteral("Ctrl+F4"),
                      false, &TFDAProposDe::MFermerClick);
    // The default action reaches the style as a DefaultItem, the type StyleMenu tests before it
    // draws the text twice.
    MenuSysteme->setDefaultAction(MFermer);
    rien3 = MenuSysteme->addSeparator();
    rien3->setObjectName(QStringLiteral("rien3"));
    MAPropos = Element("MAPropos", QStringLiteral("A Pr&opos de..."), QString(), false,
                       &TFDAProposDe::MAProposClick);

    // An open popup also receives the presses made outside it; the filter sees them before the
    // menu closes on them.
    MenuSysteme->installEventFilter(this);
    connect(MenuSysteme, &QMenu::aboutToShow, this, &TFDAProposDe::MenuSystemePopup);
    // A menu closed without a command releases its holder too, instead of
    // keeping it until the application ends.
    connect(MenuSysteme, &QMenu::aboutToHide, this, &TFDAProposDe::Conclure, Qt::QueuedConnection);
    DernierOuvert() = this;
}

// Label and shortcut are joined by a tab, which sends the second part to the shortcut column; an
// empty shortcut adds no tab.
QAction* TFDAProposDe::Element(const char* nom, const QString& legende, const QString& raccourci,
                               bool cochable, void (TFDAProposDe::*clic)())
{
    QAction* element = MenuSysteme->addAction(
        raccourci.isEmpty() ? legende : legende + QLatin1Char('\t') + raccourci);
    element->setObjectName(QString::fromLatin1(nom));
    element->setCheckable(cochable);
    // Qt toggles a checkable action before it emits triggered: an item ticked by the popup arrives
    // here unticked and is ticked again before its handler runs.
    connect(element, &QAction::triggered, this, [this, element, clic] {
        // The handlers read the check mark as the popup set it.
        if (element->isCheckable())
            element->setChecked(!element->isChecked());
        commande_ = clic;
        // The menu is still inside its mouse or key handler here: the
        // command waits until that handler has returned.
        QMetaObject::invokeMethod(this, &TFDAProposDe::Conclure, Qt::QueuedConnection);
    });
    return element;
}

// Runs on aboutToShow. It only adds ticks, which is enough because each opening builds new,
// unticked actions. The title-bar limit is strict: with a caption of 18 and a dialog frame of 3 it
// is 18 + 9 = 27, so a window 26 high is ticked and one 27 high is not.
void TFDAProposDe::MenuSystemePopup()
{
    const Fenetre* fenetre = Fenetre::De(FeuilleCible);
    if (fenetre == nullptr)
        return;
    if (fenetre->Iconique())
        MReduction->setChecked(true);
    if (fenetre->Agrandie())
        MAgrandissement->setChecked(true);
    // A minimised window is down to its bar, but not reduced to its title
    // bar: only the state that holds is ticked.
    if (!fenetre->Iconique() && fenetre->Limites().height() <
                                    MetriqueSysteme(SM_CYCAPTION) + 3 * MetriqueSysteme(SM_CYDLGFRAME))
        MTitre->setChecked(true);
    if (const TTransForm* cadre = TrouverCadre(FeuilleCible); cadre != nullptr && cadre->FeuilleTjsVisible())
        MTjsVisible->setChecked(true);
}

// Returning false leaves the event to the menu, which handles it as usual; true keeps it from the
// menu.
bool TFDAProposDe::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (objet != MenuSysteme || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick))
        return false;
    const auto* souris = static_cast<QMouseEvent*>(evenement);
    const Fenetre* fenetre = Fenetre::De(FeuilleCible);
    if (souris->button() != Qt::LeftButton || fenetre == nullptr ||
        MenuSysteme->rect().contains(souris->position().toPoint()))
        return false;
    // This press and the form's last one must be close in time and place. With an interval of 400
    // ms, presses at 1000 and 1300 match, those at 1000 and 1500 do not. A press stamped earlier
    // is refused before the subtraction, which is unsigned.
    const Fenetre::Appui& appui = fenetre->DernierAppui();
    const QPoint global = souris->globalPosition().toPoint();
    const QStyleHints* reglages = QGuiApplication::styleHints();
    if (appui.bouton != Qt::LeftButton || souris->timestamp() < appui.instant ||
        souris->timestamp() - appui.instant > quint64(reglages->mouseDoubleClickInterval()) ||
        (global - appui.global).manhattanLength() > reglages->mouseDoubleClickDistance())
        return false;
    pointDoubleClic_ = global;
    // Hiding emits aboutToHide, whose queued Conclure finds this command once the press has been
    // handled.
    commande_ = &TFDAProposDe::DoubleClic;
    MenuSysteme->hide();
    return true;
}

// Asks the form which part of its frame lies under the point, then sends the double click with
// that hit code. Both messages take screen coordinates, so one packed point serves for both.
void TFDAProposDe::DoubleClic()
{
    Fenetre* fenetre = Fenetre::De(FeuilleCible);
    if (fenetre == nullptr)
        return;
    const ParamL point = FaireParamL(pointDoubleClic_.x(), pointDoubleClic_.y());
    const auto code = ParamW(fenetre->Envoyer(WM_NCHITTEST, 0, point));
    fenetre->Envoyer(WM_NCLBUTTONDBLCLK, code, point);
}

// Runs the chosen command, if any, then releases the holder; called once the
// menu has hidden or a command was chosen, whichever comes first to the loop.
void TFDAProposDe::Conclure()
{
    // Choosing an item both hides the menu and triggers the action, so two calls may be queued;
    // the second must do nothing.
    if (conclu_)
        return;
    // Set before the command runs: a modal box spins the event loop, and the other queued call
    // would run the command again inside it.
    conclu_ = true;
    if (commande_ != nullptr)
        (this->*commande_)();
    deleteLater();
}

void TFDAProposDe::MReductionClick()
{
    // Without the null test, a destroyed target would equal a main form that is null too, and the
    // whole application would be minimised or restored.
    const bool principale = FeuilleCible != nullptr && FeuilleCible == FormePrincipale();
    Fenetre* fenetre = Fenetre::De(FeuilleCible);
    if (MReduction->isChecked()) {
        if (principale)
            RestaurerApplication();
        else if (fenetre != nullptr)
            fenetre->DefinirEtat(EtatFenetre::Normal);
    } else {
        if (principale)
            MinimiserApplication();
        else if (fenetre != nullptr)
            fenetre->DefinirEtat(EtatFenetre::Minimise);
    }
}

// A tick means the form is down to its title bar, so the state asked for is the inverse of the
// tick.
void TFDAProposDe::MTitreClick()
{
    if (TTransForm* cadre = TrouverCadre(FeuilleCible))
        cadre->SetFeuilleReduire(!MTitre->isChecked());
}

void TFDAProposDe::MAgrandissementClick()
{
    if (Fenetre* fenetre = Fenetre::De(FeuilleCible))
        fenetre->DefinirEtat(MAgrandissement->isChecked() ? EtatFenetre::Normal
                                                          : EtatFenetre::Maximise);
}

// The window order changes first, and the frame's flag follows only if DefinirOrdre returns true,
// so a refusal leaves flag and button as they were.
void TFDAProposDe::MTjsVisibleClick()
{
    TTransForm* cadre = TrouverCadre(FeuilleCible);
    Fenetre* fenetre = Fenetre::De(FeuilleCible);
    if (cadre != nullptr && fenetre != nullptr) {
        if (MTjsVisible->isChecked()) {
            if (fenetre->DefinirOrdre(HWND_NOTOPMOST))
                cadre->SetFeuilleTjsVisible(false);
        } else if (fenetre->DefinirOrdre(HWND_TOPMOST)) {
            cadre->SetFeuilleTjsVisible(true);
        }
    }
}

// The holder is not a child of the form, so it outlives a form destroyed by this call.
void TFDAProposDe::MFermerClick()
{
    if (Fenetre* fenetre = Fenetre::De(FeuilleCible))
        fenetre->Fermer();
}

void TFDAProposDe::MAProposClick()
{
    BoiteMessage(QStringLiteral("L'interface graphique selon Brevanic Software... Bientôt sur "
                                "toutes vos fenêtres avec Cadrevo 97 !"),
                 BoutonsMessage::Ok, IconeMessage::Information, QStringLiteral("Brevanic Software"));
}

// popup() returns at once, so the holder is on the heap and frees itself. FeuilleCible must be set
// before popup(), whose aboutToShow reads it. A frame with biSystemMenu alone keeps Close active
// and greys minimise and maximise.
void OuvrirMenuSysteme(TTransForm& cadre, int x, int y)
{
    auto* support = new TFDAProposDe();
    support->FeuilleCible = cadre.Feuille();
    const TBorderIcons boutons = cadre.Boutons();
    support->MReduction->setEnabled((boutons & biMinimize) != 0);
    support->MAgrandissement->setEnabled((boutons & biMaximize) != 0);
    support->MFermer->setEnabled((boutons & biSystemMenu) != 0);
    support->MenuSysteme->popup(QPoint(x, y));
}

} // namespace lexivane
