#pragma once
// Files named by the file system's bytes. Qt decodes a name that is not UTF-8
// into U+FFFD and then opens another file or none (QFile, QSaveFile and
// QDirIterator alike), so files named by a path are opened here with the
// path's own bytes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace lexivane {

// A small file's whole content (at most `TailleMaxPetitFichier` bytes, a
// regular file only: see LireFichierBorne); nothing when it cannot be opened
// or read, or is larger.
constexpr std::size_t TailleMaxPetitFichier = 1 << 20;
std::optional<std::string> LireOctetsFichier(const std::filesystem::path& fichier);

// The draft that stands beside `fichier` while it is being replaced: a hidden
// name in the same folder (so the rename is atomic), always the same, so that
// a draft left by a killed process is found and replaced by the next write.
std::filesystem::path Brouillon(const std::filesystem::path& fichier);
// A hidden name beside `fichier`: its own name with `suffixe` after it, the
// same for the same file, and within the file system's 255 bytes whatever
// the file's own length (a long name is cut, and a digest of it added so that
// names that differ only at their end keep apart).
std::filesystem::path Annexe(const std::filesystem::path& fichier, std::string_view suffixe);
// The file a write to `fichier` replaces: a link is replaced through its
// target, not turned into a file.
std::filesystem::path CibleEcriture(const std::filesystem::path& fichier);

// How a write treats what stands at the file's name.
enum class ModeRemplacement {
    // A link is written through to its target; a folder that takes no new
    // file gets an existing writable file rewritten in place.
    SuitLesLiens,
    // The name itself is replaced, a link included, and only through a draft
    // in the same folder: nothing outside the folder is ever touched.
    DansSonDossier,
};

// A file's new content, written in a draft beside it and put in its place
// only when every step succeeded (each write, sync, rename checked), so a
// failure leaves the old file as it was. QSaveFile is not used: in Qt 6.4 its
// commit() can report success after its final flush failed.
//
// Writers of one file take turns through its draft: the draft is created
// exclusively and locked before anyone may take it for abandoned, and stays
// locked until it is renamed, so two processes never write the same draft.
// A draft nobody holds was left by a process that died, and is replaced.
// Failures leave errno: EBUSY when another process is writing the file,
// ELOOP when a link stands at the draft's name, EEXIST when something else
// than a file does, EACCES for a file that is read-only.
//
// With SuitLesLiens, a folder that refuses new files still lets an existing
// writable file be rewritten: the content is then written in place, into
// room reserved first, so that a full disk still leaves the old content.
class RemplacementFichier {
public:
    explicit RemplacementFichier(std::filesystem::path fichier,
                                 ModeRemplacement mode = ModeRemplacement::SuitLesLiens);
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier&) = delete;
    RemplacementFichier& operator=(const RemplacementFichier&) = delete;

    // Makes the draft, for a content that others write through the
    // descriptor it gives (-1 on failure): no rewrite in place then.
    int Ouvrir();
    // Writes and syncs the whole content, each step checked.
    bool Preparer(std::string_view contenu);
    // Syncs the draft, checks it is still the one made, and renames it over
    // the file; or writes the content in place.
    bool Valider();

    // The draft; empty when the content goes in place.
    const std::filesystem::path& CheminBrouillon() const { return brouillon_; }
    const std::filesystem::path& Fichier() const { return fichier_; }
    // Keeps the draft at destruction: another record still needs it.
    void Conserver();

private:
    std::filesystem::path fichier_;
    std::filesystem::path brouillon_;
    ModeRemplacement mode_;
    int fd_ = -1;
    mode_t droits_ = 0;  // the old file's, given to the draft; 0: none
    std::string surPlace_;
    bool pret_ = false;
};

// Syncs the folder of `fichier`, so that a rename or a removal in it lasts.
void SynchroniserDossier(const std::filesystem::path& fichier);

// Writes a whole file through a RemplacementFichier.
bool RemplacerFichier(const std::filesystem::path& fichier, std::string_view contenu,
                      ModeRemplacement mode = ModeRemplacement::SuitLesLiens);

} // namespace lexivane
