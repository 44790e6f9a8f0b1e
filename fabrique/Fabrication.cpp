#include "fabrique/Fabrication.h"

#include "engine/Modele.h"
#include "fabrique/Majuscules.h"
#include "fabrique/Placement.h"
#include "fabrique/Verification.h"

#include <algorithm>
#include <set>

namespace lexivane {

namespace {

constexpr std::size_t LongueurMinimale = 2;

// The word list reads in dictionary order: accented letters sort with their
// base letter, Œ as OE.
std::string CleAlphabetique(const std::string& mot)
{
    std::string cle;
    for (const char octet : mot) {
        const auto c = static_cast<unsigned char>(octet);
        if (c >= 0xC0 && c <= 0xC5)
            cle += 'A';
        else if (c == 0xC7)
            cle += 'C';
        else if (c >= 0xC8 && c <= 0xCB)
            cle += 'E';
        else if (c >= 0xCC && c <= 0xCF)
            cle += 'I';
        else if (c >= 0xD2 && c <= 0xD6)
            cle += 'O';
        else if (c >= 0xD9 && c <= 0xDC)
            cle += 'U';
        else if (c == 0x8C)
            cle += "OE";
        else if (c == 0x9F || c == 0xDD)
            cle += 'Y';
        else
            cle += octet;
    }
    return cle + '\x01' + mot;
}

std::string Liste(const std::vector<std::string>& mots)
{
    std::string texte;
    for (const std::string& mot : mots)
        texte += (texte.empty() ? "" : ", ") + mot;
    return texte;
}

std::string Taille(int colonnes, int lignes)
{
    return std::to_string(colonnes) + " colonnes et " + std::to_string(lignes) + " lignes";
}

std::string Rogner(const std::string& s)
{
    const auto debut = s.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return {};
    return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

ResultatFabrique Echec(const std::string& message)
{
    return {std::nullopt, message};
}

} // namespace

ResultatFabrique Fabriquer(const DemandeFabrique& d)
{
    if (d.Colonnes < 1 || d.Colonnes > TailleMaxGrille || d.Lignes < 1 || d.Lignes > TailleMaxGrille)
        return Echec("Une grille a de 1 \xE0 50 colonnes et de 1 \xE0 50 lignes.");
    if (d.Niveau < 1 || d.Niveau > 3)
        return Echec("Le niveau est 1, 2 ou 3.");

    const std::string enigme = EnMajuscules(d.Enigme);
    const std::string lettresEnigme = LettresEnigme(enigme);
    const int cellules = d.Colonnes * d.Lignes;
    const int k = int(lettresEnigme.size());
    if (k == 0)
        return Echec("L'\xE9nigme est vide : donnez-lui au moins une lettre.");
    if (k + int(LongueurMinimale) > cellules)
        return Echec("L'\xE9nigme a " + std::to_string(k) + " lettres et la grille de " + Taille(d.Colonnes, d.Lignes)
                     + " n'a que " + std::to_string(cellules)
                     + " cases, mots compris : agrandissez la grille ou raccourcissez l'\xE9nigme.");

    Reserve reserve{d.Colonnes, d.Lignes, lettresEnigme, {}, d.Niveau, d.Choisir};
    std::vector<std::string> espaces, doubles, courts, longs;
    std::set<std::string> vus;
    const std::size_t plusLong = std::size_t(std::max(d.Colonnes, d.Lignes));
    for (const std::string& ligne : d.Mots) {
        const std::string mot = EnMajuscules(Rogner(ligne));
        if (mot.empty())
            continue;
        if (mot.find_first_of(" \t") != std::string::npos)
            espaces.push_back(mot);
        else if (!vus.insert(mot).second)
            doubles.push_back(mot);
        else if (mot.size() < LongueurMinimale)
            courts.push_back(mot);
        else if (mot.size() > plusLong)
            longs.push_back(mot);
        else
            reserve.Mots.push_back(mot);
    }
    if (!espaces.empty())
        return Echec("Un mot par ligne, sans espace : " + Liste(espaces) + ".");
    // A pool to choose from may hold words that cannot go; a list to place whole may not.
    if (!d.Choisir) {
        if (!doubles.empty())
            return Echec("Mots en double dans la liste : " + Liste(doubles) + " : gardez-en un de chaque.");
        if (!courts.empty())
            return Echec("Mots trop courts (deux lettres au moins) : " + Liste(courts) + ".");
        if (!longs.empty())
            return Echec("Mots trop longs pour une grille de " + Taille(d.Colonnes, d.Lignes) + " : " + Liste(longs)
                         + " : agrandissez la grille ou retirez-les.");
        const auto incompatibles = Incompatibles(reserve.Mots);
        std::vector<std::string> paires;
        for (std::size_t i = 0; i < incompatibles.size(); ++i)
            for (const int j : incompatibles[i])
                if (reserve.Mots[i].size() < reserve.Mots[std::size_t(j)].size()
                    || (reserve.Mots[i].size() == reserve.Mots[std::size_t(j)].size() && int(i) < j))
                    paires.push_back(reserve.Mots[i] + " dans " + reserve.Mots[std::size_t(j)]);
        if (!paires.empty())
            return Echec("Ces mots se lisent l'un dans l'autre, \xE0 l'endroit ou \xE0 l'envers, et le plus court serait "
                         "trouv\xE9 deux fois : " + Liste(paires) + " : retirez l'un de chaque paire.");
    }
    if (reserve.Mots.empty())
        return Echec("Aucun mot de la liste ne tient dans une grille de " + Taille(d.Colonnes, d.Lignes) + ".");

    const int aCouvrir = cellules - k;
    std::size_t lettres = 0;
    for (const std::string& mot : reserve.Mots)
        lettres += mot.size();
    if (lettres < std::size_t(aCouvrir))
        return Echec("Trop peu de lettres : les mots en ont " + std::to_string(lettres) + " en tout, il en faut au moins "
                     + std::to_string(aCouvrir) + " pour couvrir les " + std::to_string(cellules) + " cases moins les "
                     + std::to_string(k) + " de l'\xE9nigme : ajoutez des mots, r\xE9" "duisez la grille ou allongez "
                     "l'\xE9nigme.");
    if (!d.Choisir && reserve.Mots.size() > std::size_t(aCouvrir))
        return Echec("Trop de mots : chacun prend au moins une case \xE0 lui, et la grille n'en a que "
                     + std::to_string(aCouvrir) + " hors \xE9nigme pour " + std::to_string(reserve.Mots.size())
                     + " mots : retirez des mots ou agrandissez la grille.");

    const auto limite = d.Delai ? std::chrono::steady_clock::now() + *d.Delai : std::chrono::steady_clock::time_point::max();
    bool horsDelai = false;
    for (int essai = 0; essai < d.Essais && !horsDelai; ++essai) {
        const std::uint32_t graine = d.Graine + std::uint32_t(essai);
        auto placee = PlacerMots(reserve, graine, d.Budget, limite);
        horsDelai = std::chrono::steady_clock::now() >= limite;
        if (!placee)
            continue;
        std::sort(placee->Mots.begin(), placee->Mots.end(),
                  [](const std::string& a, const std::string& b) { return CleAlphabetique(a) < CleAlphabetique(b); });
        // The proof: the program's own search finds each word at one place
        // only, and the rest is the mystery word.
        const Verification v = VerifierGrille(placee->Cases, placee->Mots, enigme);
        if (v.Defauts.empty())
            return {GrilleFaite{placee->Cases, placee->Mots, enigme, graine, v.ParSens}, {}};
    }
    const std::string en = horsDelai ? std::to_string(d.Delai->count()) + (d.Delai->count() > 1 ? " secondes" : " seconde")
                                     : std::to_string(d.Essais) + " essais";
    if (d.Choisir)
        return Echec("Aucune grille trouv\xE9" "e en " + en + " : les mots ne "
                     "couvrent pas exactement les " + std::to_string(aCouvrir) + " cases hors \xE9nigme. Ajoutez des "
                     "mots ou changez la taille de la grille.");
    return Echec("Aucune grille trouv\xE9" "e en " + en + " : les "
                 + std::to_string(reserve.Mots.size()) + " mots (" + std::to_string(lettres)
                 + " lettres) devraient se croiser sur " + std::to_string(lettres - std::size_t(aCouvrir))
                 + " lettres pour couvrir exactement les " + std::to_string(aCouvrir)
                 + " cases hors \xE9nigme. Changez des mots ou la taille de la grille, ou laissez le programme "
                   "choisir parmi les mots (--choisir).");
}

} // namespace lexivane
