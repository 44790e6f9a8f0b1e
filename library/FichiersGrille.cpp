#include "library/FichiersGrille.h"

#include "engine/Erreur.h"
#include "engine/Identite.h"
#include "engine/Lignes.h"
#include "engine/Traitement.h"
#include "library/CheminGrille.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DecodageTexte.h"
#include "platform/core/EnsembleFichiers.h"
#include "platform/core/EnumerationFichiers.h"
#include "platform/core/FichierOctets.h"
#include "platform/core/LectureBornee.h"
#include "platform/core/Profil.h"

#include <cerrno>
#include <optional>

#include <unistd.h>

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

// A letters file is at most 50 rows (empty lines after the last row make
// none), the first line of at most 50 characters (4 bytes each at most in
// UTF-8); what follows the 50th column is never part of the grid. Reading
// stops as soon as the file can no longer be a grid.
constexpr std::size_t OctetsMaxPremiereLigne = 4 * std::size_t(TailleMaxGrille);
constexpr std::size_t OctetsMaxLettres = 1 << 20;
// Far beyond any word list a puzzle has, and still a bounded memory.
constexpr std::size_t LignesMaxMots = 2'000'000;
constexpr std::size_t OctetsMaxMots = 32 << 20;

std::vector<std::string> LignesDecodees(const Lecture& lecture, const std::filesystem::path& fichier)
{
    if (lecture.Etat != EtatLecture::Lu)
        throw Erreur("Ne peut ouvrir le fichier " + fichier.string());
    return DecouperLignes(Texte(DecoderTexte(lecture.Octets, fichier.string())));
}

// `lu` holds the content of `fichier` (a committed draft may stand in for it).
std::vector<std::string> LireLettres(const std::filesystem::path& lu, const std::filesystem::path& fichier)
{
    CompteurLignes compteur;
    const Lecture lecture = LireFichierBorne(lu, OctetsMaxLettres, [&](std::string_view morceau) {
        compteur.Ajouter(morceau);
        return compteur.LignesJusquALaDerniereNonVide() <= std::size_t(TailleMaxGrille)
            && compteur.LongueurPremiereLigne() <= OctetsMaxPremiereLigne;
    });
    if (lecture.Etat == EtatLecture::TropGrand)
        throw Erreur(TexteGrilleTropGrande);
    std::vector<std::string> lignes = LignesDecodees(lecture, fichier);
    // A NUL byte is no letter: it is what a file in another encoding (UTF-16
    // without its mark) or no text at all shows.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].find('\0') != std::string::npos)
            throw Erreur("Le fichier " + fichier.string() + " contient \xC3\xA0 la ligne " + std::to_string(i + 1)
                         + " un caract\xC3\xA8re nul, qu'une grille ne peut pas contenir.");
    VerifierTailleGrille(lignes);
    return lignes;
}

std::vector<std::string> LireMots(const std::filesystem::path& lu, const std::filesystem::path& fichier)
{
    CompteurLignes compteur;
    const Lecture lecture = LireFichierBorne(lu, OctetsMaxMots, [&](std::string_view morceau) {
        compteur.Ajouter(morceau);
        return compteur.Lignes() <= LignesMaxMots;
    });
    if (lecture.Etat == EtatLecture::TropGrand)
        throw Erreur("Le fichier " + fichier.string() + " est trop grand pour une liste de mots.");
    return LignesDecodees(lecture, fichier);
}

// Saves and loads of a grid take turns, and finish an interrupted save,
// through this hidden journal beside its files.
EnsembleFichiers OuvrirGrille(const std::string& base, const std::filesystem::path (&fichiers)[3])
{
    const std::filesystem::path chemin(base);
    return EnsembleFichiers(chemin.parent_path(), Annexe(chemin, ".remplacement").filename().string(),
                            {fichiers[0].filename().string(), fichiers[1].filename().string(),
                             fichiers[2].filename().string()});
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
    const std::filesystem::path fichiers[3] = {
        FichierDe(b, ExtensionDescription), FichierDe(b, ExtensionLettres), FichierDe(b, ExtensionMots),
    };
    const std::string erreurs[] = {
        "Ne peut écrire dans " + fichiers[0].string(),
        "Ne peut créer le fichier " + fichiers[1].string(),
        "Ne peut créer le fichier " + fichiers[2].string(),
    };

    EnsembleFichiers ensemble = OuvrirGrille(b, fichiers);
    const std::optional<std::string> description = DescriptionMiseAJour(ensemble.Actuel(0), grille);
    if (!description)
        throw Erreur(erreurs[0]);
    if (const auto echec = ensemble.Remplacer({*description, TexteDeLignes(grille.Cases), TexteDeLignes(grille.TousMots)})) {
        // A grid is saved only through new files beside the old ones: a
        // folder that refuses them is named as the reason.
        const std::filesystem::path dossier = fichiers[0].parent_path();
        if (::access(dossier.empty() ? "." : dossier.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            throw Erreur(erreurs[*echec] + " : le dossier n'accepte pas de nouveau fichier.");
        throw Erreur(erreurs[*echec]);
    }
}

std::vector<std::string> LireLignesFichier(const std::filesystem::path& fichier)
{
    std::vector<std::string> lignes = LireMots(fichier, fichier);
    // A list read on its own is whatever file the user named; a NUL byte,
    // which no text holds, tells a picture or a program from a list.
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].find('\0') != std::string::npos)
            throw Erreur("Le fichier " + fichier.string()
                         + " n'est pas un fichier texte : il contient \xC3\xA0 la ligne " + std::to_string(i + 1)
                         + " un caract\xC3\xA8re nul.");
    return lignes;
}

std::string LireNomLong(const std::filesystem::path& description, const std::string& defaut)
{
    const auto texte = LireTexte(description);
    return texte ? LireChaineTexteProfil(texte->Texte, SectionGrille, "NomLong", defaut) : defaut;
}

Grille LireGrille(const std::filesystem::path& nom)
{
    const std::string base = BaseGrille(nom.string());
    const std::filesystem::path fichiers[3] = {
        FichierDe(base, ExtensionDescription), FichierDe(base, ExtensionLettres), FichierDe(base, ExtensionMots),
    };
    const EnsembleFichiers ensemble = OuvrirGrille(base, fichiers);
    Grille grille;
    grille.Cases = LireLettres(ensemble.Actuel(1), fichiers[1]);
    grille.TousMots = LireMots(ensemble.Actuel(2), fichiers[2]);
    const auto description = LireTexte(ensemble.Actuel(0));
    const std::string texte = description ? Texte(*description) : std::string();
    grille.NomLong = LireChaineTexteProfil(texte, SectionGrille, "NomLong", NomLongParDefaut);
    grille.Enigme = LireChaineTexteProfil(texte, SectionGrille, "Enigme", EnigmeParDefaut);
    return grille;
}

} // namespace lexivane
