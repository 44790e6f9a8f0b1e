// The solver without a window: reads a grid, runs the real search and prints
// its results. Only the picture, the sheet and the picture reader need Qt's
// GUI libraries, loaded then (Affichage), so that solving a grid otherwise
// costs little more than the search itself.
#include "commande/LigneCommande.h"

#include "commande/Affichage.h"
#include "commande/LigneCommandeFabrique.h"
#include "commande/OptionsConnues.h"
#include "engine/Erreur.h"
#include "engine/Identite.h"
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexivane {

const char* const UsageResoudre =
    "Usage : lexivane96 --resoudre FICHIER [--mots LISTE] [--toutes-occurrences]\n"
    "                   [--grandes-lettres] [--image SORTIE.png] [--pdf SORTIE.pdf]\n"
    "                   [--imprimer [IMPRIMANTE]] [--vierge]\n"
    "  FICHIER             l'un des trois fichiers d'une grille (.QVK, .QVT ou .QVM)\n"
    "  --mots LISTE        ne cherche que les mots du fichier LISTE, un par ligne\n"
    "  --toutes-occurrences\n"
    "                      marque chaque occurrence, pas seulement la premi\xC3\xA8re\n"
    "                      (--sans-doublons, son ancien nom, est toujours compris)\n"
    "  --grandes-lettres   image et feuille en grandes lettres\n"
    "  --image SORTIE.png  \xC3\xA9" "crit l'image de la solution\n"
    "  --pdf SORTIE.pdf    \xC3\xA9" "crit la feuille de solution imprim\xC3\xA9" "e\n"
    "  --imprimer [IMPRIMANTE]\n"
    "                      imprime la feuille de solution (imprimante par d\xC3\xA9" "faut)\n"
    "  --vierge            image, feuille et impression sans la solution : la grille \xC3\xA0 distribuer\n";

namespace {

struct Arguments {
    std::optional<std::string> fichier;
    std::optional<std::string> mots;
    std::optional<std::string> image;
    std::optional<std::string> pdf;
    std::optional<std::string> imprimer;  // empty: the default printer
    bool toutesOccurrences = false;
    bool grandesLettres = false;
    bool vierge = false;
};

// Nothing when the usage is bad: an unknown option, an option given twice or
// without its value.
std::optional<Arguments> Analyser(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        std::optional<std::string>* valeur = nullptr;
        if (option == "--resoudre")
            valeur = &arguments.fichier;
        else if (option == "--mots")
            valeur = &arguments.mots;
        else if (option == "--image")
            valeur = &arguments.image;
        else if (option == "--pdf")
            valeur = &arguments.pdf;
        else if (option == "--toutes-occurrences" || option == "--sans-doublons")
            arguments.toutesOccurrences = true;
        else if (option == "--grandes-lettres")
            arguments.grandesLettres = true;
        else if (option == "--imprimer") {
            if (arguments.imprimer)
                return std::nullopt;
            // The queue's name is optional: the next word, unless an option.
            const bool nomme = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
            arguments.imprimer = nomme ? argv[++i] : "";
        } else if (option == "--vierge")
            arguments.vierge = true;
        else
            return std::nullopt;
        if (valeur == nullptr)
            continue;
        if (valeur->has_value() || i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))
            return std::nullopt;
        *valeur = argv[++i];
    }
    if (!arguments.fichier)
        return std::nullopt;
    return arguments;
}

// Shows nothing. It keeps the remaining-letters caption, and notes where the
// records of each word begin: the placement records do not name their word.
class EnvironnementSansAffichage final : public EnvironnementMuet {
public:
    explicit EnvironnementSansAffichage(const Modele& modele) : modele_(modele)
    {
        DebutsMots.reserve(modele.MotsEnCours.size());
    }

    // (index of the word's first record in Emplacements, index of the word in MotsEnCours)
    std::vector<std::pair<std::size_t, std::size_t>> DebutsMots;

    void MotCommence(std::size_t numero) override { DebutsMots.emplace_back(modele_.Emplacements.size(), numero); }

private:
    const Modele& modele_;
};

// The results gathered in one buffer and written a block at a time, so that
// memory does not grow with the output: two writes a record cost as much
// as the search itself at 100,000 words.
class Sortie {
public:
    explicit Sortie(std::FILE* flux) : flux_(flux) { tampon_.reserve(Bloc + Bloc / 4); }

    Sortie& operator<<(std::string_view texte)
    {
        tampon_.append(texte);
        if (tampon_.size() >= Bloc)
            Vider();
        return *this;
    }
    Sortie& operator<<(char c)
    {
        tampon_.push_back(c);
        return *this;
    }
    Sortie& operator<<(int nombre)
    {
        char chiffres[16];
        tampon_.append(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, nombre).ptr);
        return *this;
    }
    // A text of the model, in code page 1252, as UTF-8.
    Sortie& Utf8(std::string_view cp1252)
    {
        AjouterEnUtf8(tampon_, cp1252);
        return *this;
    }

    // False when the results were not all written.
    bool Finir()
    {
        Vider();
        return ecrite_ && std::fflush(flux_) == 0 && std::ferror(flux_) == 0;
    }

private:
    static constexpr std::size_t Bloc = 1 << 16;

    void Vider()
    {
        if (!tampon_.empty() && std::fwrite(tampon_.data(), 1, tampon_.size(), flux_) != tampon_.size())
            ecrite_ = false;
        tampon_.clear();
    }

    std::FILE* flux_;
    std::string tampon_;
    bool ecrite_ = true;
};

bool EcrireResultat(std::FILE* flux, const Grille& grille, const Modele& m, const EnvironnementSansAffichage& env)
{
    Sortie sortie(flux);
    sortie << "Grille : ";
    sortie.Utf8(grille.NomLong) << '\n' << "Enigme : ";
    sortie.Utf8(grille.Enigme) << '\n';

    for (std::size_t n = 0; n < env.DebutsMots.size(); ++n) {
        const std::size_t debut = env.DebutsMots[n].first;
        const std::size_t fin = n + 1 < env.DebutsMots.size() ? env.DebutsMots[n + 1].first : m.Emplacements.size();
        if (debut == fin)
            continue;
        const std::string mot = Cp1252VersUtf8(m.MotsEnCours[env.DebutsMots[n].second]);
        for (std::size_t i = debut; i < fin; ++i) {
            const Emplacement& e = m.Emplacements[i];
            sortie << "Trouv\xC3\xA9 : " << std::string_view(mot);
            for (const int nombre : {e.Type, e.PremiereColonne, e.PremiereLigne, e.DerniereColonne, e.DerniereLigne})
                sortie << ' ' << nombre;
            sortie << '\n';
        }
    }
    for (const std::string& mot : m.MotsNonTrouves) {
        sortie << "Non trouv\xC3\xA9 : ";
        sortie.Utf8(mot) << '\n';
    }

    sortie << "Marques :\n";
    for (int r = 1; r <= m.NbLignes; ++r) {
        for (int c = 1; c <= m.NbColonnes; ++c)
            sortie << char('0' + m.Marques[r][c]);
        sortie << '\n';
    }
    sortie.Utf8(env.Reste) << '\n';
    return sortie.Finir();
}

// As any filter ends when its reader has gone (| head -1): by SIGPIPE,
// without a message.
[[noreturn]] void FinirSurLecteurParti()
{
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    std::_Exit(128 + SIGPIPE);
}

int Resoudre(const Arguments& arguments)
{
    Grille grille = LireGrille(*arguments.fichier);
    Modele modele;
    Metriques metriques;
    const bool exports = arguments.image || arguments.pdf || arguments.imprimer;
    const std::size_t nbTousMots = grille.TousMots.size();
    // "&Rechercher liste." with the words of the list, else "&Tout rechercher."
    // (only the exports need the list after that: a million words are not
    // copied for nothing).
    if (arguments.mots)
        modele.MotsEnCours = LireLignesFichier(*arguments.mots);
    else if (exports)
        modele.MotsEnCours = grille.TousMots;
    else
        modele.MotsEnCours = std::move(grille.TousMots);

    if (grille.Cases.empty()) {
        std::fputs("La grille est vide : rien \xC3\xA0 rechercher.\n", stderr);
        return 1;
    }
    if (nbTousMots == 0) {
        std::fputs("La liste des mots est vide : rien \xC3\xA0 rechercher.\n", stderr);
        return 1;
    }

    OptionsRecherche options;
    options.Doublons = !arguments.toutesOccurrences;
    // Without the option the metrics keep their start values, as after start-up.
    if (arguments.grandesLettres)
        metriques.AppliquerGrandesLettres(true);
    EnvironnementSansAffichage environnement(modele);
    Traitement(modele, grille.Cases, nbTousMots, options, environnement);

    // As the solution window shows it: a list chosen empty shows the whole
    // word list unstruck.
    const bool motsRechercheVide = arguments.mots && modele.MotsEnCours.empty();
    if (exports) {
        const FonctionsAffichage* affichage = Affichage();
        if (affichage == nullptr)
            return 1;
        std::string erreur;
        const TextesFeuille textes{grille.Enigme, grille.NomLong, arguments.vierge};
        if ((arguments.image
             && !affichage->ExporterImage(modele, metriques, *arguments.image, grille.TousMots, motsRechercheVide,
                                          environnement.Reste, textes, erreur))
            || (arguments.pdf
                && !affichage->ExporterPdf(modele, metriques, *arguments.pdf, grille.TousMots, motsRechercheVide,
                                           environnement.Reste, textes, erreur))
            || (arguments.imprimer
                && !affichage->ImprimerSolution(modele, metriques, *arguments.imprimer, grille.TousMots,
                                                motsRechercheVide, environnement.Reste, textes, erreur))) {
            std::fprintf(stderr, "%s\n", erreur.c_str());
            return 1;
        }
    }

    // Drawing rewrites none of what the results show. The printing and PDF
    // code ignores SIGPIPE for its own sockets; a reader that stops early
    // ends the program as in every other mode.
    std::signal(SIGPIPE, SIG_DFL);
    static char tampon[1 << 16];
    std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
    if (!EcrireResultat(stdout, grille, modele, environnement)) {
        if (errno == EPIPE)
            FinirSurLecteurParti();
        std::fputs(ResultatNonEcrit, stderr);
        return 1;
    }
    return 0;
}

} // namespace

int LigneCommande(int argc, char** argv)
{
    // Whatever the parent ignored, an early reader's end is a quiet end.
    std::signal(SIGPIPE, SIG_DFL);
    const Demande demande = ExaminerArguments(argc, argv);
    if (demande.Inconnue != nullptr) {
        std::fprintf(stderr, "Option inconnue : %s\n", demande.Inconnue);
        EcrireUsage(stderr);
        return 2;
    }
    if (demande.Aide) {
        EcrireUsage(stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (demande.Version) {
        std::printf("%s %s\n", NomProgramme, NumeroVersion);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (const std::optional<int> statut = LigneCommandeFabrique(argc, argv))
        return *statut;
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "--importer"; })) {
        const FonctionsAffichage* affichage = Affichage();
        return affichage != nullptr ? affichage->LigneCommandeImport(argc, argv).value_or(2) : 1;
    }
    const std::optional<Arguments> arguments = Analyser(argc, argv);
    if (!arguments) {
        EcrireUsage(stderr);
        return 2;
    }
    try {
        return Resoudre(*arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace lexivane
