#pragma once
// What a placement works from and gives: words in a grid so that the cells no
// word covers are exactly as many as the mystery word has letters, filled with
// its letters in reading order. Every word occurs once and no word lies along
// another of the same axis.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

// What the placement works from. Text is code page 1252, upper case.
struct Reserve {
    int Colonnes = 0;
    int Lignes = 0;
    std::string Enigme;             // the leftover letters, in reading order
    std::vector<std::string> Mots;  // two letters or more, no word twice
    int Niveau = 3;                 // 1 rows and columns forward, 2 and the diagonals, 3 all eight
    bool Choisir = true;            // false: every word must be placed
};

struct GrilleFabriquee {
    std::vector<std::string> Cases;  // the rows, top row first
    std::vector<std::string> Mots;   // the words placed, in placement order
};

// The word read backwards.
std::string Envers(const std::string& s);

// Pairs of words of which one, read either way, lies inside the other: the
// search would find the shorter one twice. Entry i lists the partners of word i.
std::vector<std::vector<int>> Incompatibles(const std::vector<std::string>& mots);

} // namespace lexivane
