// The solver without a window: reads a grid, runs the real search and prints
// its results. Only the picture and the sheet need a Qt application, so that
// solving a grid otherwise costs little more than the search itself.
#include "commande/LigneCommande.h"

#include "commande/ExportSolution.h"
#include "commande/LigneCommandeFabrique.h"
#include "commande/LigneCommandeImport.h"
#include "commande/OptionsConnues.h"
#include "engine/Erreur.h"
#include "engine/Identite.h"
#include "engine/Modele.h"
#include "engine/Traitement.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"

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
    explicit EnvironnementSansAffichage(const Modele& modele) : modele_(modele) {}

    // (index of the word's first record in Emplacements, index of the word in MotsEnCours)
    std::vector<std::pair<std::size_t, std::size_t>> DebutsMots;

    void MotCommence(std::size_t numero) override { DebutsMots.emplace_back(modele_.Emplacements.size(), numero); }

private:
    const Modele& modele_;
};

// Writes the results through the stream's buffer as they are made, so that
// memory does not grow with the output. False when they were not all written.
bool EcrireResultat(std::FILE* flux, const Grille& grille, const Modele& m, const EnvironnementSansAffichage& env)
{
    const auto ecrire = [flux](std::string_view texte) { std::fwrite(texte.data(), 1, texte.size(), flux); };
    ecrire("Grille : " + Cp1252VersUtf8(grille.NomLong) + "\n");
    ecrire("Enigme : " + Cp1252VersUtf8(grille.Enigme) + "\n");

    for (std::size_t n = 0; n < env.DebutsMots.size(); ++n) {
        const std::size_t debut = env.DebutsMots[n].first;
        const std::size_t fin = n + 1 < env.DebutsMots.size() ? env.DebutsMots[n + 1].first : m.Emplacements.size();
        if (debut == fin)
            continue;
        const std::string prefixe =
            "Trouv\xC3\xA9 : " + Cp1252VersUtf8(m.MotsEnCours[env.DebutsMots[n].second]);
        for (std::size_t i = debut; i < fin; ++i) {
            const Emplacement& e = m.Emplacements[i];
            ecrire(prefixe);
            char nombres[64];
            char* p = nombres;
            for (const int nombre : {e.Type, e.PremiereColonne, e.PremiereLigne, e.DerniereColonne, e.DerniereLigne}) {
                *p++ = ' ';
                p = std::to_chars(p, nombres + sizeof nombres, nombre).ptr;
            }
            *p++ = '\n';
            ecrire(std::string_view(nombres, std::size_t(p - nombres)));
        }
    }
    for (const std::string& mot : m.MotsNonTrouves)
        ecrire("Non trouv\xC3\xA9 : " + Cp1252VersUtf8(mot) + "\n");

    ecrire("Marques :\n");
    for (int r = 1; r <= m.NbLignes; ++r) {
        std::string ligne;
        for (int c = 1; c <= m.NbColonnes; ++c)
            ligne.push_back(char('0' + m.Marques[r][c]));
        ligne.push_back('\n');
        ecrire(ligne);
    }
    ecrire(Cp1252VersUtf8(env.Reste) + "\n");
    return std::fflush(flux) == 0 && std::ferror(flux) == 0;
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
    const Grille grille = LireGrille(*arguments.fichier);
    Modele modele;
    Metriques metriques;
    // "&Rechercher liste." with the words of the list, else "&Tout rechercher.".
    modele.MotsEnCours = arguments.mots ? LireLignesFichier(*arguments.mots) : grille.TousMots;

    if (grille.Cases.empty()) {
        std::fputs("La grille est vide : rien \xC3\xA0 rechercher.\n", stderr);
        return 1;
    }
    if (grille.TousMots.empty()) {
        std::fputs("La liste des mots est vide : rien \xC3\xA0 rechercher.\n", stderr);
        return 1;
    }

    OptionsRecherche options;
    options.Doublons = !arguments.toutesOccurrences;
    // Without the option the metrics keep their start values, as after start-up.
    if (arguments.grandesLettres)
        metriques.AppliquerGrandesLettres(true);
    EnvironnementSansAffichage environnement(modele);
    Traitement(modele, grille.Cases, grille.TousMots.size(), options, environnement);

    // As the solution window shows it: a list chosen empty shows the whole
    // word list unstruck.
    const bool motsRechercheVide = arguments.mots && modele.MotsEnCours.empty();
    std::string erreur;
    const TextesFeuille textes{grille.Enigme, grille.NomLong, arguments.vierge};
    if ((arguments.image
         && !ExporterImage(modele, metriques, *arguments.image, grille.TousMots, motsRechercheVide,
                           environnement.Reste, textes, erreur))
        || (arguments.pdf
            && !ExporterPdf(modele, metriques, *arguments.pdf, grille.TousMots, motsRechercheVide,
                            environnement.Reste, textes, erreur))
        || (arguments.imprimer
            && !ImprimerSolution(modele, metriques, *arguments.imprimer, grille.TousMots, motsRechercheVide,
                                 environnement.Reste, textes, erreur))) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return 1;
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
    if (const std::optional<int> statut = LigneCommandeImport(argc, argv))
        return *statut;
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
