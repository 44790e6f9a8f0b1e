#pragma once
// The start-up splash: a borderless picture with a progress bar, on top of
// every other window, centred on the screen. The main window moves the bar
// while it builds itself and then frees the splash.
#include <QProgressBar>
#include <QWidget>

namespace lexivane {

class TImage;
class TPanneau;

class TFAvancement final : public QWidget {
    Q_OBJECT

public:
    static constexpr int LargeurClient = 254;
    static constexpr int HauteurClient = 252;

    explicit TFAvancement(QWidget* proprietaire = nullptr);

    // Moves the bar (0 to 100) and repaints the splash at once.
    void Position(int position);

    TPanneau* Panel1;
    TImage* Image1;
    QProgressBar* Avancement;

protected:
    void showEvent(QShowEvent* evenement) override;
};

} // namespace lexivane
