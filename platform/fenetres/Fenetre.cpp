/*
 * Ties a window object to a Qt widget and keeps its procedure, frame metrics, bounds and backing
 * image together. The attach functions look in a shared registry first, so a widget that already
 * has a window gets that one back; otherwise the constructor registers a new one, filters the
 * widget's events and, for a frame, reserves the margins. Messages pass through Envoyer to the
 * current procedure, which starts as ProcedureDefaut, until Detruire closes that path. Device
 * contexts draw into image_, and ContexteLibere turns the region they drew into Qt updates.
 */
#include "platform/fenetres/Fenetre.h"

#include "platform/dessin/Systeme.h"
#include "platform/fenetres/Empilement.h"
#include "platform/fenetres/ImageFenetre.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>
#include <vector>

namespace lexivane {

namespace {

// The registry does not own its windows: the constructor adds each one, the destructor removes it,
// and the widget deletes it as its QObject parent.
std::vector<Fenetre*>& Registre()
{
    static std::vector<Fenetre*> fenetres;
    return fenetres;
}

// The system table announces its changes; every window gets the message it
// would get from the system. Installed with the first window: before it there
// is nobody to tell.
void EcouterChangementsSysteme()
{
    // The initialiser of a local static runs a single time, so attaching more windows does not
    // install the listener again.
    static const bool installe = [] {
        InstallerEcouteurChangementSysteme([](ChangementSysteme changement) {
            if (changement == ChangementSysteme::Couleurs)
                Fenetre::Diffuser(WM_SYSCOLORCHANGE, 0, 0);
            else
                Fenetre::Diffuser(WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        });
        return true;
    }();
    (void)installe;
}

} // namespace

// Matches the window widget as well as the form, so an MDI form and the subwindow around it lead
// to the same object. The null test comes first because a form already deleted leaves a null
// forme_, which would match a null argument.
Fenetre* Fenetre::De(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    for (Fenetre* fenetre : Registre())
        if (fenetre->widget_ == widget || fenetre->forme_ == widget)
            return fenetre;
    return nullptr;
}

Fenetre* Fenetre::Attacher(QWidget* forme)
{
    if (forme == nullptr)
        return nullptr;
    if (Fenetre* existante = De(forme))
        return existante;
    // The subwindow has to be tried first: window() on an MDI form climbs past it to the top-level
    // window that holds the whole MDI area.
    QWidget* fenetre = qobject_cast<QMdiSubWindow*>(forme->parentWidget());
    if (fenetre == nullptr)
        fenetre = forme->window();
    // The form may be unknown while its window is already attached, as when a child widget of an
    // attached window is passed. One window keeps one object, and its forme_ stays as it was.
    if (Fenetre* existante = De(fenetre))
        return existante;
    return new Fenetre(fenetre, forme, Nature::Cadre);
}

Fenetre* Fenetre::AttacherDialogueQt(QDialog* dialogue)
{
    if (dialogue == nullptr)
        return nullptr;
    if (Fenetre* existante = De(dialogue))
        return existante;
    return new Fenetre(dialogue, dialogue, Nature::Cadre, true);
}

Fenetre* Fenetre::AttacherClient(QMdiArea* zone)
{
    if (zone == nullptr)
        return nullptr;
    if (Fenetre* existante = De(zone->viewport()))
        return existante;
    return new Fenetre(zone->viewport(), zone->viewport(), Nature::ClientMDI);
}

void Fenetre::Diffuser(unsigned message, ParamW w, ParamL l)
{
    // Works on guarded copies because a procedure may attach or delete windows while it handles
    // the message, which would invalidate an iteration over the registry. A deleted window reads
    // as null and is skipped; one attached meanwhile does not get this message.
    QList<QPointer<Fenetre>> fenetres;
    for (Fenetre* fenetre : Registre())
        fenetres.append(fenetre);
    for (const QPointer<Fenetre>& fenetre : fenetres)
        if (fenetre != nullptr && !fenetre->detruite_)
            fenetre->Envoyer(message, w, l);
}

Fenetre::Fenetre(QWidget* widget, QWidget* forme, Nature nature, bool dialogueQt)
    : QObject(widget), widget_(widget), forme_(forme), nature_(nature)
{
    // Set before anything below can send a message, since Envoyer calls procedure_ without testing
    // it.
    procedure_ = [this](unsigned message, ParamW w, ParamL l) {
        return ProcedureDefaut(message, w, l);
    };
    EcouterChangementsSysteme();
    SurveillerEmpilement();
    Registre().push_back(this);
    image_ = ImageFenetre(widget_, CouleurSysteme(COLOR_BTNFACE));
    widget_->installEventFilter(this);

    // An MDI client has no frame: its style and margins stay zero, and its viewport keeps its
    // flags, layout and minimum size.
    if (nature_ == Nature::ClientMDI)
        return;

    style_ = WS_CAPTION | WS_THICKFRAME;
    // Qt hides a visible widget when its window flags change, so the earlier state is read first
    // and a top-level window is shown again.
    const bool visible = widget_->isVisible();
    widget_->setWindowFlag(Qt::FramelessWindowHint, true);
    if (visible && widget_->isWindow())
        widget_->show();
    widget_->setMouseTracking(true);
    if (forme_ != widget_)
        forme_->installEventFilter(this);
    // A window can be sized down to its title bar; a form of fixed size
    // keeps it. Qt's dialogs are laid out by their layouts, whose minimum
    // grows with what they show.
    if (!dialogueQt) {
        if (widget_->layout() != nullptr)
            widget_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // Equal minimum and maximum sizes mark a form of fixed size; lowering its minimum would
        // make it sizeable.
        if (widget_->minimumSize() != widget_->maximumSize())
            widget_->setMinimumSize(MetriqueSysteme(SM_CXMINTRACK), MetriqueSysteme(SM_CYMINTRACK));
    }
    for (QObject* enfant : widget_->children())
        if (enfant->isWidgetType())
            enfant->installEventFilter(this);
    AppliquerMarges();
    SuivreParent();
    AjusterEnfants();
    if (widget_->isVisible())
        Envoyer(WM_NCPAINT, 1, 0);
}

Fenetre::~Fenetre()
{
    if (suivi_.actif && widget_ != nullptr)
        widget_->releaseMouse();
    // WM_DESTROY goes out while the window is still registered, so a procedure that looks it up
    // with De finds it. If the widget is already gone, Envoyer returns 0 and the procedure is not
    // called.
    Detruire();
    Registre().erase(std::remove(Registre().begin(), Registre().end(), this), Registre().end());
}

bool Fenetre::EnfantMDI() const
{
    return qobject_cast<QMdiSubWindow*>(widget_.data()) != nullptr;
}

ResultatMessage Fenetre::Envoyer(unsigned message, ParamW w, ParamL l)
{
    if (widget_ == nullptr || (detruite_ && message != WM_DESTROY))
        return 0;
    // A copy: the procedure may replace itself while it runs.
    const ProcedureFenetre procedure = procedure_;
    return procedure(message, w, l);
}

ProcedureFenetre Fenetre::DefinirProcedure(ProcedureFenetre procedure)
{
    ProcedureFenetre ancienne = std::move(procedure_);
    procedure_ = std::move(procedure);
    return ancienne;
}

void Fenetre::Detruire()
{
    if (detruite_)
        return;
    Envoyer(WM_DESTROY, 0, 0);
    // Raised after the message, so that whatever the procedure sends to this window while handling
    // WM_DESTROY still gets through.
    detruite_ = true;
}

QRect Fenetre::Rectangle() const
{
    if (widget_ == nullptr)
        return {};
    return QRect(widget_->mapToGlobal(QPoint(0, 0)), widget_->size());
}

// Takes the margins off the widget's size: with 4 left, right and bottom and 23 at the top, a 200
// by 100 window has a client of 192 by 73 at (4, 23). Sizes stop at zero. Only when the form is
// the window itself does a menu bar take a further strip.
QRect Fenetre::RectangleClient() const
{
    if (widget_ == nullptr)
        return {};
    if (nature_ == Nature::ClientMDI)
        return widget_->rect();
    if (forme_ != nullptr && forme_ != widget_)
        return QRect(marges_.left(), marges_.top(),
                     std::max(0, widget_->width() - marges_.left() - marges_.right()),
                     std::max(0, widget_->height() - marges_.top() - marges_.bottom()));
    QRect client(marges_.left(), marges_.top(),
                 std::max(0, widget_->width() - marges_.left() - marges_.right()),
                 std::max(0, widget_->height() - marges_.top() - marges_.bottom()));
    if (AMenu()) {
        // The layout puts the bar at the top of the contents.
        const int bas = marges_.top() + BarreMenu()->height();
        // setTop moves the upper edge and leaves the lower one in place. The limit is one row past
        // the bottom, so a bar taller than the contents gives a height of 0 and not a negative
        // one.
        client.setTop(std::min(bas, client.top() + client.height()));
    }
    return client;
}

QRect Fenetre::Limites() const
{
    return widget_ != nullptr ? widget_->geometry() : QRect();
}

void Fenetre::DefinirLimites(const QRect& limites)
{
    if (widget_ == nullptr)
        return;
    QRect r = limites;
    if (nature_ == Nature::Cadre) {
        r.setWidth(std::max(r.width(), MetriqueSysteme(SM_CXMINTRACK)));
        r.setHeight(std::max(r.height(), MetriqueSysteme(SM_CYMINTRACK)));
    }
    Placer(r);
}

void Fenetre::DefinirTailleClient(QSize taille)
{
    if (widget_ == nullptr)
        return;
    // What surrounds the client now, menu bar included, is added to the wanted size: if 200 by 100
    // holds 192 by 73, the frame takes 8 by 27, and a client of 300 by 200 needs 308 by 227.
    const QSize cadre = widget_->size() - RectangleClient().size();
    const QSize exterieure = taille + cadre;
    // setGeometry would be held to the old fixed size, so both limits move together here. This
    // path does not apply the minimum tracking size.
    if (widget_->minimumSize() == widget_->maximumSize()) {
        const QSize avant = widget_->size();
        widget_->setFixedSize(exterieure);
        if (!widget_->isVisible() && widget_->size() != avant)
            Redimensionne();
        return;
    }
    QRect limites = Limites();
    limites.setSize(exterieure);
    DefinirLimites(limites);
}

void Fenetre::Placer(const QRect& limites)
{
    const QSize avant = widget_->size();
    widget_->setGeometry(limites);
    // A hidden widget hears of its new size only when shown; the window
    // hears of it now, as the original's windows did.
    if (!widget_->isVisible() && widget_->size() != avant)
        Redimensionne();
}

void Fenetre::DefinirHauteur(int hauteur)
{
    QRect r = Limites();
    r.setHeight(hauteur);
    DefinirLimites(r);
}

int Fenetre::LargeurBord() const
{
    return MetriqueSysteme((style_ & WS_THICKFRAME) != 0 ? SM_CXFRAME : SM_CXBORDER);
}

int Fenetre::HauteurBord() const
{
    return MetriqueSysteme((style_ & WS_THICKFRAME) != 0 ? SM_CYFRAME : SM_CYBORDER);
}

int Fenetre::HauteurTitre() const
{
    // WS_CAPTION is made of two style bits, hence the comparison with the whole mask: a border bit
    // alone must not reserve a caption.
    return (style_ & WS_CAPTION) == WS_CAPTION ? MetriqueSysteme(SM_CYCAPTION) : 0;
}

void Fenetre::DefinirStyle(std::uint32_t style)
{
    style_ = style;
    if (nature_ == Nature::Cadre) {
        AppliquerMarges();
        Envoyer(WM_NCPAINT, 1, 0);
    }
}

QMenuBar* Fenetre::BarreMenu() const
{
    auto* principale = qobject_cast<QMainWindow*>(widget_.data());
    // menuWidget() returns null when there is no bar, whereas QMainWindow::menuBar() would create
    // one just by being asked.
    return principale != nullptr ? qobject_cast<QMenuBar*>(principale->menuWidget()) : nullptr;
}

bool Fenetre::AMenu() const
{
    const QMenuBar* barre = BarreMenu();
    // isVisibleTo ignores whether the window itself is shown, so the client rectangle already
    // allows for the bar before the first show.
    return barre != nullptr && barre->isVisibleTo(widget_) && !barre->actions().isEmpty();
}

QMdiArea* Fenetre::ZoneMDI() const
{
    if (widget_ == nullptr)
        return nullptr;
    if (nature_ == Nature::ClientMDI)
        return qobject_cast<QMdiArea*>(widget_->parentWidget());
    if (qobject_cast<QMainWindow*>(widget_.data()) == nullptr)
        return nullptr;
    return widget_->findChild<QMdiArea*>();
}

void Fenetre::Fermer()
{
    if (widget_ != nullptr)
        widget_->close();
}

QString Fenetre::Texte() const
{
    return forme_ != nullptr ? forme_->windowTitle() : QString();
}

void Fenetre::DefinirTexte(const QString& texte)
{
    // The message carries the address of the caller's string, valid only until Envoyer returns; a
    // procedure that wants to keep the text must copy it.
    Envoyer(WM_SETTEXT, 0, reinterpret_cast<ParamL>(&texte));
}

void Fenetre::DefinirCurseur(TCursor curseur)
{
    curseur_ = curseur;
    if (widget_ == nullptr)
        return;
    if (curseur == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(FormeCurseur(curseur));
}

std::unique_ptr<ContexteDessin> Fenetre::ContexteFenetre()
{
    return std::make_unique<ContexteDessin>(this, image_, QPoint(0, 0),
                                            QRegion(QRect(QPoint(0, 0), TailleEnUnites(image_))));
}

std::unique_ptr<ContexteDessin> Fenetre::ContexteClient()
{
    const QRect client = RectangleClient();
    return std::make_unique<ContexteDessin>(this, image_, client.topLeft(), QRegion(client));
}

void Fenetre::ContexteLibere(const QImage& image, const QRegion& zone)
{
    // The image is recognised by its address: a context released on another image has changed
    // nothing this window shows.
    if (&image != &image_ || widget_ == nullptr || zone.isEmpty())
        return;
    // While a paint event runs, what lies inside it reaches the screen with
    // it; only the rest needs another paint.
    const QRegion reste = enPeinture_ ? zone - regionPeinture_ : zone;
    if (reste.isEmpty())
        return;
    widget_->update(reste);
    if (forme_ != nullptr && forme_ != widget_) {
        // The form covers part of the window and paints separately, so its share is moved into its
        // own coordinates: with the form at (4, 23), window point (10, 30) becomes (6, 7).
        const QRegion client = reste & QRegion(forme_->geometry());
        if (!client.isEmpty())
            forme_->update(client.translated(-forme_->pos()));
    }
    if (QMenuBar* barre = BarreMenu(); barre != nullptr && reste.intersects(barre->geometry()))
        barre->update((reste & barre->geometry()).translated(-barre->pos()));
}

} // namespace lexivane
