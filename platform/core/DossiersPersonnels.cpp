/*
 * Chooses the folders for settings and user data by trying whether the program folder takes a new
 * file. DossierReglages asks ProgrammeInscriptible, which gives the imposed answer or else the
 * result of the trial, and turns to the XDG folders on a no. Nothing is cached, so a change of
 * rights shows at the next call. The folders are only named here, not created.
 */
#include "platform/core/DossiersPersonnels.h"

#include "platform/core/DossierProgramme.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace lexivane {

namespace {

const std::string NomDossierPersonnel = "lexivane96";

std::optional<bool>& ReponseImposee()
{
    static std::optional<bool> reponse;
    return reponse;
}

std::filesystem::path DossierMaison()
{
    // A relative or empty HOME is passed over for the account database, looked up by effective
    // user.
    if (const char* maison = std::getenv("HOME"); maison != nullptr && *maison == '/')
        return maison;
    if (const passwd* compte = ::getpwuid(::geteuid()); compte != nullptr && compte->pw_dir != nullptr
                                                         && *compte->pw_dir == '/')
        return compte->pw_dir;
    return {};
}

// XDG base directories ignore a relative value.
std::filesystem::path DossierXdg(const char* variable, const std::filesystem::path& defaut)
{
    if (const char* valeur = std::getenv(variable); valeur != nullptr && *valeur == '/')
        return std::filesystem::path(valeur) / NomDossierPersonnel;
    const std::filesystem::path maison = DossierMaison();
    // An empty home stays empty, so callers can test for it instead of getting a relative
    // ".config/lexivane96".
    return maison.empty() ? maison : maison / defaut / NomDossierPersonnel;
}

} // namespace

bool DossierInscriptible(const std::filesystem::path& dossier)
{
    // An unnamed file vanishes with its descriptor; file systems without
    // them get a named one, removed at once.
    int descripteur = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descripteur >= 0) {
        ::close(descripteur);
        return true;
    }
    // These errors mean that unnamed files are not supported here; others, such as EACCES or
    // EROFS, already answer no.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
    // mkostemp writes the chosen name over the six X, so they must stay last, and the string then
    // holds the name to unlink.
    std::string modele = (dossier / ".lexivane96-essai-XXXXXX").string();
    descripteur = ::mkostemp(modele.data(), O_CLOEXEC);
    if (descripteur < 0)
        return false;
    ::close(descripteur);
    ::unlink(modele.c_str());
    return true;
}

bool ProgrammeInscriptible()
{
    return ReponseImposee().value_or(DossierInscriptible(DossierProgramme()));
}

void ImposerProgrammeInscriptible(std::optional<bool> reponse)
{
    ReponseImposee() = reponse;
}

std::filesystem::path DossierConfigurationPersonnel()
{
    return DossierXdg("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DossierDonneesPersonnel()
{
    return DossierXdg("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DossierReglages()
{
    if (ProgrammeInscriptible())
        return DossierProgramme();
    const std::filesystem::path personnel = DossierConfigurationPersonnel();
    return personnel.empty() ? DossierProgramme() : personnel;
}

} // namespace lexivane
