#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

// The regular files of a folder whose extension equals `extension` (without
// the dot) whatever the case, in the order the file system returns them.
// A missing folder gives an empty list.
std::vector<std::filesystem::path> ListerFichiers(const std::filesystem::path& dossier,
                                                   const std::string& extension);

// The file itself when it exists, else a file of the same folder whose name
// differs only in the case of its extension; nothing when neither exists.
std::optional<std::filesystem::path> TrouverFichier(const std::filesystem::path& fichier);

} // namespace lexivane
