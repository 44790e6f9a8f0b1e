#include "library/FichiersGrille.h"

#include "engine/Erreur.h"
#include "engine/Identite.h"
#include "engine/Lignes.h"
#include "library/CheminGrille.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DecodageTexte.h"
#include "platform/core/EnumerationFichiers.h"
#include "platform/core/FichierOctets.h"
#include "platform/core/Profil.h"

#include <optional>

namespace lexivane {

namespace {

const std::string SectionIdentification = "Identification";
const std::string SectionGrille = "Grille";

// A grid copied from another machine often has lower-case extensions: an
// existing file whose extension differs only in case is the grid's own file,
// to read and to save over.
std::filesystem::path FichierDe(const std::string& base, const std::string& extension)
{
    const std::filesystem::path exact = base + extension;
    return TrouverFichier(exact).value_or(exact);
}

// The text of a file, read as UTF-8 or code page 1252 and held as code page
// 1252; nothing when the file is missing or unreadable.
std::optional<TexteDecode> LireTexte(const std::filesystem::path& fichier)
{
    const auto octets = LireOctetsFichier(fichier);
    if (!octets)
        return std::nullopt;
    return DecoderTexte(*octets, fichier.string());
}

std::string Texte(const TexteDecode& decode)
{
    if (!decode.Erreur.empty())
        throw Erreur(decode.Erreur);
    return decode.Texte;
}

std::string TexteDeLignes(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne + "\r\n";
    return texte;
}

// The description file as it will be once its five keys are written, key by
// key as the profile functions write them, so that everything else the file
// holds stays and the file itself is not touched yet.
std::optional<std::string> DescriptionMiseAJour(const std::filesystem::path& description, const Grille& grille)
{
    std::optional<std::string> texte = std::string();
    std::error_code erreur;
    if (std::filesystem::exists(description, erreur)) {
        // Rewritten in code page 1252 when the whole text has it, else kept
        // as it is.
        texte = LireOctetsFichier(description);
        if (!texte)
            return std::nullopt;
        if (const TexteDecode decode = DecoderTexte(*texte, description.string()); decode.Erreur.empty())
            texte = decode.Texte;
    }

    const std::pair<const std::string&, std::string> cles[] = {
        {SectionIdentification, "Logiciel"}, {SectionIdentification, "Droits"},
        {SectionIdentification, "Type"}, {SectionGrille, "NomLong"}, {SectionGrille, "Enigme"},
    };
    const std::string valeurs[] = {
        Utf8VersCp1252(VersionLogiciel), Utf8VersCp1252(DroitsAuteur), "Grille.", grille.NomLong, grille.Enigme,
    };
    for (std::size_t i = 0; i < std::size(cles); ++i)
        texte = ProfilAvecCle(std::move(*texte), cles[i].first, cles[i].second, valeurs[i]);
    return texte;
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

    RemplacementFichier fichiers[] = {RemplacementFichier(description), RemplacementFichier(lettres),
                                      RemplacementFichier(mots)};
    const std::optional<std::string> contenus[] = {
        DescriptionMiseAJour(description, grille), TexteDeLignes(grille.Cases), TexteDeLignes(grille.TousMots),
    };
    // A draft not put in place is removed, so an error here leaves every old
    // file as it was.
    for (int i = 0; i < 3; ++i)
        if (!contenus[i] || !fichiers[i].Preparer(*contenus[i]))
            throw Erreur(erreurs[i]);
    for (int i = 0; i < 3; ++i)
        if (!fichiers[i].Valider())
            throw Erreur(erreurs[i]);
}

std::vector<std::string> LireLignesFichier(const std::filesystem::path& fichier)
{
    const auto texte = LireTexte(fichier);
    if (!texte)
        throw Erreur("Ne peut ouvrir le fichier " + fichier.string());
    return DecouperLignes(Texte(*texte));
}

std::string LireNomLong(const std::filesystem::path& description, const std::string& defaut)
{
    const auto texte = LireTexte(description);
    return texte ? LireChaineTexteProfil(texte->Texte, SectionGrille, "NomLong", defaut) : defaut;
}

Grille LireGrille(const std::filesystem::path& nom)
{
    const std::string base = BaseGrille(nom.string());
    Grille grille;
    grille.Cases = LireLignesFichier(FichierDe(base, ExtensionLettres));
    grille.TousMots = LireLignesFichier(FichierDe(base, ExtensionMots));
    const auto description = LireTexte(FichierDe(base, ExtensionDescription));
    const std::string texte = description ? Texte(*description) : std::string();
    grille.NomLong = LireChaineTexteProfil(texte, SectionGrille, "NomLong", NomLongParDefaut);
    grille.Enigme = LireChaineTexteProfil(texte, SectionGrille, "Enigme", EnigmeParDefaut);
    return grille;
}

} // namespace lexivane
