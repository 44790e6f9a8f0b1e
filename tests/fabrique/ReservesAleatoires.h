#pragma once
// Pools of words nobody tuned the maker for: words of 4 to 10 letters drawn
// from the system's French dictionary (Debian's wfrench), until their letters
// are a given multiple of the cells. The same seed draws the same pool.
#include "fabrique/Majuscules.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace lexivane::test {

inline const char* const Dictionnaire = "/usr/share/dict/french";

// The dictionary's words of 4 to 10 letters, upper case, in code page 1252;
// empty when the dictionary is not installed.
inline const std::vector<std::string>& MotsDuDictionnaire()
{
    static const std::vector<std::string> mots = [] {
        std::vector<std::string> lus;
        std::set<std::string> vus;
        std::ifstream f(Dictionnaire);
        for (std::string ligne; std::getline(f, ligne);) {
            const std::string mot = EnMajuscules(Utf8VersCp1252(ligne));
            if (mot.size() >= 4 && mot.size() <= 10
                && std::all_of(mot.begin(), mot.end(), [](char c) { return EstMajuscule(static_cast<unsigned char>(c)); })
                && vus.insert(mot).second)
                lus.push_back(mot);
        }
        return lus;
    }();
    return mots;
}

// Words drawn without repetition until their letters reach `facteur` times
// the cells of a grid of `cellules` cells.
inline std::vector<std::string> ReserveAleatoire(int cellules, double facteur, std::uint32_t graine)
{
    const std::vector<std::string>& dictionnaire = MotsDuDictionnaire();
    std::vector<std::string> reserve;
    if (dictionnaire.empty())
        return reserve;
    // Our own draws from the raw generator, the same with every library.
    std::mt19937 hasard(graine);
    std::set<std::size_t> pris;
    std::size_t lettres = 0;
    while (double(lettres) < facteur * cellules && pris.size() < dictionnaire.size()) {
        const std::size_t i = hasard() % dictionnaire.size();
        if (!pris.insert(i).second)
            continue;
        reserve.push_back(dictionnaire[i]);
        lettres += dictionnaire[i].size();
    }
    return reserve;
}

} // namespace lexivane::test
