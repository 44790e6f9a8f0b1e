/*
 * Searches one folder, without descending into subfolders, for files whose extension matches in
 * either case. ListerFichiers collects them all, while TrouverFichier stops at the first match.
 * File system errors are not thrown: they end the search or skip the entry.
 */
#include "platform/core/EnumerationFichiers.h"

#include <algorithm>
#include <cctype>

namespace lexivane {

namespace {
bool EgalSansCasse(const std::string& a, const std::string& b)
{
    // The unsigned char parameters matter, since tolower is undefined for negative values.
    // Different lengths compare unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}
} // namespace

std::vector<std::filesystem::path> ListerFichiers(const std::filesystem::path& dossier,
                                                   const std::string& extension)
{
    std::vector<std::filesystem::path> fichiers;
    std::error_code erreur;
    std::filesystem::directory_iterator it(dossier, erreur);
    if (erreur)
        return fichiers;
    // path::extension() keeps its dot, so the expected text needs one too.
    const std::string attendue = "." + extension;
    for (const std::filesystem::directory_iterator fin; it != fin; it.increment(erreur)) {
        // A failure midway keeps the files found so far.
        if (erreur)
            break;
        std::error_code e;
        if (!it->is_regular_file(e))
            continue;
        if (EgalSansCasse(it->path().extension().string(), attendue))
            fichiers.push_back(it->path());
    }
    return fichiers;
}

std::optional<std::filesystem::path> TrouverFichier(const std::filesystem::path& fichier)
{
    std::error_code erreur;
    if (std::filesystem::is_regular_file(fichier, erreur))
        return fichier;
    const std::string souche = fichier.stem().string();
    const std::string extension = fichier.extension().string();
    std::filesystem::path dossier = fichier.parent_path();
    // An empty path cannot be listed. The result is built from the original parent, so "mots.txt"
    // may give "mots.TXT", not "./mots.TXT".
    if (dossier.empty())
        dossier = ".";
    std::filesystem::directory_iterator it(dossier, erreur);
    if (erreur)
        return std::nullopt;
    for (const std::filesystem::directory_iterator fin; it != fin; it.increment(erreur)) {
        if (erreur)
            break;
        const auto& candidat = it->path();
        std::error_code e;
        // The stem must match exactly; only the extension may differ in case.
        if (candidat.stem().string() == souche && EgalSansCasse(candidat.extension().string(), extension)
            && it->is_regular_file(e))
            return fichier.parent_path() / candidat.filename();
    }
    return std::nullopt;
}

} // namespace lexivane
