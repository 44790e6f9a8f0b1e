#pragma once
// The puzzle maker: from a word list, a mystery word and a size (or none, and
// the maker finds the smallest that works), a grid in which every stored word
// has exactly one placement and the letters no word covers spell the mystery
// word, proved by the program's own search. Text is code page 1252; messages
// are French.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

// What the maker is doing, for a progress line.
struct Avancement {
    int Colonnes = 0;  // the size being tried
    int Lignes = 0;
    int Tailles = 0;   // sizes tried so far, this one included
};

struct DemandeFabrique {
    int Colonnes = 0;               // 0: the maker chooses (both 0: the smallest rectangle it can fill)
    int Lignes = 0;
    std::string Enigme;             // upper-cased here; its spaces are kept in the stored word only
    std::vector<std::string> Mots;  // the lines of the list, upper-cased here; blank lines skipped
    int Niveau = 3;                 // 1 rows and columns forward, 2 and the diagonals, 3 all eight
    bool Choisir = false;           // choose among the words instead of placing them all
    std::uint32_t Graine = 1;       // the same seed and request give the same grid
    // Steps of the search at the size asked; none: as many as the time allows.
    // Counted in steps, not time, so that a seed gives the same grid anywhere.
    std::optional<long> Etapes;
    std::optional<std::chrono::milliseconds> Delai;  // for everything; none: no limit
    // Asked now and then while the maker works, on the thread that runs
    // Fabriquer (a form runs it on a worker thread and answers from a flag);
    // false cancels.
    std::function<bool(const Avancement&)> Suivi;
};

struct GrilleFaite {
    std::vector<std::string> Cases;  // the rows, top row first
    std::vector<std::string> Mots;   // the words placed, in dictionary order
    std::string Enigme;              // as stored: upper case, spaces kept
    std::uint32_t Graine = 0;        // the seed that made it
    std::array<int, 8> ParSens{};    // words per reading direction (see Verification)
    bool TailleChoisie = false;      // the maker chose the size
};

struct ResultatFabrique {
    std::optional<GrilleFaite> Grille;
    std::string Echec;     // why there is no grid, and what to change
    bool Annule = false;   // Suivi said stop
};

ResultatFabrique Fabriquer(const DemandeFabrique& demande);

} // namespace lexivane
