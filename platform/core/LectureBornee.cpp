/*
 * Loads a regular file into memory piece by piece under a byte limit, and counts the lines of a
 * text handed over in pieces. The reader checks the descriptor it has opened rather than the path,
 * and shows each piece to the caller's predicate before keeping it. The counter carries its state
 * from one call to the next, so pieces must come in file order but may be cut anywhere.
 */
#include "platform/core/LectureBornee.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

constexpr std::size_t TailleMorceau = 64 * 1024;

class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

Lecture LireFichierBorne(const std::filesystem::path& fichier, std::size_t limite, const SuiteAcceptable& acceptable)
{
    Lecture lecture;
    // Non-blocking open: a pipe with no writer would otherwise wait forever.
    const Descripteur f(::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat etat {};
    if (f.fd() < 0 || ::fstat(f.fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return lecture;
    if (std::size_t(etat.st_size) > limite) {
        lecture.Etat = EtatLecture::TropGrand;
        return lecture;
    }
    std::string octets;
    // Comes after the size check, so the memory reserved never exceeds the limit.
    octets.reserve(std::size_t(etat.st_size));
    char morceau[TailleMorceau];
    for (;;) {
        const ssize_t n = ::read(f.fd(), morceau, sizeof morceau);
        if (n < 0 && errno == EINTR)
            continue;
        // The pieces gathered so far are dropped: the result is still Illisible with no bytes.
        if (n < 0)
            return lecture;
        if (n == 0)
            break;
        // A file that grows while it is read is held to the same bound.
        if (octets.size() + std::size_t(n) > limite || (acceptable && !acceptable({morceau, std::size_t(n)}))) {
            lecture.Etat = EtatLecture::TropGrand;
            return lecture;
        }
        octets.append(morceau, std::size_t(n));
    }
    lecture.Etat = EtatLecture::Lu;
    lecture.Octets = std::move(octets);
    return lecture;
}

void CompteurLignes::Ajouter(std::string_view morceau)
{
    for (const char c : morceau) {
        // The CR has already counted this break, even when it ended the previous piece: "a\r" then
        // "\nb" makes two lines, not three.
        if (c == '\n' && apresCr_) {
            apresCr_ = false;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++sauts_;
            enCours_ = false;
            apresCr_ = c == '\r';
            continue;
        }
        if (sauts_ == 0)
            ++premiere_;
        // "a\n\nb" gives 3 here, while "a\n\n" stays at 1.
        nonVides_ = sauts_ + 1;
        enCours_ = true;
        apresCr_ = false;
    }
}

} // namespace lexivane
