#include "platform/core/FichierOctets.h"

#include <cerrno>
#include <fcntl.h>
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

// A link is replaced through its target, not turned into a file.
std::filesystem::path Cible(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    if (!std::filesystem::is_symlink(fichier, erreur))
        return fichier;
    const auto cible = std::filesystem::weakly_canonical(fichier, erreur);
    return erreur ? fichier : cible;
}

} // namespace

std::optional<std::string> LireOctetsFichier(const std::filesystem::path& fichier)
{
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string contenu;
    char tampon[65536];
    for (;;) {
        const ssize_t lu = ::read(fd, tampon, sizeof tampon);
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (lu == 0)
            break;
        contenu.append(tampon, std::size_t(lu));
    }
    ::close(fd);
    return contenu;
}

RemplacementFichier::RemplacementFichier(std::filesystem::path fichier) : fichier_(Cible(fichier)) {}

RemplacementFichier::~RemplacementFichier()
{
    if (!brouillon_.empty())
        ::unlink(brouillon_.c_str());
}

bool RemplacementFichier::Preparer(std::string_view contenu)
{
    struct stat ancien {};
    const bool existe = ::stat(fichier_.c_str(), &ancien) == 0;
    // Only a file is replaced: a folder or a device in its place stops the
    // write before anything changes.
    if (existe && !S_ISREG(ancien.st_mode))
        return false;
    int fd = -1;
    std::filesystem::path brouillon;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        brouillon = fichier_;
        brouillon += "." + std::to_string(::getpid()) + "-" + std::to_string(essai) + ".brouillon";
        fd = ::open(brouillon.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // The folder takes no new file: an existing file we may write is
        // rewritten in place when the other files are ready too.
        if ((errno == EACCES || errno == EPERM) && existe
            && ::access(fichier_.c_str(), W_OK) == 0) {
            surPlace_.assign(contenu);
            pret_ = true;
        }
        return pret_;
    }
    brouillon_ = brouillon;
    if (existe && ::fchmod(fd, ancien.st_mode & 07777) != 0) {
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
    if (brouillon_.empty()) {
        const int fd = ::open(fichier_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        return fd >= 0 && EcrireEtFermer(fd, surPlace_);
    }
    if (::rename(brouillon_.c_str(), fichier_.c_str()) != 0)
        return false;
    brouillon_.clear();
    return true;
}

bool RemplacerFichier(const std::filesystem::path& fichier, std::string_view contenu)
{
    RemplacementFichier remplacement(fichier);
    return remplacement.Preparer(contenu) && remplacement.Valider();
}

} // namespace lexivane
