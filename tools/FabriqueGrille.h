#pragma once
// Places the words of a theme in a grid so that the cells no word covers are
// exactly as many as the mystery word has letters, and fills them with its
// letters in reading order. Every word occurs once, no word lies inside
// another, and the eight reading directions all occur.
#include "tools/Theme.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

struct GrilleFabriquee {
    std::vector<std::string> Cases;  // the rows, top row first
    std::vector<std::string> Mots;   // the words placed, in placement order
};

// Words of the theme that cannot go together in one list: one of them, read
// either way, lies inside the other. Only one of each pair is ever placed.
std::vector<std::vector<int>> Incompatibles(const std::vector<std::string>& mots);

// Throws Erreur when the pool holds a word of fewer than three letters, a word
// that reads the same both ways (it would be found twice), or a word twice.
void VerifierReserve(const Theme& theme);

// One attempt with one seed: nullopt when `budget` steps were not enough.
std::optional<GrilleFabriquee> FabriquerGrille(const Theme& theme, std::uint32_t graine, long budget);

} // namespace lexivane
