#include "platform/core/EnsembleFichiers.h"

#include "platform/core/FichierOctets.h"
#include "platform/core/LectureBornee.h"

#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexivane {

namespace {

// The journal's first line; then, for each file, the names of its draft and
// of the file, each ended by a NUL byte (a file name may hold any other
// byte). Bare names: the folder is wherever the journal is found, so a
// journal written through a relative path, or a folder moved while one is
// pending, reads the same.
constexpr std::string_view EnTeteJournal = "Lexivane 96, remplacement\n";
// Three pairs of names of at most 255 bytes each.
constexpr std::size_t TailleMaxJournal = 4096;

std::string TexteJournal(const std::vector<std::filesystem::path>& fichiers)
{
    std::string texte(EnTeteJournal);
    for (const std::filesystem::path& fichier : fichiers) {
        texte += Brouillon(fichier).filename().string();
        texte.push_back('\0');
        texte += fichier.filename().string();
        texte.push_back('\0');
    }
    return texte;
}

std::filesystem::path Dans(const std::filesystem::path& dossier, const std::string& nom)
{
    return dossier.empty() ? std::filesystem::path(nom) : dossier / nom;
}

bool EstFichier(const std::filesystem::path& chemin)
{
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

} // namespace

EnsembleFichiers::EnsembleFichiers(std::filesystem::path dossier, std::string journal, std::vector<std::string> noms)
    : journal_(Dans(dossier, journal))
{
    for (const std::string& nom : noms)
        fichiers_.push_back(Dans(dossier, nom));
    actuels_ = fichiers_;
    verrou_ = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No folder, no lock: there is then nothing to read nor to put in order,
    // and any write fails.
    if (verrou_ >= 0)
        ::flock(verrou_, LOCK_EX);
    Remettre();
}

EnsembleFichiers::~EnsembleFichiers()
{
    if (verrou_ >= 0)
        ::close(verrou_);
}

void EnsembleFichiers::Remettre()
{
    ::unlink(Brouillon(journal_).c_str());
    // Only a small file of its own can be a journal: a link, a folder or a
    // device at its name is not read.
    const Lecture lecture =
        EstFichier(journal_) ? LireFichierBorne(journal_, TailleMaxJournal) : Lecture{};
    if (lecture.Etat != EtatLecture::Lu || lecture.Octets != TexteJournal(fichiers_)) {
        // Not a commit of this set: the new contents never counted.
        if (lecture.Etat == EtatLecture::Lu && lecture.Octets.starts_with(EnTeteJournal))
            ::unlink(journal_.c_str());
        for (const std::filesystem::path& fichier : fichiers_)
            ::unlink(Brouillon(fichier).c_str());
        return;
    }
    bool acheve = true;
    for (std::size_t i = 0; i < fichiers_.size(); ++i) {
        const std::filesystem::path brouillon = Brouillon(fichiers_[i]);
        if (!EstFichier(brouillon) || ::rename(brouillon.c_str(), fichiers_[i].c_str()) == 0)
            continue;
        acheve = false;
        actuels_[i] = brouillon;
    }
    if (acheve && ::unlink(journal_.c_str()) == 0)
        SynchroniserDossier(journal_);
}

std::optional<std::size_t> EnsembleFichiers::Remplacer(const std::vector<std::string>& contenus)
{
    // A committed replacement still waiting for its renames holds the only
    // copy of the current contents in its drafts: they must not be reused.
    if (actuels_ != fichiers_)
        return 0;

    // Each file through a draft of its own in the folder: a folder that takes
    // no new file takes no save either, since a rewrite in place could be cut
    // between two files.
    std::vector<std::unique_ptr<RemplacementFichier>> remplacements;
    for (std::size_t i = 0; i < fichiers_.size(); ++i) {
        remplacements.push_back(std::make_unique<RemplacementFichier>(fichiers_[i], ModeRemplacement::DansSonDossier));
        if (!remplacements[i]->Preparer(contenus[i]))
            return i;  // the drafts made so far go with their records
    }
    if (!RemplacerFichier(journal_, TexteJournal(fichiers_), ModeRemplacement::DansSonDossier))
        return 0;

    // From here the new contents count: a draft whose rename fails stays for
    // the next reader to finish.
    std::optional<std::size_t> echec;
    for (std::size_t i = 0; i < remplacements.size(); ++i)
        if (!remplacements[i]->Valider()) {
            actuels_[i] = remplacements[i]->CheminBrouillon();
            remplacements[i]->Conserver();
            echec = echec.value_or(i);
        }
    if (!echec && ::unlink(journal_.c_str()) == 0)
        SynchroniserDossier(journal_);
    return echec;
}

} // namespace lexivane
