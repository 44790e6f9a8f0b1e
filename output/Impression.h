#pragma once
// The print command: the solution sheet of the last search on the printer
// of the session, drawn by the solution picture's routine at three times the
// screen's cell size, with the mystery word, the remaining letters and the
// title above the grid and the word list running onto further pages.
#include "engine/Traitement.h"
#include "platform/services/Imprimante.h"

#include <QString>
#include <string>
#include <vector>

namespace lexivane {

class TDessin;
struct Metriques;
struct Modele;

// What the main window's editors hold at print time (code page 1252).
struct SourceImpression {
    bool GrilleVide = true;              // the text of Cases is empty
    std::vector<std::string> TousMots;   // the lines of TousMots
    bool MotsRechercheVide = true;       // MotsRecherche has no line
    std::string Enigme;                  // the text of Enigme
    std::string LegendeReste;            // the remaining-letters caption
    bool Vierge = false;                 // the puzzle sheet to hand out instead of the solution
    std::string NomLong;                 // the grid's name, the puzzle sheet's title
};

// The caption to print: the solution window's when there is one, else that
// of the last search, else "Lettres restantes : A terminer.".
std::string LegendeResteAImprimer(const TDessin* dessin);

// What the print command leaves on the window's model, as the program always
// did: with no line in MotsRecherche the sheet lists, and the model then
// keeps, the whole word list as MotsEnCours.
void MarquerModeleImprime(Modele& modele, const SourceImpression& source);

// Prints the sheet of `modele` drawn with `metriques` (the display's: the
// sheet scales them itself); does nothing when the grid or the word list is
// empty. `bande` is the main window's progress band (only its band, bar,
// caption and frame width are used; no event is processed). The band is put
// back even when the printer fails part-way; the error (ErreurImprimante)
// then goes on to the caller's error box. A sheet that would replace a file
// named in the setup dialog is printed only once the user agrees. Returns
// the PDF file when the user has to be told where the sheet went (a file the
// program chose, with no printer, or one named in the setup dialog): a box
// has then said so. Empty otherwise.
QString ImprimerGrille(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
                       EnvironnementRecherche& bande, Imprimante& imprimante);
// The same on the printer of the session.
QString ImprimerGrille(const SourceImpression& source, const Modele& modele, const Metriques& metriques,
                       EnvironnementRecherche& bande);

} // namespace lexivane
