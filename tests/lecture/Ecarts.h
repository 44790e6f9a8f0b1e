#pragma once
// What a reading got wrong, said shortly enough to read in a failed test:
// the cells that differ and the words missing or extra.
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lexivane::essai {

inline std::string CasesFausses(const std::vector<std::string>& lues, const std::vector<std::string>& attendues)
{
    if (lues.size() != attendues.size() || (!lues.empty() && lues[0].size() != attendues[0].size()))
        return "taille " + std::to_string(lues.size()) + "x" + std::to_string(lues.empty() ? 0 : lues[0].size())
               + " au lieu de " + std::to_string(attendues.size()) + "x"
               + std::to_string(attendues.empty() ? 0 : attendues[0].size());
    std::string ecarts;
    for (size_t l = 0; l < lues.size(); ++l)
        for (size_t c = 0; c < lues[l].size(); ++c)
            if (lues[l][c] != attendues[l][c])
                ecarts += "(" + std::to_string(l + 1) + "," + std::to_string(c + 1) + ") "
                          + Cp1252VersUtf8(std::string(1, lues[l][c])) + " pour "
                          + Cp1252VersUtf8(std::string(1, attendues[l][c])) + "; ";
    return ecarts;
}

inline std::string MotsFaux(const std::vector<std::string>& lus, const std::vector<std::string>& attendus)
{
    std::string ecarts;
    for (const std::string& mot : attendus)
        if (std::find(lus.begin(), lus.end(), mot) == lus.end())
            ecarts += "manque " + Cp1252VersUtf8(mot) + "; ";
    for (const std::string& mot : lus)
        if (std::find(attendus.begin(), attendus.end(), mot) == attendus.end())
            ecarts += "en trop " + Cp1252VersUtf8(mot) + "; ";
    return ecarts;
}

// The words of the list missing from what was read, and those read that
// the list does not have.
inline int NombreMotsFaux(const std::vector<std::string>& lus, const std::vector<std::string>& attendus)
{
    int faux = 0;
    for (const std::string& mot : attendus)
        faux += std::find(lus.begin(), lus.end(), mot) == lus.end();
    for (const std::string& mot : lus)
        faux += std::find(attendus.begin(), attendus.end(), mot) == attendus.end();
    return faux;
}

} // namespace lexivane::essai
