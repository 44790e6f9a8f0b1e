#pragma once
// The puzzle maker on the command line:
//   lexivane96 --fabriquer SORTIE.QVK --mots MOTS.txt --enigme MOT --lignes N --colonnes M
//              [--niveau 1|2|3] [--choisir] [--graine G] [--nom "NOM LONG"]
//   lexivane96 --verifier GRILLE.QVK
#include <optional>

namespace lexivane {

// The two commands' lines of the usage text (UTF-8).
extern const char* const UsageFabrique;

// Said when the results could not be written to standard output.
inline constexpr const char* ResultatNonEcrit = "Ne peut \xC3\xA9" "crire le r\xC3\xA9sultat.\n";

// Nothing when the arguments name neither command; else the exit status:
// 0 done (a sound grid), 1 error (nothing written) or unsound grid, 2 bad usage.
std::optional<int> LigneCommandeFabrique(int argc, char** argv);

} // namespace lexivane
