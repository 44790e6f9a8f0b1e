#pragma once
// Bringing a printed grid in from its picture:
//   lexivane96 --importer IMAGE --sortie GRILLE.QVK [--nom "NOM LONG"]
#include <optional>

namespace lexivane {

// The command's lines of the usage text (UTF-8).
extern const char* const UsageImport;

// Nothing when the arguments do not name the command; else the exit status:
// 0 written, 1 no grid found or the files not written (nothing written),
// 2 bad usage.
std::optional<int> LigneCommandeImport(int argc, char** argv);

} // namespace lexivane
