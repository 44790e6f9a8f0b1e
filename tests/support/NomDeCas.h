#pragma once
// A readable name for a case of a parametrised suite, made of its own words:
// every run of characters a test name may not hold becomes one "_".
#include <cctype>
#include <string>

namespace lexivane::test {

inline std::string NomDeCas(const std::string& texte)
{
    std::string nom;
    for (const char c : texte) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            nom += c;
        else if (!nom.empty() && nom.back() != '_')
            nom += '_';
    }
    while (!nom.empty() && nom.back() == '_')
        nom.pop_back();
    return nom.empty() ? std::string("Vide") : nom;
}

} // namespace lexivane::test
