#pragma once
// The solution window: the solved grid as a picture, with the remaining
// letters above it. The main window keeps the one instance as the maximised
// child of its multiple-document area.
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QScrollArea;

namespace lexivane {

class SolutionEnTuiles;
struct Metriques;
struct Modele;

class TDessin final : public QWidget {
    Q_OBJECT

public:
    explicit TDessin(QWidget* parent = nullptr);
    ~TDessin() override;

    // The remaining-letters line, written by the search; scrolls with the
    // picture.
    QLabel* LReste = nullptr;
    // The raised line under it.
    QWidget* Deco1 = nullptr;

    // Rebuilds the picture from `modele` and `metriques` (copied: the window
    // draws its tiles later), sets the scroll ranges to its size and repaints
    // at once. `tousMots` holds the lines of the TousMots memo (code page
    // 1252); `motsRechercheVide` tells that the MotsRecherche memo has no line
    // (display-only mode).
    void Dessiner(const Modele& modele, const Metriques& metriques, const std::vector<std::string>& tousMots,
                  bool motsRechercheVide);

    // The whole picture, drawn now (for exports and checks: the window itself
    // draws only what it shows, by tiles). Null before the first picture.
    QImage ImageSolution() const;
    // What the window shows scrolled to its origin, at the picture's size:
    // the picture with the remaining-letters line and its bevel over it.
    QImage ImageAffichee() const;
    // The caption of LReste in code page 1252.
    std::string LegendeReste() const;

    QScrollArea* Defilement() const { return defilement_; }

private:
    class Surface;

    std::unique_ptr<SolutionEnTuiles> solution_;
    QScrollArea* defilement_ = nullptr;
    Surface* surface_ = nullptr;
};

// The remaining-letters caption of the last solution window drawn, kept when
// the window goes; "Lettres restantes : A terminer." before any.
const std::string& DerniereLegendeReste();

} // namespace lexivane
