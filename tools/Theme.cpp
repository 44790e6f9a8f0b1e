/*
 * Turns a theme file into a Theme, or throws Erreur at the first fault. LireTheme makes one pass
 * in two modes: settings up to the [Mots] line, then nothing but words to the end. Lines are
 * trimmed and converted to code page 1252 before EstMot and EntierPositif judge their parts.
 * Checks that span several settings wait for the end of the file, so keys may come in any order.
 */
#include "tools/Theme.h"

#include "engine/Erreur.h"
#include "fabrique/Majuscules.h"
#include "platform/core/Cp1252.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace lexivane {

namespace {

// Strips carriage returns too, since the binary stream keeps those of CRLF files.
std::string Rogner(const std::string& s)
{
    const auto debut = s.find_first_not_of(" \t\r");
    if (debut == std::string::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

bool EntierPositif(const std::string& texte, int& valeur)
{
    // from_chars skips no leading space and p == fin refuses a tail, so "12 " and "12a" fail, as
    // do 0 and values too large for int.
    const char* fin = texte.data() + texte.size();
    const auto [p, ec] = std::from_chars(texte.data(), fin, valeur);
    return ec == std::errc() && p == fin && valeur > 0;
}

bool EstMot(const std::string& mot)
{
    for (const char c : mot)
        if (!EstMajuscule(static_cast<unsigned char>(c)))
            return false;
    return !mot.empty();
}

} // namespace

Theme LireTheme(const std::filesystem::path& fichier)
{
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux)
        throw Erreur("Ne peut ouvrir le fichier " + fichier.string());
    const auto faute = [&](int numero, const std::string& texte) {
        return Erreur(fichier.string() + ", ligne " + std::to_string(numero) + " : " + texte);
    };

    Theme theme;
    bool dansMots = false;
    std::string ligne;
    for (int numero = 1; std::getline(flux, ligne); ++numero) {
        // The cut at # comes first, so no value or word can contain that character.
        ligne = Rogner(ligne.substr(0, ligne.find('#')));
        if (ligne.empty())
            continue;
        const std::string octets = Utf8VersCp1252(ligne);
        if (dansMots) {
            std::istringstream mots(octets);
            for (std::string mot; mots >> mot;) {
                if (!EstMot(mot))
                    throw faute(numero, "mot hors des majuscules : " + Cp1252VersUtf8(mot));
                theme.Mots.push_back(mot);
            }
            continue;
        }
        if (ligne == "[Mots]") {
            dansMots = true;
            continue;
        }
        const auto egal = octets.find('=');
        if (egal == std::string::npos)
            throw faute(numero, "« Cle = valeur » attendu.");
        const std::string cle = Rogner(octets.substr(0, egal));
        const std::string valeur = Rogner(octets.substr(egal + 1));
        if (cle == "Fichier") {
            theme.Fichier = valeur;
        } else if (cle == "NomLong") {
            theme.NomLong = valeur;
        } else if (cle == "Enigme") {
            if (!EstMot(valeur))
                throw faute(numero, "l'énigme doit être en majuscules, sans espace.");
            theme.Enigme = valeur;
        } else if (cle == "Taille") {
            // "12x10" gives 12 columns and 10 lines; "12 x 10" fails because its inner spaces
            // reach EntierPositif.
            const auto x = valeur.find('x');
            if (x == std::string::npos || !EntierPositif(valeur.substr(0, x), theme.Colonnes)
                || !EntierPositif(valeur.substr(x + 1), theme.Lignes))
                throw faute(numero, "taille attendue sous la forme COLONNESxLIGNES.");
        } else if (cle == "Graine") {
            int graine = 0;
            if (!EntierPositif(valeur, graine))
                throw faute(numero, "graine attendue : un entier positif.");
            theme.Graine = std::uint32_t(graine);
        } else {
            throw faute(numero, "clé inconnue : " + Cp1252VersUtf8(cle));
        }
    }

    // Taille sets both dimensions or throws, so testing Colonnes alone is enough.
    if (theme.Fichier.empty() || theme.NomLong.empty() || theme.Enigme.empty() || theme.Colonnes == 0)
        throw Erreur(fichier.string() + " : Fichier, NomLong, Taille et Enigme sont obligatoires.");
    if (theme.Colonnes > 50 || theme.Lignes > 50)
        throw Erreur(fichier.string() + " : une grille a au plus 50 colonnes et 50 lignes.");
    // Code page 1252 uses one byte per letter, so size() counts cells: a 5x4 grid takes at most 19
    // letters.
    if (int(theme.Enigme.size()) >= theme.Colonnes * theme.Lignes)
        throw Erreur(fichier.string() + " : l'énigme ne tient pas dans la grille.");
    return theme;
}

} // namespace lexivane
