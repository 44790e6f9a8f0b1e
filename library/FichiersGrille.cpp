#include "library/FichiersGrille.h"

#include "engine/Erreur.h"
#include "engine/Identite.h"
#include "engine/Lignes.h"
#include "library/CheminGrille.h"
#include "platform/core/Cp1252.h"
#include "platform/core/EnumerationFichiers.h"
#include "platform/core/Profil.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <optional>

namespace lexivane {

namespace {

const std::string SectionIdentification = "Identification";
const std::string SectionGrille = "Grille";

QString NomQt(const std::filesystem::path& chemin)
{
    return QString::fromStdString(chemin.string());
}

// A grid copied from another machine often has lower-case extensions: an
// existing file whose extension differs only in case is the grid's own file,
// to read and to save over.
std::filesystem::path FichierDe(const std::string& base, const std::string& extension)
{
    const std::filesystem::path exact = base + extension;
    return TrouverFichier(exact).value_or(exact);
}

std::optional<std::string> LireOctets(const std::filesystem::path& fichier)
{
    QFile f(NomQt(fichier));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return octets.toStdString();
}

std::string TexteDeLignes(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne + "\r\n";
    return texte;
}

// The description file as it will be once its five keys are written, key by
// key through the profile functions on a copy, so that everything else the
// file holds stays and the file itself is not touched yet.
std::optional<std::string> DescriptionMiseAJour(const std::filesystem::path& description, const Grille& grille)
{
    const QTemporaryDir brouillons;
    if (!brouillons.isValid())
        return std::nullopt;
    const std::filesystem::path copie = brouillons.filePath(QStringLiteral("description.QVK")).toStdString();

    std::error_code erreur;
    if (std::filesystem::exists(description, erreur)) {
        const auto ancienne = LireOctets(description);
        QFile f(NomQt(copie));
        if (!ancienne || !f.open(QIODevice::WriteOnly)
            || f.write(ancienne->data(), qint64(ancienne->size())) != qint64(ancienne->size()))
            return std::nullopt;
    }

    const std::pair<const std::string&, std::string> cles[] = {
        {SectionIdentification, "Logiciel"}, {SectionIdentification, "Droits"},
        {SectionIdentification, "Type"}, {SectionGrille, "NomLong"}, {SectionGrille, "Enigme"},
    };
    const std::string valeurs[] = {
        Utf8VersCp1252(VersionLogiciel), Utf8VersCp1252(DroitsAuteur), "Grille.", grille.NomLong, grille.Enigme,
    };
    for (std::size_t i = 0; i < std::size(cles); ++i)
        if (!EcrireChaineProfil(copie, cles[i].first, cles[i].second, valeurs[i]))
            return std::nullopt;
    return LireOctets(copie);
}

// Writes the new content beside the file; nothing replaces it before commit().
bool Preparer(QSaveFile& fichier, const std::optional<std::string>& contenu)
{
    return contenu && fichier.open(QIODevice::WriteOnly)
        && fichier.write(contenu->data(), qint64(contenu->size())) == qint64(contenu->size());
}

} // namespace

void EcrireGrille(const std::filesystem::path& base, const Grille& grille)
{
    const std::string b = base.string();
    const std::filesystem::path description = FichierDe(b, ExtensionDescription);
    const std::filesystem::path lettres = FichierDe(b, ExtensionLettres);
    const std::filesystem::path mots = FichierDe(b, ExtensionMots);
    const std::string erreurs[] = {
        "Ne peut écrire dans " + description.string(),
        "Ne peut créer le fichier " + lettres.string(),
        "Ne peut créer le fichier " + mots.string(),
    };

    QSaveFile fichiers[3];
    fichiers[0].setFileName(NomQt(description));
    fichiers[1].setFileName(NomQt(lettres));
    fichiers[2].setFileName(NomQt(mots));
    const std::optional<std::string> contenus[] = {
        DescriptionMiseAJour(description, grille), TexteDeLignes(grille.Cases), TexteDeLignes(grille.TousMots),
    };
    // A QSaveFile destroyed without commit() removes its new content, so an
    // error here leaves every old file as it was.
    for (int i = 0; i < 3; ++i)
        if (!Preparer(fichiers[i], contenus[i]))
            throw Erreur(erreurs[i]);
    for (int i = 0; i < 3; ++i)
        if (!fichiers[i].commit())
            throw Erreur(erreurs[i]);
}

std::vector<std::string> LireLignesFichier(const std::filesystem::path& fichier)
{
    const auto octets = LireOctets(fichier);
    if (!octets)
        throw Erreur("Ne peut ouvrir le fichier " + fichier.string());
    return DecouperLignes(*octets);
}

Grille LireGrille(const std::filesystem::path& nom)
{
    const std::string base = BaseGrille(nom.string());
    Grille grille;
    grille.Cases = LireLignesFichier(FichierDe(base, ExtensionLettres));
    grille.TousMots = LireLignesFichier(FichierDe(base, ExtensionMots));
    const std::filesystem::path description = FichierDe(base, ExtensionDescription);
    grille.NomLong = LireChaineProfil(description, SectionGrille, "NomLong", NomLongParDefaut);
    grille.Enigme = LireChaineProfil(description, SectionGrille, "Enigme", EnigmeParDefaut);
    return grille;
}

} // namespace lexivane
