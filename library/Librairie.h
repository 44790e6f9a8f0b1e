#pragma once
// The library: the grids of the folder "GRILLES/" beside the program, listed by
// long name, and those of the user's own library when the program folder
// cannot be written.
#include <filesystem>
#include <string>
#include <vector>

namespace lexivane {

inline const std::string NomLongSansNom = "Sans Nom.";

struct EntreeLibrairie {
    std::filesystem::path Fichier;  // full path of the grid's description file
    std::string NomLong;            // code page 1252
    bool operator==(const EntreeLibrairie&) const = default;
};

// As many entries as the folder holds grids, in the order the file system
// returns their description files.
using Librairie = std::vector<EntreeLibrairie>;

// The program folder followed by "GRILLES/" (with its final separator).
std::filesystem::path DossierLibrairie();

// $XDG_DATA_HOME/lexivane96/GRILLES/ when the program folder cannot be
// written; empty when it can, or when the user has no home folder.
std::filesystem::path DossierLibrairiePersonnelle();

// The folders listed together: the user's own first, so that a grid of
// theirs wins over a bundled one of the same long name, then the program's.
std::vector<std::filesystem::path> DossiersLibrairie();

// Where saved grids and grids copied into the library go: the user's own
// library, made when missing, or the program's.
std::filesystem::path DossierEnregistrement();

// Every description file of the folder whose extension is "QVK" in any case,
// with its long name ("Sans Nom." when it has none). A missing folder lists
// nothing.
Librairie ListerLibrairie(const std::filesystem::path& dossier = DossierLibrairie());

// The grids of every folder of DossiersLibrairie(), folder after folder.
Librairie ListerLibrairies();

// The first entry whose long name equals `nomLong` exactly (case and accents
// count), or nullptr.
const EntreeLibrairie* ChercherNomLong(const Librairie& librairie, const std::string& nomLong);

} // namespace lexivane
