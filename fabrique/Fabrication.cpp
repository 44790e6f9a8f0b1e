/*
 * Turns a request for a hidden-word grid into a finished grid or a French message saying what to
 * change. Fabriquer cleans the mystery word and the list and refuses what cannot work. It then
 * either tries sizes from the smallest up, or searches the size asked and, if that search fails,
 * tries other sizes, a lower level and a shorter mystery word for advice. Each attempt goes
 * through one Contexte, which holds the deadline and a cancellation that stays set, so it is
 * consulted whenever a search returns nothing. Texts are code page 1252 bytes.
 */
#include "fabrique/Fabrication.h"

#include "engine/Modele.h"
#include "fabrique/Majuscules.h"
#include "fabrique/Placement.h"
#include "fabrique/Recouvrement.h"
#include "fabrique/Verification.h"

#include <algorithm>
#include <climits>
#include <set>

namespace lexivane {

namespace {

// A single letter reads the same both ways in every direction, so it could not be found just once:
// with Doublons off, Traitement records it eight times on one cell.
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
    // The byte 1 sorts below any letter, so a word comes before its own extensions. The word
    // itself then parts equal bases: ETE precedes ÉTÉ, whose key starts with the same ETE and 1
    // but goes on with a higher byte.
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
    return {std::nullopt, message, false};
}

// Steps given to each size the maker tries on its own: to choose a size, or
// to name sizes that work when the one asked does not.
constexpr long EtapesParTaille = 5000;

// The word as the grid can hold it: its letters only.
std::string LettresSeules(const std::string& mot)
{
    std::string lettres;
    for (const char c : mot)
        if (EstMajuscule(static_cast<unsigned char>(c)))
            lettres += c;
    return lettres;
}

struct Dimensions {
    int colonnes;
    int lignes;
};

// The time, the cancel hook and what has been tried, shared by every search
// of one request.
class Contexte {
public:
    explicit Contexte(const DemandeFabrique& d)
        : suivi_(d.Suivi), limite_(d.Delai ? std::chrono::steady_clock::now() + *d.Delai
                                           : std::chrono::steady_clock::time_point::max())
    {
    }

    bool Fini() const { return annule_ || std::chrono::steady_clock::now() >= limite_; }
    bool Annule() const { return annule_; }
    std::chrono::steady_clock::time_point Limite() const { return limite_; }

    // One search at one size, until `etapes` or `jusqua`; the grid only once
    // the program's own search has proved it.
    std::optional<GrilleFaite> Tenter(const Reserve& r, std::uint32_t graine, long etapes,
                                      std::chrono::steady_clock::time_point jusqua, const std::string& enigme,
                                      IssueRecherche& issue)
    {
        ++tailles_;
        const Avancement avancement{r.Colonnes, r.Lignes, tailles_};
        if (suivi_ && !suivi_(avancement))
            annule_ = true;
        // The stop test handed to Recouvrir. Once the hook has returned false, annule_ stays true
        // and the hook is not called again; time runs out at the earlier of this attempt's limit
        // and the whole request's.
        const std::function<bool()> arreter = [&] {
            if (suivi_ && !annule_ && !suivi_(avancement))
                annule_ = true;
            return annule_ || std::chrono::steady_clock::now() >= std::min(jusqua, limite_);
        };
        // Set before any return, so that a cancelled attempt does not leave the Impossible of an
        // earlier one in the caller's variable.
        issue = IssueRecherche::Arretee;
        if (annule_)
            return std::nullopt;
        Recouvrement trouve = Recouvrir(r, graine, etapes, arreter);
        issue = trouve.Issue;
        if (!trouve.Grille)
            return std::nullopt;
        GrilleFabriquee& placee = *trouve.Grille;
        std::sort(placee.Mots.begin(), placee.Mots.end(),
                  [](const std::string& a, const std::string& b) { return CleAlphabetique(a) < CleAlphabetique(b); });
        // The proof: the program's own search finds each word at one place
        // only, and the rest is the mystery word.
        const Verification v = VerifierGrille(placee.Cases, placee.Mots, enigme);
        // A grid with any defect is dropped and the attempt counts as stopped, since this proves
        // nothing about whether the size is possible.
        if (!v.Defauts.empty()) {
            issue = IssueRecherche::Arretee;
            return std::nullopt;
        }
        return GrilleFaite{placee.Cases, placee.Mots, enigme, graine, v.ParSens, false};
    }

private:
    // A reference into the request, which must therefore outlive the Contexte.
    const std::function<bool(const Avancement&)>& suivi_;
    const std::chrono::steady_clock::time_point limite_;
    bool annule_ = false;
    int tailles_ = 0;
};

// What arithmetic alone says of a size: empty when the words could fill it.
std::string Arithmetique(const Reserve& r, std::size_t lettres)
{
    const int cellules = r.Colonnes * r.Lignes;
    const int k = int(r.Enigme.size());
    const int aCouvrir = cellules - k;
    const std::string taille = Taille(r.Colonnes, r.Lignes);
    // Room must remain for one word of two letters. Past this test aCouvrir is at least 2, so the
    // casts to std::size_t below cannot wrap.
    if (k + int(LongueurMinimale) > cellules)
        return "L'\xE9nigme a " + std::to_string(k) + " lettres et la grille de " + taille + " n'a que "
             + std::to_string(cellules) + " cases, mots compris : agrandissez la grille ou raccourcissez l'\xE9nigme.";
    // Crossing words share letters, so the total may exceed the cells to cover but not fall short:
    // 13 letters cannot cover 14 cells.
    if (lettres < std::size_t(aCouvrir))
        return "Trop peu de lettres : les mots en ont " + std::to_string(lettres) + " en tout, il en faut au moins "
             + std::to_string(aCouvrir) + " pour couvrir les " + std::to_string(cellules) + " cases moins les "
             + std::to_string(k) + " de l'\xE9nigme : ajoutez des mots, r\xE9" "duisez la grille ou allongez l'\xE9nigme.";
    // A pool may leave words out, so only a list placed whole is held to this count.
    if (!r.Choisir && r.Mots.size() > std::size_t(aCouvrir))
        return "Trop de mots : chacun prend au moins une case \xE0 lui, et la grille n'en a que " + std::to_string(aCouvrir)
             + " hors \xE9nigme pour " + std::to_string(r.Mots.size())
             + " mots : retirez des mots ou agrandissez la grille.";
    return {};
}

// The sizes the maker tries on its own, smallest first: rectangles whose
// sides differ by at most half the shorter, wider before taller, from where
// the words would have to share no more than half their letters. A side
// given stays as given.
std::vector<Dimensions> Candidates(int colonnes, int lignes, std::size_t lettres, int k)
{
    std::vector<Dimensions> tailles;
    for (int c = 1; c <= TailleMaxGrille; ++c)
        for (int l = 1; l <= TailleMaxGrille; ++l) {
            if ((colonnes != 0 && c != colonnes) || (lignes != 0 && l != lignes))
                continue;
            // Applies only when both sides are free: 12 by 8 passes, as 2 * 4 is not above 8, and
            // 13 by 8 fails with 10.
            if (colonnes == 0 && lignes == 0 && 2 * std::abs(c - l) > std::min(c, l))
                continue;
            const int aCouvrir = c * l - k;
            // Keeps the cells to cover between half the letters and all of them: 100 letters and k
            // = 10 allow areas from 60 to 110. The test against 1 comes first, so a negative value
            // does not reach the casts.
            if (aCouvrir < 1 || std::size_t(aCouvrir) > lettres || 2 * std::size_t(aCouvrir) < lettres)
                continue;
            tailles.push_back({c, l});
        }
    // The three keys make the order complete: equal areas with equal differences leave just a size
    // and its transpose, and 12 by 8 then comes before 8 by 12.
    std::sort(tailles.begin(), tailles.end(), [](const Dimensions& a, const Dimensions& b) {
        const int sa = a.colonnes * a.lignes;
        const int sb = b.colonnes * b.lignes;
        if (sa != sb)
            return sa < sb;
        if (std::abs(a.colonnes - a.lignes) != std::abs(b.colonnes - b.lignes))
            return std::abs(a.colonnes - a.lignes) < std::abs(b.colonnes - b.lignes);
        return a.colonnes > b.colonnes;
    });
    return tailles;
}

std::string ListeTailles(const std::vector<Dimensions>& tailles)
{
    std::string texte;
    for (std::size_t i = 0; i < tailles.size(); ++i)
        texte += (i == 0 ? "" : i + 1 == tailles.size() ? " ou " : ", ") + Taille(tailles[i].colonnes, tailles[i].lignes);
    return texte;
}

} // namespace

ResultatFabrique Fabriquer(const DemandeFabrique& d)
{
    if (d.Colonnes < 0 || d.Colonnes > TailleMaxGrille || d.Lignes < 0 || d.Lignes > TailleMaxGrille)
        return Echec("Une grille a de 1 \xE0 50 colonnes et de 1 \xE0 50 lignes.");
    if (d.Niveau < 1 || d.Niveau > 3)
        return Echec("Le niveau est 1, 2 ou 3.");
    const bool automatique = d.Colonnes == 0 || d.Lignes == 0;
    if (automatique && d.Choisir)
        return Echec("Pour choisir parmi les mots, donnez le nombre de colonnes et de lignes de la grille.");

    // enigme goes to the check and into the result; lettresEnigme is what the search receives and
    // what the cell counts use.
    const std::string enigme = EnMajuscules(Rogner(d.Enigme));
    const std::string lettresEnigme = LettresEnigme(enigme);
    const int k = int(lettresEnigme.size());
    if (k == 0)
        return Echec("L'\xE9nigme est vide : donnez-lui au moins une lettre.");
    if (LettresSeules(lettresEnigme) != lettresEnigme)
        return Echec("L'\xE9nigme n'a que des lettres et des espaces : \xE9" "crivez " + LettresSeules(lettresEnigme)
                     + " au lieu de " + enigme + ".");

    std::vector<std::string> signes, doubles, courts, longs, mots;
    std::set<std::string> vus;
    // A word lies in a row, a column or a diagonal, and a diagonal is no longer than the shorter
    // side, so the longer side is the limit: 12 letters for 12 by 8. With a free side, plusPetite
    // checks the length at each size.
    const std::size_t permis = std::size_t(automatique ? TailleMaxGrille : std::max(d.Colonnes, d.Lignes));
    for (const std::string& ligne : d.Mots) {
        const std::string mot = EnMajuscules(Rogner(ligne));
        if (mot.empty())
            continue;
        // The order matters: each word lands in one list, and vus records it before the length
        // tests, so a repeated short or long word counts as a double. Only the last branch feeds
        // mots, whose words are therefore distinct, made of letters only and within the length
        // limits.
        if (LettresSeules(mot) != mot)
            signes.push_back(mot + " : " + (LettresSeules(mot).empty() ? "retirez-le" : "\xE9" "crivez " + LettresSeules(mot)));
        else if (!vus.insert(mot).second)
            doubles.push_back(mot);
        else if (mot.size() < LongueurMinimale)
            courts.push_back(mot);
        else if (mot.size() > permis)
            longs.push_back(mot);
        else
            mots.push_back(mot);
    }
    // A grid holds letters only: a word with other signs would not read as typed.
    if (!signes.empty()) {
        std::string texte;
        for (const std::string& s : signes)
            texte += (texte.empty() ? "" : " ; ") + s;
        return Echec("Une grille n'a que des lettres, sans espace, tiret, apostrophe ni chiffre : " + texte + ".");
    }
    // A pool to choose from may hold words that cannot go; a list to place whole may not.
    if (!d.Choisir) {
        if (!doubles.empty())
            return Echec("Mots en double dans la liste : " + Liste(doubles) + " : gardez-en un de chaque.");
        if (!courts.empty())
            return Echec("Mots trop courts (deux lettres au moins) : " + Liste(courts) + ".");
        if (!longs.empty())
            return Echec("Mots trop longs pour une grille de " + Taille(d.Colonnes, d.Lignes) + " : " + Liste(longs)
                         + " : agrandissez la grille ou retirez-les.");
        // A pair may be listed under both of its words; keeping the shorter first, or the lower
        // index at equal length, reports it once. ART and TARTE give "ART dans TARTE"; TRAM at 0
        // and MART at 1 give "TRAM dans MART".
        const auto incompatibles = Incompatibles(mots);
        std::vector<std::string> paires;
        for (std::size_t i = 0; i < incompatibles.size(); ++i)
            for (const int j : incompatibles[i])
                if (mots[i].size() < mots[std::size_t(j)].size()
                    || (mots[i].size() == mots[std::size_t(j)].size() && int(i) < j))
                    paires.push_back(mots[i] + " dans " + mots[std::size_t(j)]);
        if (!paires.empty())
            return Echec("Ces mots se lisent l'un dans l'autre, \xE0 l'endroit ou \xE0 l'envers, et le plus court serait "
                         "trouv\xE9 deux fois : " + Liste(paires) + " : retirez l'un de chaque paire.");
    }
    if (mots.empty())
        return Echec(automatique ? "La liste n'a aucun mot \xE0 placer."
                                 : "Aucun mot de la liste ne tient dans une grille de " + Taille(d.Colonnes, d.Lignes) + ".");
    std::size_t lettres = 0;
    std::size_t plusLong = 0;
    for (const std::string& mot : mots) {
        lettres += mot.size();
        plusLong = std::max(plusLong, mot.size());
    }

    // The deadline is counted from here, after the checks on the request.
    Contexte contexte(d);
    const auto reserve = [&](int colonnes, int lignes, int niveau, const std::string& lettresE) {
        return Reserve{colonnes, lignes, lettresE, mots, niveau, d.Choisir};
    };
    // Overwritten by every Tenter, so a result that matters must be read before the next attempt.
    IssueRecherche issue = IssueRecherche::Arretee;
    const auto annule = [&] { return ResultatFabrique{std::nullopt, "Fabrication annul\xE9" "e.", true}; };

    // The smallest size that the whole list fills, sides as given or
    // differing by at most half.
    const auto plusPetite = [&](int colonnes, int lignes, long etapes) -> std::optional<GrilleFaite> {
        // Candidates come smallest first, so the first grid made is the answer. A size that does
        // not yield within its steps is passed over, not proved impossible.
        for (const Dimensions& t : Candidates(colonnes, lignes, lettres, k)) {
            const Reserve r = reserve(t.colonnes, t.lignes, d.Niveau, lettresEnigme);
            if (std::max(t.colonnes, t.lignes) < int(plusLong) || !Arithmetique(r, lettres).empty())
                continue;
            auto grille = contexte.Tenter(r, d.Graine, etapes, contexte.Limite(), enigme, issue);
            if (grille || contexte.Fini())
                return grille;
        }
        return std::nullopt;
    };
    if (automatique) {
        auto grille = plusPetite(d.Colonnes, d.Lignes, d.Etapes.value_or(EtapesParTaille));
        if (grille) {
            grille->TailleChoisie = true;
            return {grille, {}, false};
        }
        // Cancellation is ruled out first, so Fini in the message below can only mean the
        // deadline.
        if (contexte.Annule())
            return annule();
        return Echec("Aucune taille ne se fait pour ces " + std::to_string(mots.size()) + " mots ("
                     + std::to_string(lettres) + " lettres)" + (contexte.Fini() ? " dans le temps donn\xE9" : "")
                     + " : retirez ou changez des mots, raccourcissez l'\xE9nigme ou baissez le niveau.");
    }

    const Reserve demandee = reserve(d.Colonnes, d.Lignes, d.Niveau, lettresEnigme);
    // This gives a precise reason without any search. Passing it also covers the lower-level
    // attempt further down, since the level plays no part in the arithmetic.
    const std::string arithmetique = Arithmetique(demandee, lettres);
    if (!arithmetique.empty())
        return Echec(arithmetique);

    // The size asked gets two thirds of the time; the rest goes to finding
    // what would work instead.
    const auto debut = std::chrono::steady_clock::now();
    // A delay of 60 seconds gives this search 40 and leaves about 20 for advice. With neither a
    // delay nor a step count, the search runs until it ends by itself or is cancelled.
    const auto jusqua = d.Delai ? debut + *d.Delai * 2 / 3 : std::chrono::steady_clock::time_point::max();
    auto grille = contexte.Tenter(demandee, d.Graine, d.Etapes.value_or(LONG_MAX), jusqua, enigme, issue);
    if (grille)
        return {grille, {}, false};
    if (contexte.Annule())
        return annule();
    // Read now, before the attempts for advice overwrite issue. Only Impossible lets the message
    // say that no grid can hide the words; otherwise it reports the steps or the time spent.
    const bool prouve = issue == IssueRecherche::Impossible;
    const long secondes = long(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - debut).count());
    std::string message = "Aucune grille de " + Taille(d.Colonnes, d.Lignes)
                        + (prouve ? " ne peut cacher ces mots" : d.Etapes ? " trouv\xE9" "e en " + std::to_string(*d.Etapes)
                                                                              + " \xE9tapes de recherche"
                                                                          : " trouv\xE9" "e en " + std::to_string(std::max(1L, secondes))
                                                                              + (secondes > 1 ? " secondes" : " seconde"))
                        + ".";

    // Sizes around the one asked, tried: which way to go.
    std::vector<Dimensions> plusGrandes, plusPetites;
    // For 12 by 8 the first pass tries 13x8, 12x9, 13x9, 11x8, 12x7 and 11x7. Three working sizes
    // are enough: the remaining turns then just skip.
    for (const int pas : {1, 2, 3}) {
        for (const Dimensions t : {Dimensions{d.Colonnes + pas, d.Lignes}, Dimensions{d.Colonnes, d.Lignes + pas},
                                Dimensions{d.Colonnes + pas, d.Lignes + pas}, Dimensions{d.Colonnes - pas, d.Lignes},
                                Dimensions{d.Colonnes, d.Lignes - pas}, Dimensions{d.Colonnes - pas, d.Lignes - pas}}) {
            if (t.colonnes < 1 || t.lignes < 1 || t.colonnes > TailleMaxGrille || t.lignes > TailleMaxGrille
                || plusGrandes.size() + plusPetites.size() >= 3 || contexte.Fini())
                continue;
            const Reserve r = reserve(t.colonnes, t.lignes, d.Niveau, lettresEnigme);
            // A pool may leave out a word too long for a smaller size; a whole list may not.
            if (!Arithmetique(r, lettres).empty() || (!d.Choisir && std::max(t.colonnes, t.lignes) < int(plusLong)))
                continue;
            // The sides grow or shrink together, never one each way, so the area is above or below
            // the one asked, never equal.
            if (contexte.Tenter(r, d.Graine, EtapesParTaille, contexte.Limite(), enigme, issue))
                (t.colonnes * t.lignes > d.Colonnes * d.Lignes ? plusGrandes : plusPetites).push_back(t);
        }
    }
    if (contexte.Annule())
        return annule();
    std::vector<Dimensions> conviennent = plusGrandes;
    conviennent.insert(conviennent.end(), plusPetites.begin(), plusPetites.end());
    if (!conviennent.empty())
        message += std::string(" ") + (plusPetites.empty() ? "Agrandissez" : plusGrandes.empty() ? "R\xE9" "duisez" : "Agrandissez ou r\xE9" "duisez")
                 + " la grille : " + (conviennent.size() > 1 ? "ces tailles se font : " : "cette taille se fait : ")
                 + ListeTailles(conviennent) + ".";
    else if (const auto ailleurs = d.Choisir || contexte.Fini() ? std::nullopt : plusPetite(0, 0, EtapesParTaille)) {
        // Reached only for a list placed whole, as Candidates sizes a grid by the letters of all
        // the words.
        const int colonnes = int(ailleurs->Cases.front().size());
        const int lignes = int(ailleurs->Cases.size());
        message += std::string(" Aucune taille voisine ne se fait ; la plus petite qui se fait a ")
                 + Taille(colonnes, lignes) + " : " + (colonnes * lignes > d.Colonnes * d.Lignes ? "agrandissez" : "r\xE9" "duisez")
                 + " la grille.";
    } else
        message += " Aucune taille voisine ne se fait non plus.";

    // A lower level, and a shorter mystery word, at the size asked.
    if (d.Niveau > 1 && !contexte.Fini()) {
        const bool aide = bool(contexte.Tenter(reserve(d.Colonnes, d.Lignes, d.Niveau - 1, lettresEnigme), d.Graine,
                                                EtapesParTaille, contexte.Limite(), enigme, issue));
        message += aide ? " Au niveau " + std::to_string(d.Niveau - 1) + ", cette taille se fait."
                        : " Un niveau plus bas n'y suffit pas.";
    }
    // Takes off a third, at least one letter: 10 gives 7, 2 gives 1, and 1 gives 0, which skips
    // the attempt.
    const int plusCourte = k - std::max(1, k / 3);
    if (plusCourte >= 1 && !contexte.Fini()) {
        const std::string courte = lettresEnigme.substr(0, std::size_t(plusCourte));
        const Reserve r = reserve(d.Colonnes, d.Lignes, d.Niveau, courte);
        // A shorter mystery word leaves more cells to the words, so the arithmetic is done again:
        // on 20 cells, going from 6 letters to 4 raises the need from 14 to 16, too much for a
        // list of 15.
        const bool aide = Arithmetique(r, lettres).empty()
                       && contexte.Tenter(r, d.Graine, EtapesParTaille, contexte.Limite(), courte, issue);
        message += aide ? " Avec une \xE9nigme de " + std::to_string(plusCourte) + " lettres, cette taille se fait."
                        : " Une \xE9nigme plus courte n'y suffit pas.";
    }
    // A cancellation during the advice replaces the whole message, while a passed deadline just
    // leaves out the attempts not yet made.
    if (contexte.Annule())
        return annule();
    return Echec(message);
}

} // namespace lexivane
