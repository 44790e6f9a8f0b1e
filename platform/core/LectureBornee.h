#pragma once
// Reading a file's bytes with a bound on what is kept. Only a regular file is
// read: a folder, a device (a link to /dev/zero), a pipe nobody writes to are
// refused at once, without blocking and without reading a byte. The caller
// can also stop the reading as soon as the bytes read so far tell that the
// content is not what it expects.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lexivane {

enum class EtatLecture {
    Lu,
    Illisible,  // missing, not a regular file, no right to read, read error
    TropGrand,  // more than the bound, or stopped by the caller
};

struct Lecture {
    EtatLecture Etat = EtatLecture::Illisible;
    std::string Octets;  // the whole file when Lu; empty otherwise
};

// Called with each new piece of the file as it is read; false stops the
// reading (TropGrand).
using SuiteAcceptable = std::function<bool(std::string_view morceau)>;

Lecture LireFichierBorne(const std::filesystem::path& fichier, std::size_t limite,
                         const SuiteAcceptable& acceptable = {});

// Counts the lines of a text read piece by piece as a memo splits them: CR,
// LF and CR LF each end a line, a final line break adds no line. Also keeps
// the length in bytes of the first line, and the lines up to the last one
// that is not empty (the rows of a grid).
class CompteurLignes {
public:
    void Ajouter(std::string_view morceau);
    std::size_t Lignes() const { return sauts_ + (enCours_ ? 1 : 0); }
    std::size_t LignesJusquALaDerniereNonVide() const { return nonVides_; }
    std::size_t LongueurPremiereLigne() const { return premiere_; }

private:
    std::size_t sauts_ = 0;
    std::size_t nonVides_ = 0;
    std::size_t premiere_ = 0;
    bool enCours_ = false;   // bytes after the last line break
    bool apresCr_ = false;   // the last byte was a CR
};

} // namespace lexivane
