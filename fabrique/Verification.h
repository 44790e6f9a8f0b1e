#pragma once
// What makes a grid a real puzzle, checked through the program's own search:
// every word found exactly once, the remaining letters spell the mystery word.
#include <array>
#include <string>
#include <vector>

namespace lexivane {

struct Verification {
    // French, code page 1252, one line each; empty when the grid is sound.
    std::vector<std::string> Defauts;
    // Words per reading direction: the four record kinds, forward then
    // backwards. Only words found once are counted.
    std::array<int, 8> ParSens{};
    // The letters that no word covers, in reading order.
    std::string Reste;
};

// `cases`: the grid rows; `mots`: the word list as its lines (empty lines are
// skipped as the search skips them); `enigme`: the stored mystery word, whose
// spaces the remaining letters do not hold.
Verification VerifierGrille(const std::vector<std::string>& cases, const std::vector<std::string>& mots,
                            const std::string& enigme);

// The mystery word as the remaining letters spell it: without its spaces.
std::string LettresEnigme(const std::string& enigme);

} // namespace lexivane
