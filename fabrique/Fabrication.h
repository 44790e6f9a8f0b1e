#pragma once
// The puzzle maker: from a word list, a mystery word and a size, a grid in
// which every stored word has exactly one placement and the letters no word
// covers spell the mystery word, proved by the program's own search. Text is
// code page 1252; messages are French.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

struct DemandeFabrique {
    int Colonnes = 0;
    int Lignes = 0;
    std::string Enigme;             // upper-cased here; its spaces are kept in the stored word only
    std::vector<std::string> Mots;  // the lines of the list, upper-cased here; blank lines skipped
    int Niveau = 3;                 // 1 rows and columns forward, 2 and the diagonals, 3 all eight
    bool Choisir = false;           // choose among the words instead of placing them all
    std::uint32_t Graine = 1;       // first seed; seeds Graine, Graine + 1, ... are tried
    int Essais = 4;
    long Budget = 40000;            // placement steps per seed
    std::optional<std::chrono::seconds> Delai;  // for all the seeds together; none: no limit
};

struct GrilleFaite {
    std::vector<std::string> Cases;  // the rows, top row first
    std::vector<std::string> Mots;   // the words placed, in dictionary order
    std::string Enigme;              // as stored: upper case, spaces kept
    std::uint32_t Graine = 0;        // the seed that made it
    std::array<int, 8> ParSens{};    // words per reading direction (see Verification)
};

struct ResultatFabrique {
    std::optional<GrilleFaite> Grille;
    std::string Echec;  // why there is no grid, and what to change
};

ResultatFabrique Fabriquer(const DemandeFabrique& demande);

} // namespace lexivane
