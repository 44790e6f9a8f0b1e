#pragma once
#include <filesystem>

namespace lexivane {

// The folder of the running executable, or <prefix>/share/lexivane96 for an
// executable in <prefix>/bin when that folder exists: the library "GRILLES/",
// the help document and (when it can be written) the settings file live there.
std::filesystem::path DossierProgramme();

// Full path of the running executable.
std::filesystem::path CheminExecutable();

// Test hook: makes DossierProgramme() answer this folder (empty: the real one).
void DefinirDossierProgramme(const std::filesystem::path& dossier);

} // namespace lexivane
