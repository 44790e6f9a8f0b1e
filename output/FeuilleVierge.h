#pragma once
// The puzzle sheet a teacher hands out: the grid's long name as its title, a
// line for the pupil's name, class and date, an instruction that matches the
// directions the words run in, the mystery word's letter count with one box
// per letter, the grid as large as the page allows and the word list in
// columns below it (running onto further pages only when it must), and the
// program's name small at the foot. Nothing of the solution shows.
#include "platform/dessin/Canevas.h"

#include <QImage>
#include <string>
#include <vector>

namespace lexivane {

struct Metriques;
struct Modele;

// Where the sheet is drawn: a printer's pages or pictures of pages.
class PagesFeuille {
public:
    virtual ~PagesFeuille() = default;
    // The canvas of the current page; a new page may give another one.
    virtual Canevas& LeCanevas() = 0;
    virtual void NouvellePage() = 0;
    // The printable area in pixels, and its dots per inch.
    virtual int LargeurPage() const = 0;
    virtual int HauteurPage() const = 0;
    virtual int Resolution() const = 0;
};

struct TexteVierge {
    std::string NomLong;                // the title; empty: a plain title
    std::string Enigme;                 // only its letters are counted
    std::vector<std::string> Mots;      // the list, in its order
};

// How the instruction describes the words' directions, from what the search
// found: 1 rows and columns read forward, 2 and diagonals forward, 3 all ways.
int NiveauDesMots(const Modele& modele);

// The number of boxes for the mystery word: the letters of `enigme`, or when
// it is empty the cells no word covers once every word was found; 0 when
// neither is known.
int LettresEnigme(const Modele& modele, const std::string& enigme, std::size_t nbMots);

// The instruction's text (code page 1252) for `nbMots` words at `niveau`,
// with the sentence about the mystery word when it has letters.
std::string Consigne(int niveau, std::size_t nbMots, int lettresEnigme);

// Draws the sheet of the grid of `modele` (searched with its whole list).
void DessinerFeuilleVierge(PagesFeuille& pages, const Modele& modele, const Metriques& metriques,
                           const TexteVierge& texte);

// The sheet on A4 pictures at 150 dots per inch, one page below the other.
QImage ImageFeuilleVierge(const Modele& modele, const Metriques& metriques, const TexteVierge& texte);

} // namespace lexivane
