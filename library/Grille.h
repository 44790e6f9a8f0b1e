#pragma once
// A grid as the main window edits it and as its files hold it. Text is code
// page 1252 bytes, lines without their line breaks.
#include <string>
#include <vector>

namespace lexivane {

struct Grille {
    std::vector<std::string> Cases;     // the rows of the grid, top row first
    std::vector<std::string> TousMots;  // the words to find, in list order
    std::string NomLong;                // the name shown in the library list
    std::string Enigme;                 // the mystery word
    bool operator==(const Grille&) const = default;
};

} // namespace lexivane
