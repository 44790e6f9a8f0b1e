#pragma once
// Where a user's own files go. A program folder the user can write to keeps
// the settings file and every grid beside the program; one that is shared
// and closed to them (a system-wide install) sends the settings to
// $XDG_CONFIG_HOME/lexivane96/ and the user's grids to
// $XDG_DATA_HOME/lexivane96/GRILLES/.
#include <filesystem>
#include <optional>

namespace lexivane {

// Whether a new file can be made in `dossier`, asked of the file system
// itself (mode bits say nothing for the super-user or a read-only mount).
// The trial leaves nothing behind.
bool DossierInscriptible(const std::filesystem::path& dossier);

// True when the program folder takes the user's settings and grids.
bool ProgrammeInscriptible();

// Test hook: makes ProgrammeInscriptible() give this answer (none: ask the
// file system). The super-user may write anywhere, so in-process tests of a
// shared install need it; the scenarios run a real one as another user.
void ImposerProgrammeInscriptible(std::optional<bool> reponse);

// $XDG_CONFIG_HOME/lexivane96 and $XDG_DATA_HOME/lexivane96, with the
// defaults ~/.config and ~/.local/share when the variable is unset, empty or
// not an absolute path. Empty when there is no home folder either.
std::filesystem::path DossierConfigurationPersonnel();
std::filesystem::path DossierDonneesPersonnel();

// The folder of the settings file: the program folder when it can be
// written (or when the user has no home folder), else the user's own.
std::filesystem::path DossierReglages();

} // namespace lexivane
