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

// Written, synced and closed: a full disk may only show at the sync or the close.
bool EcrireEtFermer(int fd, std::string_view contenu)
{
    const bool ecrit = EcrireTout(fd, contenu) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ecrit;
}

// A draft is written under an exclusive lock, held until it is closed: a
// draft nobody holds was left by a process that died, and is replaced; one
// that another process is writing is left alone.
int OuvrirBrouillon(const std::filesystem::path& brouillon)
{
    for (int essai = 0; essai < 3; ++essai) {
        const int fd = ::open(brouillon.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
                return fd;
            ::close(fd);
            return -1;
        }
        if (errno != EEXIST)
            return -1;
        const int ancien = ::open(brouillon.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        const bool abandonne = ancien < 0 || ::flock(ancien, LOCK_EX | LOCK_NB) == 0;
        if (ancien >= 0)
            ::close(ancien);
        if (!abandonne || ::unlink(brouillon.c_str()) != 0) {
            errno = EEXIST;
            return -1;
        }
    }
    return -1;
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
    const bool ecrit = EcrireTout(fd, contenu) && ::ftruncate(fd, off_t(contenu.size())) == 0;
    return EcrireEtFermer(fd, {}) && ecrit;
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
    if (!brouillon_.empty())
        ::unlink(brouillon_.c_str());
}

bool RemplacementFichier::Preparer(std::string_view contenu)
{
    struct stat ancien {};
    const bool suit = mode_ == ModeRemplacement::SuitLesLiens;
    const bool existe = (suit ? ::stat(fichier_.c_str(), &ancien) : ::lstat(fichier_.c_str(), &ancien)) == 0;
    // Only a file (or, in its own folder, a link) is replaced: a folder or a
    // device in its place stops the write before anything changes.
    if (existe && !S_ISREG(ancien.st_mode) && !(!suit && S_ISLNK(ancien.st_mode)))
        return false;
    const std::filesystem::path brouillon = Brouillon(fichier_);
    const int fd = OuvrirBrouillon(brouillon);
    if (fd < 0) {
        // The folder takes no new file: an existing file we may write is
        // rewritten in place when the other files are ready too.
        if (suit && (errno == EACCES || errno == EPERM) && existe
            && ::access(fichier_.c_str(), W_OK) == 0) {
            surPlace_.assign(contenu);
            pret_ = true;
        }
        return pret_;
    }
    brouillon_ = brouillon;
    if (existe && S_ISREG(ancien.st_mode) && ::fchmod(fd, ancien.st_mode & 07777) != 0) {
        ::close(fd);
        return false;
    }
    pret_ = EcrireEtFermer(fd, contenu);
    return pret_;
}

bool RemplacementFichier::Valider()
{
    if (!pret_)
        return false;
    pret_ = false;
    if (brouillon_.empty())
        return EcrireSurPlace(fichier_, surPlace_);
    if (::rename(brouillon_.c_str(), fichier_.c_str()) != 0)
        return false;
    brouillon_.clear();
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
