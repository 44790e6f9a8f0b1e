#pragma once
// The output files of the command line (picture, sheet): each one complete
// or not there at all. A sheet is printed into a draft beside its file,
// checked whole, and only then put in the file's place.
#include <filesystem>
#include <string>

namespace lexivane {

// The reason of a failed write, in French, from its errno value.
std::string RaisonEchec(int numero);

// Empty when `fichier` may be written (no file yet, or a regular file); else
// the French reason why not (a device such as /dev/full, a folder).
std::string SortieRefusee(const std::filesystem::path& fichier);

// True when the PDF file is whole: it ends with its trailer, and the
// cross-reference table the trailer points to is where it says. A disk that
// filled up while the sheet was printed leaves a file that fails this.
bool PdfComplet(const std::filesystem::path& fichier);

// Syncs the draft to the disk and renames it over `fichier`. False on
// failure (errno tells why); the draft is then still there.
bool PlacerSortie(const std::filesystem::path& brouillon, const std::filesystem::path& fichier);

} // namespace lexivane
