#pragma once
// The holder of the frame's system menu: a form never shown, created for
// each opening of the menu and released after a command. A command runs
// once the menu has finished handling the event that chose it, so that
// whatever the command does (a modal box, a close) the menu and its holder
// outlive that event.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace lexivane {

class TTransForm;

class TFDAProposDe final : public QWidget {
    Q_OBJECT

public:
    TFDAProposDe();

    QMenu* MenuSysteme = nullptr;
    QAction* MReduction = nullptr;
    QAction* MTitre = nullptr;
    QAction* MAgrandissement = nullptr;
    QAction* rien1 = nullptr;
    QAction* MTjsVisible = nullptr;
    QAction* rien2 = nullptr;
    QAction* MFermer = nullptr;
    QAction* rien3 = nullptr;
    QAction* MAPropos = nullptr;

    // The form whose menu is shown.
    QPointer<QWidget> FeuilleCible;

    void MenuSystemePopup();
    void MReductionClick();
    void MTitreClick();
    void MAgrandissementClick();
    void MTjsVisibleClick();
    void MFermerClick();
    void MAProposClick();

    // The holder of the menu opened last, while it lives.
    static TFDAProposDe* Dernier();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QAction* Element(const char* nom, const QString& legende, const QString& raccourci,
                     bool cochable, void (TFDAProposDe::*clic)());
    void Conclure();
    // The second press of a double click on what opened the menu: the
    // popup took it, the form gets its double click.
    void DoubleClic();

    void (TFDAProposDe::*commande_)() = nullptr;
    bool conclu_ = false;
    QPoint pointDoubleClic_;
};

} // namespace lexivane
