#pragma once
// Several files of one folder replaced as a whole: a reader going through
// this class sees all the old files or all the new ones, never a mix, even
// after the writer was killed at any moment. The files themselves stay plain
// files that any program can read.
//
// How: every new content is first written whole to a draft beside its file.
// Then a small journal naming each draft and the file it replaces is put in
// place in one rename: that rename is the moment the new files count. The
// drafts are then renamed over their files and the journal removed. Whoever
// next opens the set (to read or to write) finds a journal and finishes the
// renames, or finds drafts without a journal and removes them. Saves and
// reads of sets in one folder take turns through a lock on the folder.
//
// A folder may come from an archive or another user, so a journal decides
// nothing: it holds bare names, relative to its folder, and is obeyed only
// when it names exactly the drafts and files this set would have written.
// Anything else at the journal's name is left alone, or removed when it
// plainly is one of ours.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lexivane {

class EnsembleFichiers {
public:
    // `journal` and `noms` are names of files in `dossier` (empty: the
    // working folder). Takes the folder's lock (held until destruction) and
    // puts in order what a killed process may have left of an earlier
    // replacement.
    EnsembleFichiers(std::filesystem::path dossier, std::string journal, std::vector<std::string> noms);
    ~EnsembleFichiers();
    EnsembleFichiers(const EnsembleFichiers&) = delete;
    EnsembleFichiers& operator=(const EnsembleFichiers&) = delete;

    // Where the current content of noms[i] is read: the file itself, or,
    // when a committed replacement could not be finished (a folder that has
    // become read-only), the draft that holds its new content.
    const std::filesystem::path& Actuel(std::size_t i) const { return actuels_[i]; }

    // Replaces noms[i] by contenus[i], all or none. Nothing on success;
    // otherwise the index of the file that could not be written, every file
    // then being as it was, with no draft left.
    std::optional<std::size_t> Remplacer(const std::vector<std::string>& contenus);

private:
    void Remettre();

    std::filesystem::path journal_;
    std::vector<std::filesystem::path> fichiers_;
    std::vector<std::filesystem::path> actuels_;
    int verrou_ = -1;
};

} // namespace lexivane
