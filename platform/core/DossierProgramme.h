#pragma once
#include <filesystem>

namespace lexivane {

// The folder of the running executable: the settings file, the library
// "GRILLES/" and the help document live there.
std::filesystem::path DossierProgramme();

// Full path of the running executable.
std::filesystem::path CheminExecutable();

// Test hook: makes DossierProgramme() answer this folder (empty: the real one).
void DefinirDossierProgramme(const std::filesystem::path& dossier);

} // namespace lexivane
