// The keyboard's way through the main window: Tab and Shift+Tab go round
// the top band in the form's order and through the solution window, whose
// subwindow would otherwise keep Tab to itself; Ctrl+Tab and Ctrl+F6 go
// from the band to the solution window and back; a search or a new
// solution window leaves the keyboard where the user had it.
#include "app/Conteneur.h"

#include "output/Dessin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QShortcut>

namespace lexivane {

namespace {

// Shown (or shown once its window is), enabled and taking Tab.
bool Atteignable(const QWidget* controle)
{
    return controle != nullptr && controle->isVisibleTo(controle->window()) && controle->isEnabled() &&
           (controle->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

bool Contient(const QWidget* controle, const QWidget* focus)
{
    return controle != nullptr && focus != nullptr && (controle == focus || controle->isAncestorOf(focus));
}

} // namespace

std::vector<QWidget*> TConteneur::OrdreBandeau() const
{
    return {Liste, Tout, Avertir, Gros, Grilles, Doublons, Cases, EffGrille,
            Enigme, TousMots, SelectionMots, EffListe, MotsRecherche, EffRech};
}

void TConteneur::ConstruireOrdreTabulation()
{
    const std::vector<QWidget*> ordre = OrdreBandeau();
    for (std::size_t i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    for (const QKeyCombination touche : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
                                         Qt::CTRL | Qt::Key_F6, Qt::CTRL | Qt::SHIFT | Qt::Key_F6})
        connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, this,
                [this] { BasculerBandeauSolution(); });
}

QWidget* TConteneur::FocusSolution() const
{
    return Dessin.isNull() ? nullptr : Dessin->Defilement();
}

bool TConteneur::DansSolution(const QWidget* focus) const
{
    // The subwindow holding the solution window takes the keyboard too.
    return !Dessin.isNull() && (Contient(Dessin->parentWidget(), focus) || Contient(Dessin, focus));
}

bool TConteneur::Tabuler(bool suivant)
{
    std::vector<QWidget*> ordre = OrdreBandeau();
    ordre.push_back(FocusSolution());
    const QWidget* focus = QApplication::focusWidget();
    std::size_t i = 0;
    while (i < ordre.size() && !(i + 1 == ordre.size() ? DansSolution(focus) : Contient(ordre[i], focus)))
        ++i;
    if (i == ordre.size())
        return false;
    const std::size_t n = ordre.size();
    for (std::size_t k = 1; k < n; ++k) {
        QWidget* candidat = ordre[(i + (suivant ? k : n - k)) % n];
        if (Atteignable(candidat)) {
            candidat->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool TConteneur::focusNextPrevChild(bool suivant)
{
    return Tabuler(suivant) || QMainWindow::focusNextPrevChild(suivant);
}

void TConteneur::BasculerBandeauSolution()
{
    QWidget* focus = QApplication::focusWidget();
    if (DansSolution(focus)) {
        QWidget* retour = dernierDuBandeau_;
        for (QWidget* controle : OrdreBandeau())
            if (!Atteignable(retour))
                retour = controle;
        if (Atteignable(retour))
            retour->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* solution = FocusSolution();
    if (!Atteignable(solution))
        return;
    dernierDuBandeau_ = focus;
    solution->setFocus(Qt::OtherFocusReason);
}

void TConteneur::SuivreTabulationSolution()
{
    if (Dessin.isNull())
        return;
    Dessin->Defilement()->installEventFilter(this);
    if (QWidget* sousFenetre = Dessin->parentWidget())
        sousFenetre->installEventFilter(this);
}

bool TConteneur::TabulationSolution(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress || Dessin.isNull() ||
        (objet != Dessin->Defilement() && objet != Dessin->parentWidget()))
        return false;
    const auto* touche = static_cast<QKeyEvent*>(evenement);
    if ((touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0 ||
        (touche->key() != Qt::Key_Tab && touche->key() != Qt::Key_Backtab))
        return false;
    return Tabuler(touche->key() == Qt::Key_Tab && (touche->modifiers() & Qt::ShiftModifier) == 0);
}

TConteneur::GardeFocus::GardeFocus(TConteneur& fenetre) : fenetre_(fenetre), avant_(fenetre.focusWidget()) {}

TConteneur::GardeFocus::~GardeFocus()
{
    // Back to the control the user was in: a disabled control or a new
    // subwindow took the keyboard, not the user.
    QWidget* maintenant = fenetre_.focusWidget();
    if (avant_ != nullptr && avant_->isVisible() && avant_->isEnabled()) {
        if (maintenant != avant_ && (maintenant == nullptr || maintenant == pris_ || fenetre_.DansSolution(maintenant)))
            avant_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing had the keyboard yet (the first showing): the band's first
    // control gets it, as the form's first control in the tab order.
    if (avant_ == nullptr && (maintenant == nullptr || fenetre_.DansSolution(maintenant)))
        for (QWidget* controle : fenetre_.OrdreBandeau())
            if (Atteignable(controle)) {
                controle->setFocus(Qt::OtherFocusReason);
                return;
            }
}

void TConteneur::GardeFocus::Pris()
{
    pris_ = fenetre_.focusWidget();
}

} // namespace lexivane
