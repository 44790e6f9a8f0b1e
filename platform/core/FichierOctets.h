#pragma once
// Files named by the file system's bytes. Qt decodes a name that is not UTF-8
// into U+FFFD and then opens another file or none (QFile, QSaveFile and
// QDirIterator alike), so files named by a path are opened here with the
// path's own bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> LireOctetsFichier(const std::filesystem::path& fichier);

// A file's new content, written in a draft beside it and put in its place
// only when every step succeeded, so a failure leaves the old file as it was.
// A folder that refuses new files still lets an existing writable file be
// rewritten: the content is then written in place.
class RemplacementFichier {
public:
    explicit RemplacementFichier(std::filesystem::path fichier);
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // Writes, syncs and closes the draft, each step checked.
    bool Preparer(std::string_view contenu);
    // Renames the draft over the file, or writes the content in place.
    bool Valider();

private:
    std::filesystem::path fichier_;
    std::filesystem::path brouillon_;
    std::string surPlace_;
    bool pret_ = false;
};

// Writes a whole file through a RemplacementFichier.
bool RemplacerFichier(const std::filesystem::path& fichier, std::string_view contenu);

} // namespace lexivane
