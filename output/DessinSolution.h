#pragma once
// The one drawing routine of the solved grid, shared by the solution window
// and the printed sheet: each passes its own values (fonts in points or in
// pixels, border colours, band reach and pen, list layout).
#include "platform/dessin/Canevas.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <string>
#include <vector>

namespace lexivane {

struct Metriques;
struct Modele;

enum class DispositionListe {
    Ecran,  // columns beside the grid, below the top of the picture
    Pages,  // columns below the grid, running onto further pages
};

// What a printed sheet adds to the drawing: the texts above the grid, drawn
// once the bands are done, and the pages the word list runs onto.
class FeuilleImprimee {
public:
    virtual ~FeuilleImprimee() = default;
    virtual void TextesAuDessus(Canevas& canevas) = 0;
    virtual void NouvellePage() = 0;
    virtual int LargeurPage() const = 0;
    virtual int HauteurPage() const = 0;
};

struct ListeEcranPreparee;

struct ParametresDessin {
    // The background is filled with `Fond` on screen only; paper stays white.
    // Text boxes are drawn in `Fond` on both.
    bool PeindreFond = true;
    QColor Fond{192, 192, 192};
    QColor BordHautGauche{0, 0, 0};
    QColor BordBasDroite{255, 255, 255};
    // The half cell of the letter and band formulas.
    int DemiCase = 10;
    // Screen letters are sized in points (TC div 2, TC div 3); printed ones
    // in pixel cell heights (TC - 10, HC).
    bool LettresEnPoints = true;
    // On paper, the cell height of the remaining letters' font; 0 is TC - 10.
    int HauteurLettres = 0;
    // How far diagonal band ends reach past their cells, the pen width of
    // the bands and strike-through lines, and the diagonal band colour.
    int PorteeDiagonale = 3;
    int EpaisseurBandes = 1;
    QColor CouleurDiagonales{0, 255, 0};
    DispositionListe Liste = DispositionListe::Ecran;
    // The puzzle sheet to hand out: every letter drawn as a remaining one, no
    // band, no word struck through, whatever the last search found.
    bool Vierge = false;
    // On screen, the part of the picture to draw (in the picture's
    // coordinates; the painter is translated to it); a null rectangle draws
    // the whole picture. What lies outside it is not drawn at all.
    QRect Zone;
    // On screen, the word list made once for the picture (see
    // PreparerListeEcran); without it the drawing makes it itself.
    const ListeEcranPreparee* ListePreparee = nullptr;
};

// The word list of the screen picture as it will be drawn: each word, whether
// it is struck through, how many words a column holds (as many as the
// picture's height shows, at most MotsParColonne) and how far right the
// words of each column reach, so that a part of the picture draws only the
// words that fall in it, whatever the length of the list.
struct ListeEcranPreparee {
    std::vector<std::string> Mots;
    std::vector<bool> Barres;
    int ParColonne = 1;
    std::vector<int> DroitesColonnes;
};

// Makes the list from the model and the metrics, with the canvas's fonts and
// the strikes `p` allows; each word keeps only the letters that may show on a
// picture `largeurImage` pixels wide. With no line in MotsRecherche
// (`motsRechercheVide`), or when the search had no word, this is
// display-only mode: the lines of TousMots (`tousMots`) listed unstruck.
ListeEcranPreparee PreparerListeEcran(Canevas& canevas, const ParametresDessin& p, const Modele& modele,
                                      const Metriques& metriques, const std::vector<std::string>& tousMots,
                                      bool motsRechercheVide, int largeurImage);

// What showing the picture leaves on the window's model, as the program
// always did: in display-only mode NbMots is 0 and neither the searched words
// nor the words not found are kept, so that a print after it strikes nothing.
void MarquerModeleAffiche(Modele& modele, bool motsRechercheVide);

// The solution window's values for these metrics.
ParametresDessin ParametresEcran(const Metriques& metriques);
// The printed sheet's values; the metrics must already hold the print scale.
ParametresDessin ParametresPapier(const Metriques& metriques);

// The solution picture's size: the grid's height, and the width of the grid
// and of as many list columns as its words need, each holding what that
// height shows (the window widens it further for a long word in the last
// column). With no line in MotsRecherche the list takes room for the
// lines of TousMots.
QSize TailleSolution(const Modele& modele, const Metriques& metriques, std::size_t nbLignesTousMots,
                     bool motsRechercheVide);

// Draws the solved grid: grid rules, border, letters by mark, a band around
// each placement, the word list with the found words struck through. On
// screen, in display-only mode (see PreparerListeEcran), the lines of
// TousMots (`tousMots`, code page 1252) are listed unstruck. Paper needs
// `feuille` for its texts and pages; its list is the model's MotsEnCours.
void DessinerSolution(Canevas& canevas, const ParametresDessin& parametres, const Modele& modele,
                      const Metriques& metriques, const std::vector<std::string>& tousMots,
                      bool motsRechercheVide, FeuilleImprimee* feuille = nullptr);

} // namespace lexivane
