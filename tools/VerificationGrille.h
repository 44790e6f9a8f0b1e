#pragma once
// What makes a grid a real puzzle, checked through the program's own search:
// every word found exactly once, the remaining letters spell the mystery word.
#include "library/Grille.h"

#include <array>
#include <string>
#include <vector>

namespace lexivane {

struct Verification {
    std::vector<std::string> Defauts;  // French, UTF-8; empty when the grid is sound
    std::array<int, 8> ParSens{};      // words per reading direction: the four
                                       // record kinds, forward then backwards
};

Verification VerifierGrille(const Grille& grille);

} // namespace lexivane
