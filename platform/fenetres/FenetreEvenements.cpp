// Qt events of an attached window turned into window messages.
#include "platform/fenetres/Fenetre.h"

#include "platform/dessin/Systeme.h"
#include "platform/fenetres/ImageFenetre.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace lexivane {

// Returning true here keeps the event from its target; false lets Qt deliver it as usual. The
// tests run in order: when the form is the window itself, widget_ matches first, so EvenementForme
// sees the events of a form that is a separate widget.
bool Fenetre::eventFilter(QObject* objet, QEvent* evenement)
{
    if (widget_ == nullptr || detruite_)
        return false;
    if (evenement->type() == QEvent::DeferredDelete && (objet == widget_ || objet == forme_)) {
        // Runs while the widget still exists; returning false then lets Qt carry out the deletion.
        Detruire();
        return false;
    }
    if (objet == widget_) {
        if (nature_ == Nature::ClientMDI)
            return EvenementVueMDI(evenement);
        return EvenementFenetre(evenement);
    }
    if (objet == forme_)
        return EvenementForme(evenement);
    if (objet == parentSuivi_) {
        // A maximised or minimised window takes its geometry from the parent's rectangle, so it
        // has to be worked out again; a normal one keeps its own bounds.
        if (evenement->type() == QEvent::Resize && etat_ != EtatFenetre::Normal)
            AppliquerGeometrieEtat();
        return false;
    }
    return EvenementClient(objet, evenement);
}

bool Fenetre::EvenementFenetre(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::Paint:
        // The client area is erased here only if the form is the window itself. A separate form
        // has its own Paint event, which erases through EvenementForme.
        Peindre(widget_, static_cast<QPaintEvent*>(evenement)->region(), QPoint(0, 0),
                forme_ == widget_);
        // The subwindow's own frame is never drawn.
        return EnfantMDI();
    case QEvent::Resize:
        // A subwindow that puts its own margins back is sent a resize of
        // the same size, at every pass of the event loop: only a real
        // change of size repaints the frame.
        if (const auto* taille = static_cast<QResizeEvent*>(evenement); taille->size() != taille->oldSize())
            Redimensionne();
        return false;
    case QEvent::Show:
        // Contents hidden while the window was down to its title bar are settled before the frame
        // is drawn.
        AjusterEnfants();
        Envoyer(WM_NCPAINT, 1, 0);
        return false;
    case QEvent::ScreenChangeInternal:
        // On a screen of another pixel ratio the frame is drawn again at
        // that screen's pixels, rather than shown grown or shrunk.
        if (!ImageCouvre(image_, widget_)) {
            Redimensionne();
            widget_->update();
        }
        return false;
    case QEvent::ContentsRectChange:
        // QMdiSubWindow sets its own margins for its own frame.
        if (!changeMarges_ && widget_->contentsMargins() != marges_) {
            // Setting the margins sends this same event again; changeMarges_ stops that nested
            // event from coming back here.
            AppliquerMarges();
            margesRemises_ = EnfantMDI();
        }
        return false;
    case QEvent::LayoutRequest:
        // After an MDI child's margins were put back, one layout request is withheld from the
        // subwindow and the layout is activated directly. The flag is cleared first, so the next
        // request goes through normally.
        if (!margesRemises_)
            return false;
        margesRemises_ = false;
        if (QLayout* disposition = widget_->layout())
            disposition->activate();
        return true;
    case QEvent::WindowActivate:
        Envoyer(WM_NCACTIVATE, 1, 0);
        return false;
    case QEvent::WindowDeactivate:
        Envoyer(WM_NCACTIVATE, 0, 0);
        return false;
    case QEvent::WindowTitleChange:
        if (forme_ == widget_)
            TitreChange();
        return false;
    case QEvent::WindowIconChange:
        Envoyer(WM_NCPAINT, 1, 0);
        return false;
    case QEvent::WindowStateChange: {
        // The window system or a caller asked Qt for a state: the layer does
        // it. Only a change of the minimised or maximised flag counts (an
        // MDI child's activation changes the flags too). A subwindow never
        // keeps Qt's minimised or maximised state, in which Qt would draw
        // its own frame and buttons.
        constexpr Qt::WindowStates etatsTailles = Qt::WindowMinimized | Qt::WindowMaximized;
        const Qt::WindowStates etats = widget_->windowState();
        const Qt::WindowStates anciens = static_cast<QWindowStateChangeEvent*>(evenement)->oldState();
        // changeEtat_ marks changes the layer makes itself, which must not start another round. If
        // both flags are set, minimised wins, as it is tested first.
        if (!changeEtat_ && (etats & etatsTailles) != (anciens & etatsTailles)) {
            const EtatFenetre voulu = (etats & Qt::WindowMinimized) ? EtatFenetre::Minimise
                                      : (etats & Qt::WindowMaximized) ? EtatFenetre::Maximise
                                                                      : EtatFenetre::Normal;
            // The wanted state was read above, before the flags are cleared. For a maximise
            // request on an MDI child, voulu is Maximise, Qt's flag is removed under the guard,
            // and DefinirEtat then sets the geometry.
            if (EnfantMDI() && (etats & etatsTailles)) {
                changeEtat_ = true;
                widget_->setWindowState(etats & ~etatsTailles);
                changeEtat_ = false;
            }
            if (voulu != etat_)
                DefinirEtat(voulu);
        }
        return EnfantMDI();
    }
    case QEvent::ChildPolished:
        // From here on the child's events pass through eventFilter and reach EvenementClient,
        // unless the child is the form.
        if (QObject* enfant = static_cast<QChildEvent*>(evenement)->child(); enfant != nullptr)
            enfant->installEventFilter(this);
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return Souris(evenement);
    default:
        return false;
    }
}

bool Fenetre::EvenementForme(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::Paint:
        // The form's position turns its own coordinates into those of the window's image.
        // Returning false lets the form paint its contents over that background.
        Peindre(forme_, static_cast<QPaintEvent*>(evenement)->region(), forme_->pos(), true);
        return false;
    case QEvent::WindowTitleChange:
        TitreChange();
        return false;
    case QEvent::WindowIconChange:
        Envoyer(WM_NCPAINT, 1, 0);
        return false;
    case QEvent::Enter:
        // The low half carries the hit code and the high half the mouse message: 1 and 0x0200 pack
        // to 0x02000001.
        Envoyer(WM_SETCURSOR, 0, FaireParamL(HTCLIENT, WM_MOUSEMOVE));
        return false;
    default:
        return false;
    }
}

bool Fenetre::EvenementClient(QObject* objet, QEvent* evenement)
{
    QWidget* enfant = qobject_cast<QWidget*>(objet);
    // Grandchildren and objects that are not widgets are left alone: the menu bar and client tests
    // below hold for direct children.
    if (enfant == nullptr || enfant->parentWidget() != widget_)
        return false;
    if (evenement->type() == QEvent::Enter) {
        const int code = enfant == BarreMenu() ? HTMENU : HTCLIENT;
        Envoyer(WM_SETCURSOR, 0, FaireParamL(code, WM_MOUSEMOVE));
        return false;
    }
    if (evenement->type() == QEvent::MouseButtonPress && enfant == BarreMenu()) {
        // The menu bar belongs to the non-client area: a right click off
        // its items is a right click on the frame.
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        // A click on an item, or with another button, stays with the menu bar.
        if (souris->button() != Qt::RightButton || BarreMenu()->actionAt(souris->position().toPoint()) != nullptr)
            return false;
        const QPoint global = souris->globalPosition().toPoint();
        Envoyer(WM_NCRBUTTONDOWN, HTMENU, FaireParamL(global.x(), global.y()));
        return true;
    }
    if (evenement->type() == QEvent::Paint && enfant == BarreMenu()) {
        // The line under the menu bar lies on the bar's last row: the bar
        // paints, then the frame's row goes over it.
        static_cast<QObject*>(enfant)->event(evenement);
        // The row just above the client area, in window units: with the client's top at 42 it is
        // row 41. It is cut to the bar's geometry, then moved by the bar's position to reach the
        // bar's own coordinates.
        const QRect rangee(0, RectangleClient().top() - 1, TailleEnUnites(image_).width(), 1);
        const QRect sur = rangee & enfant->geometry();
        if (!sur.isEmpty()) {
            QPainter peintre(enfant);
            peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
            PeindrePartie(peintre, sur.topLeft() - enfant->pos(), image_, sur);
        }
        return true;
    }
    return false;
}

bool Fenetre::EvenementVueMDI(QEvent* evenement)
{
    switch (evenement->type()) {
    case QEvent::Paint: {
        const QRegion region = static_cast<QPaintEvent*>(evenement)->region();
        // Both fields describe the painting in progress to code called while WM_ERASEBKGND is
        // handled.
        enPeinture_ = true;
        regionPeinture_ = region;
        {
            // The inner scope destroys the context before image_ is painted on the widget.
            ContexteDessin contexte(this, image_, QPoint(0, 0), region);
            Envoyer(WM_ERASEBKGND, contexte.Poignee(), 0);
        }
        enPeinture_ = false;
        QPainter peintre(widget_);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
        peintre.setClipRegion(region);
        peintre.drawImage(0, 0, image_);
        // The view's own painting is skipped, as it would cover the image.
        return true;
    }
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
        // A resize replaces the image even if it still fits; a screen change does so only if its
        // size or ratio is wrong. Nothing is copied over, since WM_ERASEBKGND fills the image
        // again at the next paint.
        if (evenement->type() == QEvent::Resize || !ImageCouvre(image_, widget_)) {
            image_ = ImageFenetre(widget_, CouleurSysteme(COLOR_APPWORKSPACE));
            widget_->update();
        }
        return false;
    default:
        return false;
    }
}

// `region` is in the coordinates of `cible`, image_ in those of the window, and `decalage` is the
// distance between them. For a form at (4, 23), its point (0, 0) is (4, 23) in the image, so the
// image is drawn at (-4, -23).
void Fenetre::Peindre(QWidget* cible, const QRegion& region, QPoint decalage, bool effacer)
{
    const QRegion fenetre = region.translated(decalage);
    if (effacer) {
        const QRegion client = fenetre & RectangleClient();
        // A repaint that touches the frame alone sends no erase message.
        if (!client.isEmpty()) {
            enPeinture_ = true;
            regionPeinture_ = fenetre;
            {
                ContexteDessin contexte(this, image_, RectangleClient().topLeft(), client);
                Envoyer(WM_ERASEBKGND, contexte.Poignee(), 0);
            }
            enPeinture_ = false;
        }
    }
    if (cible == nullptr)
        return;
    QPainter peintre(cible);
    // The frame is drawn at the screen's pixels; should the screen's ratio
    // have changed since, it is shown grown by whole pixels, not smoothed.
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.setClipRegion(region);
    peintre.drawImage(-decalage, image_);
}

void Fenetre::Redimensionne()
{
    // The old picture is carried over at the top-left corner, and new space gets the button
    // colour, until the messages below redraw it.
    if (!ImageCouvre(image_, widget_)) {
        QImage image = ImageFenetre(widget_, CouleurSysteme(COLOR_BTNFACE));
        QPainter peintre(&image);
        peintre.drawImage(0, 0, image_);
        // The painter must end before the assignment: QImage makes a deep copy of an image still
        // being painted on.
        peintre.end();
        image_ = image;
    }
    // Children are hidden or shown before WM_SIZE announces the new client area, and the frame is
    // drawn last, on an image that already fits.
    AjusterEnfants();
    EnvoyerTaille();
    Envoyer(WM_NCPAINT, 1, 0);
}

// Sends the client area's size, not the window's: 200 by 100 packs to 0x006400C8. DefinirEtat also
// calls it when a new state leaves the size unchanged, since no resize would then announce the
// state.
void Fenetre::EnvoyerTaille()
{
    const ParamW type = etat_ == EtatFenetre::Minimise   ? SIZE_MINIMIZED
                        : etat_ == EtatFenetre::Maximise ? SIZE_MAXIMIZED
                                                         : SIZE_RESTORED;
    const QRect client = RectangleClient();
    Envoyer(WM_SIZE, type, FaireParamL(client.width(), client.height()));
}

void Fenetre::AppliquerMarges()
{
    const int bX = LargeurBord();
    const int bY = HauteurBord();
    // The title bar is part of the top margin. With borders of 4 and a title of 19, the margins
    // are 4, 23, 4, 4.
    const QMargins marges(bX, bY + HauteurTitre(), bX, bY);
    const QMargins anciennes = widget_->contentsMargins();
    changeMarges_ = true;
    // Children placed by hand keep their client coordinates.
    if (widget_->layout() == nullptr && anciennes != marges) {
        // Only the difference is applied, so a repeated call moves nothing. Going from no margins
        // to 4 and 23 takes a child at (10, 10) to (14, 33). With a layout, the layout places the
        // children.
        const QPoint decalage(marges.left() - anciennes.left(), marges.top() - anciennes.top());
        for (QObject* objet : widget_->children())
            if (auto* enfant = qobject_cast<QWidget*>(objet); enfant != nullptr && !enfant->isWindow())
                enfant->move(enfant->pos() + decalage);
    }
    // This sends ContentsRectChange at once, while marges_ still holds the old value; without
    // changeMarges_ the handler would see a mismatch and call back in here.
    widget_->setContentsMargins(marges);
    marges_ = marges;
    if (QMenuBar* barre = BarreMenu()) {
        // The system drew the menu bar in its menu colours.
        QPalette palette = barre->palette();
        palette.setColor(QPalette::Window, CouleurSysteme(COLOR_MENU));
        palette.setColor(QPalette::Button, CouleurSysteme(COLOR_MENU));
        palette.setColor(QPalette::WindowText, CouleurSysteme(COLOR_MENUTEXT));
        palette.setColor(QPalette::ButtonText, CouleurSysteme(COLOR_MENUTEXT));
        palette.setColor(QPalette::Highlight, CouleurSysteme(COLOR_HIGHLIGHT));
        palette.setColor(QPalette::HighlightedText, CouleurSysteme(COLOR_HIGHLIGHTTEXT));
        barre->setPalette(palette);
        barre->setFixedHeight(MetriqueSysteme(SM_CYMENU));
    }
    changeMarges_ = false;
}

void Fenetre::AjusterEnfants()
{
    if (nature_ != Nature::Cadre || widget_ == nullptr)
        return;
    // A window down to its title bar shows nothing of its contents; the
    // system clipped them under the frame.
    const bool barreSeule = widget_->height() < HauteurTitre() + 2 * HauteurBord() + 1;
    // With a title of 19 and borders of 4 the limit is 28: a height of 27, which is what
    // ZoneIconique gives, counts as bar only, while 28 leaves one row of contents.
    if (barreSeule) {
        QList<QWidget*> contenu;
        if (auto* principale = qobject_cast<QMainWindow*>(widget_.data())) {
            contenu.append(principale->menuWidget());
            contenu.append(principale->centralWidget());
        } else if (forme_ != widget_) {
            contenu.append(forme_);
        } else {
            for (QObject* objet : widget_->children())
                if (auto* enfant = qobject_cast<QWidget*>(objet); enfant != nullptr && !enfant->isWindow())
                    contenu.append(enfant);
        }
        // Children already hidden are not recorded, so those the program hid itself stay hidden
        // later, and a second pass at the same height adds nothing.
        for (QWidget* enfant : contenu)
            if (enfant != nullptr && !enfant->isHidden()) {
                enfantsCaches_.append(enfant);
                enfant->hide();
            }
        return;
    }
    // The list is copied and emptied before any child is shown, so a nested call made during
    // show() does not go through it again. Children deleted meanwhile read as null.
    const QList<QPointer<QWidget>> caches = enfantsCaches_;
    enfantsCaches_.clear();
    for (const QPointer<QWidget>& enfant : caches)
        if (enfant != nullptr)
            enfant->show();
}

void Fenetre::Activer()
{
    // A click on a window brings it to the front and activates it, as the
    // system did before any message reached the window.
    if (auto* sous = qobject_cast<QMdiSubWindow*>(widget_.data())) {
        // An MDI child is activated through its area, which manages the active subwindow; the
        // calls below are for other windows.
        if (QMdiArea* zone = sous->mdiArea())
            zone->setActiveSubWindow(sous);
        return;
    }
    widget_->raise();
    widget_->activateWindow();
}

void Fenetre::SuivreParent()
{
    if (!EnfantMDI() || widget_->parentWidget() == nullptr)
        return;
    parentSuivi_ = widget_->parentWidget();
    // The parent's resizes now reach eventFilter, which refits a maximised or minimised child.
    // This needs the parent to be set already.
    parentSuivi_->installEventFilter(this);
}

bool Fenetre::Souris(QEvent* evenement)
{
    auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint global = souris->globalPosition().toPoint();
    dernierGlobal_ = global;
    // While tracking runs, mouse events are consumed even over the client area, without a hit
    // test. A press ends it as well as a release.
    if (suivi_.actif) {
        if (evenement->type() == QEvent::MouseMove)
            Suivre(global);
        else if (evenement->type() == QEvent::MouseButtonRelease ||
                 evenement->type() == QEvent::MouseButtonPress)
            TerminerSuivi();
        return true;
    }
    const QPoint local = souris->position().toPoint();
    // Client clicks go on to the widget; what follows concerns the frame.
    if (RectangleClient().contains(local))
        return false;

    // A message handler may destroy this object. After a message, moi is tested before detruite_,
    // because reading a member of a deleted object would be invalid.
    const QPointer<Fenetre> moi(this);
    if (evenement->type() == QEvent::MouseButtonPress) {
        // Recorded before activation and the messages, so that code they run finds the current
        // press.
        dernierAppui_ = {global, souris->timestamp(), souris->button()};
        Activer();
    }
    // Screen coordinates may be negative: -5 is packed as 0xFFFB, and XSigne or YSigne gives -5
    // back, where MotBas or MotHaut would give 65531.
    const ParamL point = FaireParamL(global.x(), global.y());
    const int code = int(Envoyer(WM_NCHITTEST, 0, point));
    if (moi == nullptr || detruite_)
        return true;
    switch (evenement->type()) {
    case QEvent::MouseMove:
        Envoyer(WM_SETCURSOR, 0, FaireParamL(code, WM_MOUSEMOVE));
        break;
    case QEvent::MouseButtonPress:
        if (souris->button() == Qt::LeftButton) {
            // The cursor message goes first, and its handler may already destroy the window, hence
            // the second test before the button message.
            Envoyer(WM_SETCURSOR, 0, FaireParamL(code, WM_LBUTTONDOWN));
            if (moi != nullptr && !detruite_)
                Envoyer(WM_NCLBUTTONDOWN, ParamW(code), point);
        } else if (souris->button() == Qt::RightButton) {
            Envoyer(WM_SETCURSOR, 0, FaireParamL(code, WM_RBUTTONDOWN));
            if (moi != nullptr && !detruite_)
                Envoyer(WM_NCRBUTTONDOWN, ParamW(code), point);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (souris->button() == Qt::LeftButton)
            Envoyer(WM_NCLBUTTONDBLCLK, ParamW(code), point);
        break;
    default:
        break;
    }
    // Frame events stop here, including those that sent no button message, such as a right double
    // click.
    return true;
}

void Fenetre::TitreChange()
{
    if (changeTexte_)
        return;
    const QString texte = forme_->windowTitle();
    // A handler that sets the form's title raises another title change, which the test above then
    // ignores.
    changeTexte_ = true;
    // The parameter points to a local string, valid only until this method returns: a handler that
    // keeps the text must copy it.
    Envoyer(WM_SETTEXT, 0, reinterpret_cast<ParamL>(&texte));
    changeTexte_ = false;
}

} // namespace lexivane
