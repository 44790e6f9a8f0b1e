#pragma once
// Output files (picture, sheet, a sheet printed to a file): each one complete
// or not there at all. A sheet is printed into a draft beside its file
// (RemplacementFichier), checked whole, and only then put in the file's place.
#include <QString>

#include <filesystem>
#include <string>

namespace lexivane {

// The reason of a failed write of `fichier`, in French, from its errno value
// (those of RemplacementFichier included).
std::string RaisonEchec(int numero, const std::filesystem::path& fichier);

// Empty when `fichier` may be written (no file yet, or a regular file); else
// the French reason why not (a device such as /dev/full, a folder).
std::string SortieRefusee(const std::filesystem::path& fichier);

// True when the PDF file is whole: it ends with its trailer, and the
// cross-reference table the trailer points to is where it says. A disk that
// filled up while the sheet was printed leaves a file that fails this.
bool PdfComplet(const std::filesystem::path& fichier);

// Why the sheet in the draft open as `fd` is not whole: Qt does not say, so
// the file size limit (ulimit -f) or a full disk are told apart from the
// draft itself.
std::string RaisonIncomplete(int fd);

// The French message of a file that could not be written, naming it.
std::string NonEcrit(const QString& chemin, const std::string& raison);

} // namespace lexivane
