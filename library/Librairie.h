#pragma once
// The library: the grids of the folder "GRILLES/" beside the program, listed by
// long name.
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

// Every description file of the folder whose extension is "QVK" in any case,
// with its long name ("Sans Nom." when it has none). A missing folder lists
// nothing.
Librairie ListerLibrairie(const std::filesystem::path& dossier = DossierLibrairie());

// The first entry whose long name equals `nomLong` exactly (case and accents
// count), or nullptr.
const EntreeLibrairie* ChercherNomLong(const Librairie& librairie, const std::string& nomLong);

} // namespace lexivane
