#pragma once
// The grid model: the one in-memory copy of the puzzle being solved, the
// results of the last search and the display metrics. Text is code page 1252
// bytes; letters and words are compared byte for byte.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lexivane {

constexpr int TailleMaxGrille = 50;

// Mark codes left by the search on the cells.
enum MarqueCode : std::uint8_t {
    MarqueAucune = 0,
    MarqueLigne = 1,          // row, left to right
    MarqueColonne = 2,        // column, top to bottom
    MarqueDiagonale = 3,      // diagonal, in its scan direction
    MarqueLigneInverse = 4,
    MarqueColonneInverse = 5,
    MarqueDiagonaleInverse = 6,
};

// Kinds of placement record.
enum TypeEmplacement : int {
    EmplacementLigne = 1,
    EmplacementColonne = 2,
    EmplacementDescendant = 3,  // first cell: the upper-left end
    EmplacementMontant = 4,     // first cell: the lower-left end
};

// One occurrence found: kind, first cell and last cell (columns and rows from 1).
struct Emplacement {
    int Type = 0;
    int PremiereColonne = 0;
    int PremiereLigne = 0;
    int DerniereColonne = 0;
    int DerniereLigne = 0;
    bool operator==(const Emplacement&) const = default;
};

// Rows and columns are numbered from 1; index 0 is unused so the code reads
// like the formulas. Cells outside the current grid keep what an earlier,
// larger grid left there.
using MatriceOctets = std::array<std::array<std::uint8_t, TailleMaxGrille + 1>, TailleMaxGrille + 1>;

struct Metriques {
    std::int32_t TailleCase = 20;
    std::int32_t DemiCase = 10;
    std::int32_t MargeHaut = 16;
    std::string NomPolice = "Arial";
    std::uint8_t MotsParColonne = 16;

    // The large-letters option: checked gives 25-pixel cells.
    void AppliquerGrandesLettres(bool grandes);
};

struct Modele {
    MatriceOctets Lettres{};
    MatriceOctets Marques{};
    std::int32_t NbColonnes = 0;
    std::int32_t NbLignes = 0;
    std::int32_t NbMots = 0;
    std::int32_t NbTraites = 0;

    // The three word lists of the search.
    std::vector<Emplacement> Emplacements;
    std::vector<std::string> MotsNonTrouves;
    std::vector<std::string> MotsEnCours;
};

// The process-wide model and metrics the program works on.
Modele& LeModele();
Metriques& LesMetriques();

} // namespace lexivane
