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

// The journal's first line; then, for each file, its draft and the file,
// each path ended by a NUL byte (a file name may hold any other byte).
constexpr std::string_view EnTeteJournal = "Lexivane 96, remplacement\n";
constexpr std::size_t TailleMaxJournal = 64 * 1024;

using Paires = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

std::string TexteJournal(const Paires& paires)
{
    std::string texte(EnTeteJournal);
    for (const auto& [brouillon, fichier] : paires) {
        texte += brouillon.string();
        texte.push_back('\0');
        texte += fichier.string();
        texte.push_back('\0');
    }
    return texte;
}

std::optional<Paires> LireJournal(std::string_view texte)
{
    if (!texte.starts_with(EnTeteJournal))
        return std::nullopt;
    texte.remove_prefix(EnTeteJournal.size());
    std::vector<std::filesystem::path> chemins;
    while (!texte.empty()) {
        const std::size_t fin = texte.find('\0');
        if (fin == 0 || fin == std::string_view::npos)
            return std::nullopt;
        chemins.emplace_back(std::string(texte.substr(0, fin)));
        texte.remove_prefix(fin + 1);
    }
    if (chemins.empty() || chemins.size() % 2 != 0)
        return std::nullopt;
    Paires paires;
    for (std::size_t i = 0; i < chemins.size(); i += 2)
        paires.emplace_back(chemins[i], chemins[i + 1]);
    return paires;
}

bool Existe(const std::filesystem::path& chemin)
{
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}

} // namespace

EnsembleFichiers::EnsembleFichiers(std::filesystem::path journal, std::vector<std::filesystem::path> fichiers)
    : journal_(std::move(journal)), fichiers_(std::move(fichiers)), actuels_(fichiers_)
{
    const std::filesystem::path dossier = journal_.parent_path().empty() ? "." : journal_.parent_path();
    verrou_ = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    const Lecture lecture = LireFichierBorne(journal_, TailleMaxJournal);
    const std::optional<Paires> paires =
        lecture.Etat == EtatLecture::Lu ? LireJournal(lecture.Octets) : std::nullopt;
    ::unlink(Brouillon(journal_).c_str());
    if (!paires) {
        // Not committed: the new contents never counted.
        if (lecture.Etat != EtatLecture::Illisible)
            ::unlink(journal_.c_str());
        for (const std::filesystem::path& fichier : fichiers_)
            ::unlink(Brouillon(CibleEcriture(fichier)).c_str());
        return;
    }
    bool acheve = true;
    for (const auto& [brouillon, fichier] : *paires) {
        if (!Existe(brouillon) || ::rename(brouillon.c_str(), fichier.c_str()) == 0)
            continue;
        acheve = false;
        for (std::size_t i = 0; i < fichiers_.size(); ++i)
            if (CibleEcriture(fichiers_[i]) == fichier)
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

    std::vector<std::unique_ptr<RemplacementFichier>> remplacements;
    Paires paires;
    for (std::size_t i = 0; i < fichiers_.size(); ++i) {
        remplacements.push_back(std::make_unique<RemplacementFichier>(fichiers_[i]));
        if (!remplacements[i]->Preparer(contenus[i]))
            return i;  // the drafts made so far go with their records
        if (!remplacements[i]->CheminBrouillon().empty())
            paires.emplace_back(remplacements[i]->CheminBrouillon(), remplacements[i]->Fichier());
    }
    // A folder that takes no new file takes no journal either: its files are
    // then rewritten in place, one after the other, as it allows.
    if (!paires.empty() && !RemplacerFichier(journal_, TexteJournal(paires)))
        return 0;

    // From here the new contents count: a draft whose rename fails stays for
    // the next reader to finish.
    std::optional<std::size_t> echec;
    for (std::size_t i = 0; i < remplacements.size(); ++i)
        if (!remplacements[i]->Valider()) {
            if (!remplacements[i]->CheminBrouillon().empty()) {
                actuels_[i] = remplacements[i]->CheminBrouillon();
                remplacements[i]->Conserver();
            }
            echec = echec.value_or(i);
        }
    if (!paires.empty() && !echec && ::unlink(journal_.c_str()) == 0)
        SynchroniserDossier(journal_);
    return echec;
}

} // namespace lexivane
