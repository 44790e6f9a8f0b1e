/*
 * Builds an index of a grid's start cells once, then answers lookups without scanning again. The
 * constructor copies the letters into a square with a border of zeros, numbers those present, and
 * scans the square for single letters and for pairs; Grouper sorts each scan by key. Paires and
 * Lettres turn letters into codes and return one group as a span. The spans point into the index's
 * own vectors, so they must not outlive it.
 */
#include "engine/IndexGrille.h"

#include <algorithm>

namespace lexivane {

namespace {

// The letters with a border of zeros wide enough for a pair and its four
// next letters in any direction, so that building the index needs no bounds
// checks. Cells outside the current grid are 0 here, whatever an earlier grid
// left in the model.
constexpr int Bord = 2 + LettresSuite;
// Also the distance between two cells one above the other in the flat array. The farthest read is
// five steps from a cell, within the border of six.
constexpr int Largeur = TailleMaxGrille + 2 * Bord;

int Position(int r, int c)
{
    return (r - 1 + Bord) * Largeur + (c - 1 + Bord);
}

// The lower six bits hold the inner coordinate, which must stay below 64. Row 2, column 3 gives
// 131 by rows and 194 by columns.
CaseIndexee Encoder(int r, int c, OrdreBalayage ordre)
{
    return ordre == ParLignes ? CaseIndexee((r << 6) | c) : CaseIndexee((c << 6) | r);
}

} // namespace

// Reads debuts[cle + 1] too, so the key must be below the nbCles given to Grouper.
std::span<const Depart> IndexGrille::Groupes::Groupe(std::size_t cle) const
{
    return {entrees.data() + debuts[cle], entrees.data() + debuts[cle + 1]};
}

// Cells with their keys (0: none), in scan order, grouped by a stable counting
// sort so that each group keeps the scan order.
void IndexGrille::Grouper(const std::vector<std::uint32_t>& cles, const std::vector<Depart>& departs,
                          std::size_t nbCles, Groupes& groupes)
{
    // Counts sit two places up, so that after the sums debuts[k + 1] is where group k starts;
    // filling moves it to the group's end, which is the start of group k + 1. Keys 1, 2, 1 with
    // nbCles 3 give 0 0 0 2 3 after the sums and 0 0 2 3 3 after filling. The last place is then
    // spare and is dropped.
    groupes.debuts.assign(nbCles + 2, 0);
    for (const std::uint32_t cle : cles)
        ++groupes.debuts[cle + 2];
    for (std::size_t k = 2; k < nbCles + 2; ++k)
        groupes.debuts[k] = std::uint16_t(groupes.debuts[k] + groupes.debuts[k - 1]);
    groupes.entrees.resize(cles.size());
    for (std::size_t i = 0; i < cles.size(); ++i)
        groupes.entrees[groupes.debuts[cles[i] + 1]++] = departs[i];
    groupes.debuts.pop_back();
}

IndexGrille::IndexGrille(const Modele& m)
{
    std::array<std::uint8_t, Largeur * Largeur> lettres{};
    for (int r = 1; r <= m.NbLignes; ++r)
        for (int c = 1; c <= m.NbColonnes; ++c) {
            const std::uint8_t lettre = m.Lettres[r][c];
            lettres[std::size_t(Position(r, c))] = lettre;
            // Codes follow the order of first appearance. nbCodes_ starts at 1 and so ends one
            // above the highest code: a grid of A and B gives 1, 2 and nbCodes_ 3.
            if (lettre != 0 && code_[lettre] == 0)
                code_[lettre] = std::uint16_t(nbCodes_++);
        }
    const std::uint8_t* const grille = lettres.data();

    // Every meaningful cell in either scan order: its key and its entry.
    std::vector<std::uint32_t> cles;
    std::vector<Depart> departs;
    // Fills the two lists in step, one entry per cell whose key is not 0, in the order Grouper
    // will keep.
    const auto parcourir = [&](OrdreBalayage ordre, auto&& cle, auto&& suite) {
        cles.clear();
        departs.clear();
        const int externes = ordre == ParLignes ? m.NbLignes : m.NbColonnes;
        const int internes = ordre == ParLignes ? m.NbColonnes : m.NbLignes;
        for (int i = 1; i <= externes; ++i)
            for (int j = 1; j <= internes; ++j) {
                const int r = ordre == ParLignes ? i : j;
                const int c = ordre == ParLignes ? j : i;
                const std::uint8_t* const p = grille + Position(r, c);
                if (const std::uint32_t k = cle(p); k != 0) {
                    cles.push_back(k);
                    departs.push_back({suite(p), Encoder(r, c, ordre)});
                }
            }
    };
    cles.reserve(std::size_t(m.NbLignes * m.NbColonnes));
    departs.reserve(cles.capacity());

    for (const OrdreBalayage ordre : {ParLignes, ParColonnes}) {
        parcourir(
            ordre, [&](const std::uint8_t* p) { return std::uint32_t(code_[*p]); },
            [](const std::uint8_t*) { return std::uint32_t(0); });
        Grouper(cles, departs, nbCodes_, lettres_[ordre]);
    }

    for (std::size_t d = 0; d < Directions.size(); ++d) {
        // The step in the flat array; the rising diagonal gives 1 - Largeur, a negative step that
        // the border keeps inside.
        const int pas = Directions[d].ligne * Largeur + Directions[d].colonne;
        parcourir(
            Directions[d].ordre,
            [&](const std::uint8_t* p) {
                const std::uint32_t premiere = code_[p[0]];
                const std::uint32_t seconde = code_[p[pas]];
                // The two codes are the digits of a number in base nbCodes_: with nbCodes_ 3, A
                // then B gives 1 * 3 + 2 = 5.
                return premiere == 0 || seconde == 0 ? 0 : std::uint32_t(premiere * nbCodes_ + seconde);
            },
            [&](const std::uint8_t* p) {
                // From the A of ABCDEF, C goes into the lowest byte and F into the highest.
                std::uint32_t suite = 0;
                for (int k = 0; k < LettresSuite; ++k)
                    suite |= std::uint32_t(p[(k + 2) * pas]) << (8 * k);
                return suite;
            });
        Grouper(cles, departs, nbCodes_ * nbCodes_, paires_[d]);
    }
}

std::span<const Depart> IndexGrille::Paires(int direction, std::uint8_t premiere, std::uint8_t seconde) const
{
    // A letter the grid lacks has code 0, so the answer is empty at once. The direction is an
    // index into Directions, 0 to 3, and is not checked.
    const std::uint16_t a = code_[premiere];
    const std::uint16_t b = code_[seconde];
    if (a == 0 || b == 0)
        return {};
    return paires_[std::size_t(direction)].Groupe(a * nbCodes_ + b);
}

std::span<const Depart> IndexGrille::Lettres(OrdreBalayage ordre, std::uint8_t lettre) const
{
    const std::uint16_t code = code_[lettre];
    if (code == 0)
        return {};
    return lettres_[ordre].Groupe(code);
}

} // namespace lexivane
