#pragma once
// The word list and the grid, read apart, each the other's witness. A list
// word that the grid holds confirms its cells. One that the grid holds but
// for a letter or two says that either the engine misread the list or the
// models misread a cell: the evidence decides which (the cell's confidence,
// whether the list's letter, or the engine's own next best for it, was the
// cell's next best or differs from it by an accent alone, the engine's
// confidence in its letter and its word), and
// the cell is mended when the list is the better witness at a place far
// likelier than any other; otherwise the word is kept as the grid reads it.
// A short word or a title in capitals fits some place by chance: it mends a
// cell only on strong evidence, never one another word confirms.
#include "lecture/LectureGrille.h"

#include <string>
#include <vector>

namespace lexivane {

// A word of the list as the engine read it: capitals, code page 1252, with
// the engine's confidence, from 0 to 100, in the word and in each letter.
struct MotLu {
    std::string texte;
    float confiance = 0;
    std::vector<float> lettres; // one per byte of `texte`
    std::string secondes;       // each letter's next best for the engine, or '\0'
};

// The words kept, in the order read, each as the grid (mended) holds it;
// `grille`'s cells and rows are mended in place.
std::vector<std::string> AccorderListeEtGrille(const std::vector<MotLu>& lus, GrilleLue& grille);

// How many of `lus`, of three letters or more, the grid holds as read: a
// word of four letters or fewer exactly, a longer one with one letter
// differing. A paragraph's words fit a grid only by chance.
int MotsTenusParLaGrille(const std::vector<MotLu>& lus, const GrilleLue& grille);

} // namespace lexivane
