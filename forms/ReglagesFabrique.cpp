#include "forms/ReglagesFabrique.h"

#include "platform/core/FichierOctets.h"
#include "platform/core/Profil.h"

#include <algorithm>
#include <optional>
#include <string>

namespace lexivane {

namespace {

const std::string Section = "Fabrique";

// The key's number; none when it is missing or no number.
std::optional<int> Entier(const std::string& texte, const std::string& cle)
{
    int valeur = 0;
    if (!LireEntier(LireChaineTexteProfil(texte, Section, cle, {}), valeur))
        return std::nullopt;
    return valeur;
}

int Borne(const std::string& texte, const std::string& cle, int defaut, int min, int max)
{
    return std::clamp(Entier(texte, cle).value_or(defaut), min, max);
}

// Stored as the main window stores its check boxes, 0 or 1; any other
// value is no state of these boxes.
bool Case(const std::string& texte, const std::string& cle, bool defaut)
{
    const std::optional<int> valeur = Entier(texte, cle);
    return valeur == 0 || valeur == 1 ? *valeur == 1 : defaut;
}

} // namespace

ChoixFabrique ReglagesFabrique::Lire() const
{
    const std::string texte = LireOctetsFichier(fichier_).value_or(std::string());
    const ChoixFabrique defaut;
    ChoixFabrique choix;
    choix.Niveau = Borne(texte, "Niveau", defaut.Niveau, 1, 3);
    choix.Automatique = Case(texte, "TailleAutomatique", defaut.Automatique);
    choix.Lignes = Borne(texte, "Lignes", defaut.Lignes, ChoixFabrique::CoteMin, ChoixFabrique::CoteMax);
    choix.Colonnes = Borne(texte, "Colonnes", defaut.Colonnes, ChoixFabrique::CoteMin, ChoixFabrique::CoteMax);
    choix.Choisir = Case(texte, "ChoisirParmiLesMots", defaut.Choisir);
    return choix;
}

bool ReglagesFabrique::Ecrire(const ChoixFabrique& choix) const
{
    // Beside the program, or in the user's configuration folder, which the
    // first settings written make.
    std::error_code erreur;
    std::filesystem::create_directories(fichier_.parent_path(), erreur);
    return EcrireClesProfil(fichier_, Section,
                            {{"Niveau", std::to_string(choix.Niveau)},
                             {"TailleAutomatique", choix.Automatique ? "1" : "0"},
                             {"Lignes", std::to_string(choix.Lignes)},
                             {"Colonnes", std::to_string(choix.Colonnes)},
                             {"ChoisirParmiLesMots", choix.Choisir ? "1" : "0"}});
}

} // namespace lexivane
