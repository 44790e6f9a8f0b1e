/*
 * Explains in French why an output file can't be written, and checks whether a printed PDF is
 * whole. One check looks at the destination path, another at the end of the PDF, and a third looks
 * for the cause of an incomplete sheet through its open descriptor. The reasons are fragments
 * without a final full stop, because NonEcrit sets them inside its own sentence.
 */
#include "platform/core/SortieFichier.h"

#include "platform/core/FichierOctets.h"

#include <cerrno>
#include <charconv>
#include <string_view>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace lexivane {

// Works from `numero` alone, as the stat calls below may change errno. `fichier` matters only for
// the access, missing folder and draft cases.
std::string RaisonEchec(int numero, const std::filesystem::path& fichier)
{
    const auto brouillon = [&] { return " « " + Brouillon(fichier).filename().string() + " »"; };
    switch (numero) {
    case ENOSPC:
    case EDQUOT:
        return "plus de place sur le disque";
    case EFBIG:
        return "fichier trop grand pour ce disque";
    case EACCES:
    case EPERM: {
        struct stat etat {};
        // No write bit for anyone, as in mode 0444, means read-only; a 0644 file of another user
        // falls through to the refused access.
        if (::stat(fichier.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && (etat.st_mode & 0222) == 0)
            return "le fichier est en lecture seule";
        return "accès refusé";
    }
    case ENOENT:
    case ENOTDIR: {
        // A folder that is there but makes no files (/proc) is not missing.
        struct stat dossier {};
        // A bare file name has an empty parent, which stat would report as missing; it stands for
        // the current folder.
        const std::filesystem::path parent = fichier.parent_path().empty() ? "." : fichier.parent_path();
        if (::stat(parent.c_str(), &dossier) == 0 && S_ISDIR(dossier.st_mode))
            return "ce dossier n'accepte pas de nouveau fichier";
        return "dossier introuvable";
    }
    case EROFS:
        return "disque en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    case EBUSY:
        return "un autre processus est en train d'écrire ce fichier";
    case ELOOP:
        return "un lien symbolique occupe le nom de son brouillon" + brouillon();
    case EEXIST:
        return "autre chose qu'un fichier occupe le nom de son brouillon" + brouillon();
    default:
        return "erreur d'écriture";
    }
}

std::string SortieRefusee(const std::filesystem::path& fichier)
{
    struct stat etat {};
    // stat follows links, so a link is judged by its target. A path that can't be examined raises
    // no objection here.
    if (::stat(fichier.c_str(), &etat) != 0 || S_ISREG(etat.st_mode))
        return {};
    return S_ISDIR(etat.st_mode) ? "c'est un dossier" : "ce n'est pas un fichier ordinaire";
}

bool PdfComplet(const std::filesystem::path& fichier)
{
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat etat {};
    char fin[1024];
    ssize_t lus = -1;
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
        // Reads the last 1024 bytes, or the whole of a shorter file: for 5000 bytes it starts at
        // 3976.
        const off_t debut = std::max<off_t>(0, etat.st_size - off_t(sizeof fin));
        lus = ::pread(fd, fin, sizeof fin, debut);
    }
    bool complet = false;
    std::string_view queue(fin, lus > 0 ? std::size_t(lus) : 0);
    while (!queue.empty() && (queue.back() == '\n' || queue.back() == '\r' || queue.back() == ' '))
        queue.remove_suffix(1);
    // The last occurrence counts, since an updated PDF can hold several trailers.
    const std::size_t startxref = queue.rfind("startxref");
    if (queue.ends_with("%%EOF") && startxref != std::string_view::npos) {
        std::string_view nombre = queue.substr(startxref + 9);
        while (!nombre.empty() && (nombre.front() == '\n' || nombre.front() == '\r' || nombre.front() == ' '))
            nombre.remove_prefix(1);
        // Stays at -1 when no number can be read, which the test below refuses.
        long long position = -1;
        std::from_chars(nombre.data(), nombre.data() + nombre.size(), position);
        char xref[4];
        complet = position >= 0 && position + 4 <= etat.st_size
            && ::pread(fd, xref, sizeof xref, off_t(position)) == ssize_t(sizeof xref)
            && std::string_view(xref, 4) == "xref";
    }
    ::close(fd);
    return complet;
}

std::string RaisonIncomplete(int fd)
{
    struct stat etat {};
    rlimit limite {};
    // A size limit is looked for before a full disk; with no limit set, the size says nothing.
    if (::fstat(fd, &etat) == 0 && ::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY
        && rlim_t(etat.st_size) >= limite.rlim_cur)
        return RaisonEchec(EFBIG, {});
    struct statvfs disque {};
    if (::fstatvfs(fd, &disque) == 0 && disque.f_bavail == 0)
        return RaisonEchec(ENOSPC, {});
    return "la feuille est incomplète, le disque est sans doute plein";
}

std::string NonEcrit(const QString& chemin, const std::string& raison)
{
    // Both texts go in through one call, so a "%2" within the path isn't taken for a place to
    // fill.
    return QStringLiteral("Le fichier « %1 » n'a pas pu être écrit : %2.")
        .arg(chemin, QString::fromStdString(raison))
        .toStdString();
}

} // namespace lexivane
