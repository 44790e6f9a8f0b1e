#pragma once
// Bringing a printed grid in from its picture:
//   lexivane96 --importer IMAGE --sortie GRILLE.QVK [--nom "NOM LONG"]
#include <optional>

namespace lexivane {

// The command's lines of the usage text (UTF-8), which the program prints
// without loading the picture reader.
inline constexpr const char* UsageImport =
    "       lexivane96 --importer IMAGE --sortie GRILLE.QVK [--nom \"NOM LONG\"]\n"
    "  --importer IMAGE    lit la grille et la liste de mots d'une page scann\xC3\xA9" "e ou photographi\xC3\xA9" "e\n"
    "                      (PNG, JPEG, ou la premi\xC3\xA8re page d'un PDF)\n"
    "  --sortie GRILLE     \xC3\xA9" "crit ses trois fichiers (nom de base de GRILLE)\n"
    "  --nom NOM           le nom de la grille dans la librairie (sinon celui de l'image)\n";

// Nothing when the arguments do not name the command; else the exit status:
// 0 written, 1 no grid found or the files not written (nothing written),
// 2 bad usage.
std::optional<int> LigneCommandeImport(int argc, char** argv);

} // namespace lexivane
