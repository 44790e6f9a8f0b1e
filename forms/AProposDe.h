#pragma once
// The about box shown once at start-up: the program's name and version
// engraved on the window, the maker's rights notice, and the maker's portrait
// in two panels that serve as the OK button.
#include <QDialog>

class QLabel;

namespace lexivane {

class TImage;
class TPanneau;

class TFAProposDe final : public QDialog {
    Q_OBJECT

public:
    // The client area; the frame around it makes the 304 by 386 outer size.
    static constexpr int LargeurClient = 296;
    static constexpr int HauteurClient = 359;

    explicit TFAProposDe(QWidget* proprietaire = nullptr);

    void FormCreate();
    void FormShow();
    void OKClick();

    // In the order they are painted, later ones over earlier ones.
    QLabel* Nom2;
    TImage* Avance3;
    QLabel* Nom1;
    QLabel* VersionMineure;
    QLabel* LabelDroits;
    TImage* Avance1;
    TImage* Avance2;
    TImage* ProgramIcon;
    QLabel* VersionMajeure1;
    QLabel* VersionMajeure2;
    QLabel* Nom3;
    QLabel* VersionMajeure3;
    TPanneau* OKPanel1;
    TPanneau* OKPanel2;
    TImage* Moi;
    TImage* IconeLogo;
    QLabel* OK;

signals:
    // Emitted by FormShow once the box is in front: the main window repaints
    // its top band then.
    void Affichee();

protected:
    void showEvent(QShowEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

} // namespace lexivane
