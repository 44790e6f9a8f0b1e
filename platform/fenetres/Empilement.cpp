#include "platform/fenetres/Empilement.h"

#include "platform/fenetres/Fenetre.h"
#include "platform/fenetres/FormePrincipale.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <iterator>
#include <vector>

namespace lexivane {

namespace {

// A window that takes the keyboard when it appears: not a popup, a tool
// tip or a window that refuses focus.
bool FenetreOrdinaire(const QWidget* widget)
{
    const Qt::WindowType genre = widget->windowType();
    return (genre == Qt::Window || genre == Qt::Dialog) &&
           !widget->testAttribute(Qt::WA_ShowWithoutActivating) &&
           !(widget->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

void Activer(QWidget* fenetre, QWidget* controle)
{
    if (fenetre == nullptr || !fenetre->isVisible())
        return;
    // A modal box still open keeps the keyboard.
    if (QWidget* modale = QApplication::activeModalWidget(); modale != nullptr && modale != fenetre)
        return;
    fenetre->activateWindow();
    if (controle != nullptr && controle->window() == fenetre && controle->isVisible())
        controle->setFocus(Qt::ActiveWindowFocusReason);
}

class Surveillance final : public QObject {
    Q_OBJECT

public:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if (type == QEvent::MouseButtonPress)
            return Appui(objet, evenement);
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate)
            return false;
        auto* widget = qobject_cast<QWidget*>(objet);
        if (widget == nullptr || !widget->isWindow() || !FenetreOrdinaire(widget))
            return false;
        if (type == QEvent::Show)
            Montree(widget);
        else if (type == QEvent::Hide)
            Cachee(widget);
        Planifier();
        return false;
    }

private:
    struct Retour {
        QPointer<QWidget> montree;
        QPointer<QWidget> fenetre;
        QPointer<QWidget> controle;
    };

    // A press in a window's client area brings the window to the front, as
    // a window manager does and the window system alone does not; its frame
    // does the same for presses on the frame.
    bool Appui(QObject* objet, QEvent* evenement)
    {
        auto* widget = qobject_cast<QWidget*>(objet);
        QWidget* fenetre = widget != nullptr ? widget->window() : nullptr;
        if (fenetre == nullptr || !FenetreOrdinaire(fenetre) || QApplication::activePopupWidget() != nullptr)
            return false;
        const Fenetre* cadre = Fenetre::De(fenetre);
        if (cadre == nullptr || cadre->Widget() != fenetre)
            return false;
        // The press goes on to each parent that leaves it: once is enough.
        const quint64 instant = static_cast<QInputEvent*>(evenement)->timestamp();
        if (fenetre == dernierAppui_ && instant == instantAppui_)
            return false;
        dernierAppui_ = fenetre;
        instantAppui_ = instant;
        fenetre->raise();
        if (QApplication::activeWindow() != fenetre)
            fenetre->activateWindow();
        Planifier();
        return false;
    }

    void Montree(QWidget* widget)
    {
        // Any window that takes the keyboard gives it back when it goes: a
        // modal box always, another window when it still held it.
        QWidget* active = QApplication::activeWindow();
        if (active == nullptr || active == widget)
            active = FormePrincipale();
        std::erase_if(retours_, [widget](const Retour& r) { return r.montree == nullptr || r.montree == widget; });
        if (active != widget)
            retours_.push_back({widget, active, active != nullptr ? active->focusWidget() : nullptr});
        // Once mapped: the window system ignores focus given to a window
        // it has not shown yet.
        QTimer::singleShot(0, widget, [widget] { Activer(widget, nullptr); });
    }

    void Cachee(QWidget* widget)
    {
        for (auto retour = retours_.rbegin(); retour != retours_.rend(); ++retour) {
            if (retour->montree != widget)
                continue;
            const Retour r = *retour;
            retours_.erase(std::next(retour).base());
            QWidget* active = QApplication::activeWindow();
            if (widget->isModal() || active == nullptr || active == widget)
                QTimer::singleShot(0, this, [r] {
                    Activer(r.fenetre != nullptr ? r.fenetre.data() : FormePrincipale(), r.controle);
                });
            return;
        }
    }

    void Planifier()
    {
        if (planifie_)
            return;
        planifie_ = true;
        QTimer::singleShot(0, this, [this] {
            planifie_ = false;
            Reempiler();
        });
    }

    std::vector<Retour> retours_;
    bool planifie_ = false;
    QPointer<QWidget> dernierAppui_;
    quint64 instantAppui_ = 0;
};

} // namespace

void SurveillerEmpilement()
{
    static Surveillance* surveillance = nullptr;
    if (surveillance != nullptr || qApp == nullptr)
        return;
    surveillance = new Surveillance;
    surveillance->setParent(qApp);
    qApp->installEventFilter(surveillance);
}

void Reempiler()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Fenetre* fenetre = Fenetre::De(widget);
        if (widget->isVisible() && fenetre != nullptr && fenetre->Widget() == widget &&
            fenetre->ToujoursDessus())
            widget->raise();
    }
    for (QWidget* dessus : {QApplication::activeModalWidget(), QApplication::activePopupWidget()})
        if (dessus != nullptr && dessus->isVisible())
            dessus->raise();
}

} // namespace lexivane

#include "Empilement.moc"
