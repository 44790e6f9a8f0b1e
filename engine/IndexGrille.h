#pragma once
// Where a word can begin. For each of the four scan directions, the start
// cells of each pair of neighbouring letters, in that direction's scan order;
// and the cells of each single letter, row after row and column after column.
// A word read forward begins on the pair of its first two letters, read
// backwards on the pair of its last two, so the search visits those cells
// only, in the order a full scan would reach them.
#include "engine/Modele.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace lexivane {

// A start cell whose integer order is the scan order of its direction:
// (row << 6) | column for directions scanned row after row, (column << 6) | row
// for the columns.
using CaseIndexee = std::uint16_t;

// A start cell with the four letters that follow its pair, one byte each from
// the lowest (0 past the edge of the grid), so that most cells where a word
// does not lie are passed over with one comparison.
struct Depart {
    std::uint32_t suite = 0;
    CaseIndexee cellule = 0;
};
constexpr int LettresSuite = 4;

enum OrdreBalayage : int {
    ParLignes = 0,    // rows, then columns within a row
    ParColonnes = 1,  // columns, then rows within a column
};

class IndexGrille {
public:
    // The four directions, each as its step from one letter to the next.
    struct Pas {
        int ligne;
        int colonne;
        OrdreBalayage ordre;
    };
    static constexpr std::array<Pas, 4> Directions{{{0, 1, ParLignes}, {1, 0, ParColonnes}, {1, 1, ParLignes},
                                                    {-1, 1, ParLignes}}};

    // Reads the meaningful cells of `m`; cells holding 0 (past the end of a
    // short line) begin nothing.
    explicit IndexGrille(const Modele& m);

    // Start cells in direction `direction` where `premiere` lies and `seconde`
    // follows it one step further, in scan order.
    std::span<const Depart> Paires(int direction, std::uint8_t premiere, std::uint8_t seconde) const;

    // Cells holding `lettre`, in the scan order `ordre`.
    std::span<const Depart> Lettres(OrdreBalayage ordre, std::uint8_t lettre) const;

    static int Ligne(CaseIndexee c, OrdreBalayage ordre) { return ordre == ParLignes ? c >> 6 : c & 63; }
    static int Colonne(CaseIndexee c, OrdreBalayage ordre) { return ordre == ParLignes ? c & 63 : c >> 6; }

private:
    // Entries grouped by key, each group in scan order: entrees[debuts[k]]
    // to entrees[debuts[k + 1]].
    struct Groupes {
        std::vector<std::uint16_t> debuts;
        std::vector<Depart> entrees;
        std::span<const Depart> Groupe(std::size_t cle) const;
    };
    static void Grouper(const std::vector<std::uint32_t>& cles, const std::vector<Depart>& departs,
                        std::size_t nbCles, Groupes& groupes);

    // Dense codes of the letters present, from 1; 0 for a letter absent.
    std::array<std::uint16_t, 256> code_{};
    std::size_t nbCodes_ = 1;
    std::array<Groupes, 4> paires_;
    std::array<Groupes, 2> lettres_;
};

} // namespace lexivane
