/*
 * Keeps the program's settings as keys of one profile file, whose path each function asks for
 * again. Reading goes key by key, with a default for each one missing, so a partial file still
 * gives usable settings. Writing also goes key by key and stops at the first failure, so the keys
 * already written stay changed.
 */
#include "app/Reglages.h"

#include "platform/core/DossierProgramme.h"
#include "platform/core/DossiersPersonnels.h"
#include "platform/core/FichierOctets.h"
#include "platform/core/Profil.h"

#include <string>
#include <utility>

namespace lexivane {

namespace {

// These names are part of the file format, shared by the reads, the writes and the first-run test:
// renaming one loses the values users have already saved under it.
const std::string SectionGrille = "Grille";
const std::string SectionOptions = "Options";
const std::string SectionPosition = "FeuillePrincPosition";

} // namespace

std::filesystem::path FichierReglages()
{
    return DossierReglages() / "Lexivane 96.INI";
}

bool ReglagesExistent()
{
    const auto fichier = FichierReglages();
    const std::optional<std::string> texte = LireOctetsFichier(fichier);
    // A file that exists but cannot be read counts as settings, so it is not mistaken for a first
    // run.
    if (!texte) {
        std::error_code erreur;
        return std::filesystem::exists(fichier, erreur);
    }
    // The maker's form keeps its choices as soon as it closes: a first run
    // that went no further than that (it was killed) is still a first run.
    // Any key of the window's own sections says one has ended.
    const std::pair<const std::string&, const char*> cles[] = {
        {SectionGrille, "Fichier"},   {SectionGrille, "Taille"}, {SectionOptions, "AvertirDecouverte"},
        {SectionPosition, "Gauche"},  {SectionPosition, "Haut"}, {SectionPosition, "Largeur"},
        {SectionPosition, "Hauteur"},
    };
    // An empty default could not tell a missing key from one stored empty, so the default is a
    // single NUL character, which a text setting does not hold.
    const std::string absente(1, '\0');
    for (const auto& [section, cle] : cles)
        if (LireChaineTexteProfil(*texte, section, cle, absente) != absente)
            return true;
    return false;
}

ReglagesCreation LireReglagesCreation()
{
    const auto fichier = FichierReglages();
    ReglagesCreation reglages;
    reglages.Taille = LireEntierProfil(fichier, SectionGrille, "Taille", CaseNonCochee);
    reglages.AvertirDecouverte = LireEntierProfil(fichier, SectionOptions, "AvertirDecouverte", CaseNonCochee);
    return reglages;
}

PositionFenetre LirePositionFenetre()
{
    const auto fichier = FichierReglages();
    PositionFenetre position;
    // Each field is its own default: without a Largeur key the width stays 635.
    position.Largeur = LireEntierProfil(fichier, SectionPosition, "Largeur", position.Largeur);
    position.Hauteur = LireEntierProfil(fichier, SectionPosition, "Hauteur", position.Hauteur);
    position.Haut = LireEntierProfil(fichier, SectionPosition, "Haut", position.Haut);
    position.Gauche = LireEntierProfil(fichier, SectionPosition, "Gauche", position.Gauche);
    return position;
}

std::filesystem::path LireFichierGrille()
{
    // The path's own bytes, as the file system names it: any encoding, any
    // character survives.
    return std::filesystem::path(LireChaineProfil(FichierReglages(), SectionGrille, "Fichier", {}));
}

bool EcrireReglages(const ReglagesFin& reglages)
{
    const auto fichier = FichierReglages();
    // Only a folder other than the program's may need creating. The error is dropped here, since
    // the result comes from the key writes alone.
    if (fichier.parent_path() != DossierProgramme()) {
        std::error_code erreur;
        std::filesystem::create_directories(fichier.parent_path(), erreur);
    }
    if (reglages.Position) {
        const PositionFenetre& p = *reglages.Position;
        if (!EcrireEntierProfil(fichier, SectionPosition, "Gauche", p.Gauche)
            || !EcrireEntierProfil(fichier, SectionPosition, "Haut", p.Haut)
            || !EcrireEntierProfil(fichier, SectionPosition, "Largeur", p.Largeur)
            || !EcrireEntierProfil(fichier, SectionPosition, "Hauteur", p.Hauteur))
            return false;
    }
    if (!EcrireEntierProfil(fichier, SectionGrille, "Taille", reglages.Taille))
        return false;
    // No value leaves the stored grid alone, whereas an empty path is a value and is written over
    // it.
    if (reglages.Fichier
        && !EcrireChaineProfil(fichier, SectionGrille, "Fichier", reglages.Fichier->string()))
        return false;
    return EcrireEntierProfil(fichier, SectionOptions, "AvertirDecouverte", reglages.AvertirDecouverte);
}

} // namespace lexivane
