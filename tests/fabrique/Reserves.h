#pragma once
// Word pools for the maker's tests: the themes of the bundled library (UTF-8
// files), in code page 1252 as the maker takes them.
#include "platform/core/Cp1252.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lexivane::test {

inline std::vector<std::string> ReserveTheme(const std::string& nom)
{
    std::ifstream f(std::filesystem::path(LEXIVANE_SOURCE_DIR) / "tools" / "themes" / (nom + ".txt"));
    std::vector<std::string> mots;
    bool dansMots = false;
    for (std::string ligne; std::getline(f, ligne);) {
        ligne = ligne.substr(0, ligne.find('#'));
        if (ligne.starts_with("[Mots]")) {
            dansMots = true;
            continue;
        }
        std::istringstream flux(Utf8VersCp1252(ligne));
        for (std::string mot; dansMots && flux >> mot;)
            mots.push_back(mot);
    }
    return mots;
}

} // namespace lexivane::test
