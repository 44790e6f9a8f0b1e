#include "platform/core/FichierOctets.h"

#include "platform/core/LectureBornee.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

bool EcrireTout(int fd, std::string_view contenu)
{
    while (!contenu.empty()) {
        const ssize_t ecrit = ::write(fd, contenu.data(), contenu.size());
        if (ecrit < 0 && errno == EINTR)
            continue;
        if (ecrit <= 0)
            return false;
        contenu.remove_prefix(std::size_t(ecrit));
    }
    return true;
}

bool MemeFichier(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True while `fd` is the file at `chemin`.
bool TientLeNom(int fd, const std::filesystem::path& chemin)
{
    struct stat tenu {}, nomme {};
    return ::fstat(fd, &tenu) == 0 && ::lstat(chemin.c_str(), &nomme) == 0 && MemeFichier(tenu, nomme);
}

// The draft is created exclusively, then locked, then checked to be still
// the file at its name: one that another writer took for abandoned between
// the two steps is made again. A draft found there is removed only by whoever
// holds its lock and has checked that it still stands at its name; one held
// by another process is left to it.
int OuvrirBrouillon(const std::filesystem::path& brouillon)
{
    for (int essai = 0; essai < 8; ++essai) {
        const int fd = ::open(brouillon.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && TientLeNom(fd, brouillon))
                return fd;
            ::close(fd);
            continue;
        }
        if (errno != EEXIST)
            return -1;
        int ancien = ::open(brouillon.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (ancien < 0 && errno == EACCES)
            ancien = ::open(brouillon.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (ancien < 0) {
            if (errno == ENOENT)
                continue;  // gone meanwhile
            return -1;     // ELOOP: a link in the way
        }
        struct stat etat {};
        if (::fstat(ancien, &etat) != 0 || !S_ISREG(etat.st_mode)) {
            ::close(ancien);
            errno = EEXIST;
            return -1;
        }
        if (::flock(ancien, LOCK_EX | LOCK_NB) != 0) {
            ::close(ancien);
            errno = EBUSY;
            return -1;
        }
        if (TientLeNom(ancien, brouillon))
            ::unlink(brouillon.c_str());
        ::close(ancien);
    }
    errno = EBUSY;
    return -1;
}

// Read-only is the user's word, which root's rights do not override.
bool Inscriptible(const std::filesystem::path& fichier, const struct stat& etat)
{
    return (etat.st_mode & 0222) != 0 && ::access(fichier.c_str(), W_OK) == 0;
}

// In place, the old content is lost once the first byte is written: the room
// for the new one is reserved first, so a full disk fails before that.
bool EcrireSurPlace(const std::filesystem::path& fichier, std::string_view contenu)
{
    // Read access too: where the file system cannot reserve room itself, the
    // C library does it by reading and writing each block.
    int fd = ::open(fichier.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(fichier.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!contenu.empty() && ::posix_fallocate(fd, 0, off_t(contenu.size())) != 0) {
        ::close(fd);
        return false;
    }
    const bool ecrit = EcrireTout(fd, contenu) && ::ftruncate(fd, off_t(contenu.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ecrit;
}

} // namespace

std::optional<std::string> LireOctetsFichier(const std::filesystem::path& fichier)
{
    Lecture lecture = LireFichierBorne(fichier, TailleMaxPetitFichier);
    if (lecture.Etat != EtatLecture::Lu)
        return std::nullopt;
    return std::move(lecture.Octets);
}

std::filesystem::path Brouillon(const std::filesystem::path& fichier)
{
    return Annexe(fichier, ".brouillon");
}

std::filesystem::path Annexe(const std::filesystem::path& fichier, std::string_view suffixe)
{
    constexpr std::size_t OctetsMaxNom = 255;
    const std::string nom = fichier.filename().string();
    std::string annexe = "." + nom;
    if (annexe.size() + suffixe.size() > OctetsMaxNom) {
        // FNV-1a: the same digest on every machine and in every build.
        std::uint64_t empreinte = 14695981039346656037ull;
        for (const char c : nom)
            empreinte = (empreinte ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        char chiffres[18];
        std::snprintf(chiffres, sizeof chiffres, "~%016llx", static_cast<unsigned long long>(empreinte));
        annexe.resize(OctetsMaxNom - suffixe.size() - 17);
        annexe += chiffres;
    }
    annexe += suffixe;
    return fichier.parent_path() / annexe;
}

std::filesystem::path CibleEcriture(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    if (!std::filesystem::is_symlink(fichier, erreur))
        return fichier;
    const auto cible = std::filesystem::weakly_canonical(fichier, erreur);
    return erreur ? fichier : cible;
}

RemplacementFichier::RemplacementFichier(std::filesystem::path fichier, ModeRemplacement mode)
    : fichier_(mode == ModeRemplacement::SuitLesLiens ? CibleEcriture(fichier) : std::move(fichier)), mode_(mode)
{
}

RemplacementFichier::~RemplacementFichier()
{
    if (fd_ < 0)
        return;
    // The caller may still read why the write failed.
    const int numero = errno;
    if (TientLeNom(fd_, brouillon_))
        ::unlink(brouillon_.c_str());
    ::close(fd_);
    errno = numero;
}

void RemplacementFichier::Conserver()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

int RemplacementFichier::Ouvrir()
{
    struct stat ancien {};
    const bool suit = mode_ == ModeRemplacement::SuitLesLiens;
    const bool existe = (suit ? ::stat(fichier_.c_str(), &ancien) : ::lstat(fichier_.c_str(), &ancien)) == 0;
    // Only a file (or, in its own folder, a link) is replaced: a folder or a
    // device in its place stops the write before anything changes.
    if (existe && !S_ISREG(ancien.st_mode) && (suit || !S_ISLNK(ancien.st_mode))) {
        errno = S_ISDIR(ancien.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    if (existe && S_ISREG(ancien.st_mode)) {
        if (!Inscriptible(fichier_, ancien)) {
            errno = EACCES;
            return -1;
        }
        droits_ = ancien.st_mode & 07777;
    }
    const std::filesystem::path brouillon = Brouillon(fichier_);
    fd_ = OuvrirBrouillon(brouillon);
    if (fd_ >= 0)
        brouillon_ = brouillon;
    return fd_;
}

bool RemplacementFichier::Preparer(std::string_view contenu)
{
    if (Ouvrir() < 0) {
        // The folder takes no new file: an existing file we may write is
        // rewritten in place when the other files are ready too.
        const int numero = errno;
        struct stat etat {};
        if (mode_ == ModeRemplacement::SuitLesLiens && (numero == EACCES || numero == EPERM)
            && ::stat(fichier_.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && Inscriptible(fichier_, etat)) {
            surPlace_.assign(contenu);
            pret_ = true;
        }
        errno = numero;
        return pret_;
    }
    pret_ = EcrireTout(fd_, contenu) && ::fsync(fd_) == 0;
    return pret_;
}

bool RemplacementFichier::Valider()
{
    if (brouillon_.empty()) {
        const bool pret = pret_;
        pret_ = false;
        return pret && EcrireSurPlace(fichier_, surPlace_);
    }
    if (fd_ < 0 || (droits_ != 0 && ::fchmod(fd_, droits_) != 0) || ::fsync(fd_) != 0)
        return false;
    if (!TientLeNom(fd_, brouillon_)) {
        errno = EBUSY;
        return false;
    }
    if (::rename(brouillon_.c_str(), fichier_.c_str()) != 0)
        return false;
    ::close(fd_);
    fd_ = -1;
    SynchroniserDossier(fichier_);
    return true;
}

void SynchroniserDossier(const std::filesystem::path& fichier)
{
    const std::filesystem::path dossier = fichier.parent_path().empty() ? "." : fichier.parent_path();
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Some file systems cannot sync a folder; the rename is done all the same.
    ::fsync(fd);
    ::close(fd);
}

bool RemplacerFichier(const std::filesystem::path& fichier, std::string_view contenu, ModeRemplacement mode)
{
    RemplacementFichier remplacement(fichier, mode);
    return remplacement.Preparer(contenu) && remplacement.Valider();
}

} // namespace lexivane
