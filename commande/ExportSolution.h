#pragma once
// The solution picture and the solution sheet written to files, without a
// window, for the command line.
//
// Run the search first (Traitement on `modele`, with `metriques` set as
// "Grandes lettres." would set them), then call:
//
//   std::string erreur;
//   if (!ExporterImage(modele, metriques, sortiePng, tousMots, motsRechercheVide, legendeReste, textes, erreur))
//       ... report erreur (French, UTF-8) ...
//   if (!ExporterPdf(modele, metriques, sortiePdf, tousMots, motsRechercheVide, legendeReste, textes, erreur))
//       ...
//   if (!ImprimerSolution(modele, metriques, file, tousMots, motsRechercheVide, legendeReste, textes, erreur))
//       ...
//
// - `cheminUtf8`: the output file, UTF-8 as given on the command line.
// - `tousMots`: the lines of the whole word list (code page 1252).
// - `motsRechercheVide`: true when no word list was chosen for the search
//   (MotsRecherche has no line): the picture then lists the whole list
//   unstruck, as the solution window shows a grid that was only loaded.
// - `legendeReste`: the remaining-letters caption the search produced
//   ("Lettres restantes : ..." in code page 1252).
// - `textes`: the grid's mystery word and long name, and whether the puzzle
//   sheet to hand out is wanted instead of the solution: the title, an
//   instruction, the mystery word's letter count and the grid and its list
//   with nothing of the solution (the PNG then shows the sheet's pages).
//
// The functions start a Qt application when there is none (on the offscreen
// platform when there is no display) and keep it for the rest of the
// process; an existing QApplication is used as it is. The PNG is what the
// solution window shows scrolled to its origin: the picture with the
// remaining-letters line and its bevel over it, at the picture's size. The
// PDF is the printed sheet; it fails when the grid or the list is empty,
// since the print command would print nothing. Neither changes the model.
#include <string>
#include <vector>

namespace lexivane {

struct Metriques;
struct Modele;

// What the sheets print besides the search's results (code page 1252).
struct TextesFeuille {
    std::string Enigme;   // the mystery word, printed above the solution's grid
    std::string NomLong;  // the grid's name, the puzzle sheet's title
    bool Vierge = false;  // the puzzle sheet to hand out instead of the solution
};

bool ExporterImage(const Modele& modele, const Metriques& metriques, const std::string& cheminUtf8,
                   const std::vector<std::string>& tousMots, bool motsRechercheVide,
                   const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur);

bool ExporterPdf(const Modele& modele, const Metriques& metriques, const std::string& cheminUtf8,
                 const std::vector<std::string>& tousMots, bool motsRechercheVide,
                 const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur);

// The same sheet handed to a spooler queue (`fileUtf8`; empty: the default
// queue) as one job. True once the spooler has taken it; false with a French
// message when there is no printer, the queue is missing or stopped, or the
// job is refused.
bool ImprimerSolution(const Modele& modele, const Metriques& metriques, const std::string& fileUtf8,
                      const std::vector<std::string>& tousMots, bool motsRechercheVide,
                      const std::string& legendeReste, const TextesFeuille& textes, std::string& erreur);

} // namespace lexivane
