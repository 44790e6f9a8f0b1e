#pragma once
// A theme: what the generator needs to make one puzzle. A theme file is UTF-8
// text of "Cle = valeur" lines followed by a line "[Mots]" and the pool of
// candidate words, separated by spaces or line breaks; "#" starts a comment.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lexivane {

struct Theme {
    std::string Fichier;            // base name of the grid files
    std::string NomLong;            // code page 1252
    int Colonnes = 0;
    int Lignes = 0;
    std::string Enigme;             // code page 1252
    std::vector<std::string> Mots;  // code page 1252, upper case
    std::uint32_t Graine = 1;       // first seed tried
};

// Throws Erreur with a French message naming the file and the fault.
Theme LireTheme(const std::filesystem::path& fichier);

} // namespace lexivane
