#pragma once
// The thanks window shown at exit: the partner firm's emblem and a drawing in
// turn, its address in lines that change colour, four blocks of text, and an
// OK button that can be used only once the window has been up for 4 s.
#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace lexivane {

class TFormeInversee;
class TImage;

class TFSorbelle final : public QDialog {
    Q_OBJECT

public:
    // The client area; the frame around it makes the 428 by 320 outer size.
    static constexpr int LargeurClient = 420;
    static constexpr int HauteurClient = 293;
    static constexpr int IntervalleTimer1 = 4000;

    explicit TFSorbelle(QWidget* proprietaire = nullptr);

    // The timer's handler; tests call it in place of waiting.
    void Timer1Timer();
    void OKClick();

    // In the order they are painted, later ones over earlier ones.
    TImage* ImageSorbelle;
    QLabel* Sorbelle1;
    QLabel* Sorbelle6;
    QLabel* Sorbelle5;
    QLabel* Label7;
    QLabel* Label5;
    TImage* ImageTexte;
    QLabel* Sorbelle2;
    QLabel* Sorbelle3;
    QLabel* Sorbelle4;
    QLabel* Label1;
    QLabel* Label2;
    TFormeInversee* Shape1;
    TFormeInversee* Shape3;
    TFormeInversee* Shape2;
    QPushButton* OK;
    QTimer* Timer1;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void showEvent(QShowEvent* evenement) override;
};

} // namespace lexivane
