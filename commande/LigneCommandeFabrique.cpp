// Makes a grid and writes its three files only once the program's own search
// has proved it; checks a grid someone typed in.
#include "commande/LigneCommandeFabrique.h"

#include "engine/Erreur.h"
#include "fabrique/DemandeUsuelle.h"
#include "fabrique/Verification.h"
#include "library/CheminGrille.h"
#include "library/FichiersGrille.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DecodageTexte.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace lexivane {

// The indent of seven spaces on the first line matters: Usage() skips six of them to put "Usage :"
// there, while EcrireUsage prints the text whole. Literals are cut after some hex escapes because
// an escape takes in each hex digit that follows, so the c of "crit" would become part of \xA9.
const char* const UsageFabrique =
    "       lexivane96 --fabriquer SORTIE.QVK --mots MOTS.txt --enigme MOT [--lignes N] [--colonnes M]\n"
    "                  [--niveau 1|2|3] [--choisir] [--graine G] [--nom \"NOM LONG\"]\n"
    "  --fabriquer SORTIE  fait une grille et \xC3\xA9" "crit ses trois fichiers (nom de base de SORTIE)\n"
    "  --mots MOTS.txt     les mots \xC3\xA0 cacher, un par ligne\n"
    "  --enigme MOT        le mot que forment les lettres restantes\n"
    "  --lignes, --colonnes la taille ; sans elles, la plus petite que remplit toute la liste\n"
    "  --niveau 1|2|3      1 lignes et colonnes \xC3\xA0 l'endroit, 2 et les diagonales, 3 les huit sens\n"
    "  --choisir           choisit parmi les mots ceux qui remplissent la grille\n"
    "  --graine G          refait la m\xC3\xAAme grille pour la m\xC3\xAAme graine\n"
    "  --nom NOM           le nom de la grille dans la librairie\n"
    "       lexivane96 --verifier GRILLE.QVK\n"
    "  --verifier GRILLE   v\xC3\xA9rifie que chaque mot est cach\xC3\xA9 une fois et que les lettres\n"
    "                      restantes forment l'\xC3\xA9nigme\n";

namespace {

// An empty optional means the option was not given, and FabriquerGrille then picks the default. A
// name has its own flag, so that --nom "" differs from no --nom at all.
struct Options {
    std::string sortie;
    std::string mots;
    std::string enigme;
    std::string nom;
    std::optional<int> lignes;
    std::optional<int> colonnes;
    std::optional<int> niveau;
    std::optional<long long> graine;
    bool choisir = false;
    bool nomDonne = false;
};

// The whole text must be the number: "12" passes, but "12x" stops before the end and fails, as do
// an empty text, a leading space or plus sign, and a value too large for T. A minus sign is
// accepted, so callers check the range themselves.
template <class T>
bool Nombre(std::string_view texte, T& valeur)
{
    const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return ec == std::errc() && fin == texte.data() + texte.size();
}

// Nothing when the usage is bad: an unknown option, one given twice, a value
// missing or not a number, a required option absent.
std::optional<Options> AnalyserFabrique(int argc, char** argv)
{
    Options o;
    // These flags record that an option was seen, apart from its value, so that an empty value
    // still counts as given and a second one is refused.
    bool sortie = false, mots = false, enigme = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--choisir") {
            if (o.choisir)
                return std::nullopt;
            o.choisir = true;
            continue;
        }
        // Past --choisir each option takes a value, so one standing last on the line is a bad
        // usage.
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view valeur = argv[++i];
        const auto texte = [&](bool& donne, std::string& cible) {
            if (donne)
                return false;
            donne = true;
            cible = valeur;
            return true;
        };
        // Serves the int and long long options alike by taking the number's type from the
        // optional. The target is set only after a full parse, and one already set refuses a
        // second value.
        const auto nombre = [&](auto& cible) {
            typename std::remove_reference_t<decltype(cible)>::value_type n{};
            if (cible || !Nombre(valeur, n))
                return false;
            cible = n;
            return true;
        };
        // Stays false for an option that none of the branches knows, which ends the parse. The
        // seed is read as long long and kept within 0 to 0xFFFFFFFF, so that 4294967296 is refused
        // here and the later cast to 32 bits loses nothing.
        bool bon = false;
        if (option == "--fabriquer")
            bon = texte(sortie, o.sortie);
        else if (option == "--mots")
            bon = texte(mots, o.mots);
        else if (option == "--enigme")
            bon = texte(enigme, o.enigme);
        else if (option == "--nom")
            bon = texte(o.nomDonne, o.nom);
        else if (option == "--lignes")
            bon = nombre(o.lignes);
        else if (option == "--colonnes")
            bon = nombre(o.colonnes);
        else if (option == "--niveau")
            bon = nombre(o.niveau);
        else if (option == "--graine")
            bon = nombre(o.graine) && *o.graine >= 0 && *o.graine <= 0xFFFFFFFFll;
        if (!bon)
            return std::nullopt;
    }
    // Sizes, level, seed and name may be missing. The level's range is not checked here: the
    // number goes as it is into the demand.
    if (!sortie || !mots || !enigme)
        return std::nullopt;
    return o;
}

// The result of the write is dropped, which suits messages on standard error; reports on standard
// output go through Rapporter.
void Ecrire(const std::string& texte, std::FILE* flux)
{
    std::fputs(texte.c_str(), flux);
}

// The report on standard output, checked: one that could not be written whole
// (a full disk, /dev/full) fails the command, as with --resoudre.
int Rapporter(const std::string& compte, int statut)
{
    // Output to a file is buffered, so fputs can succeed although the disk is full; the flush
    // makes the failure show. The status passed in is then replaced by 1.
    if (std::fputs(compte.c_str(), stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        Ecrire(ResultatNonEcrit, stderr);
        return 1;
    }
    return statut;
}

// An option's text in code page 1252, refused as a grid's file is when it
// holds a character that code page 1252 cannot.
std::string TexteOption(const std::string& valeur, const std::string& option)
{
    TexteDecode decode = DecoderOption(valeur, option);
    if (!decode.Erreur.empty())
        throw Erreur(decode.Erreur);
    // A member of a local is not moved by a plain return, so std::move spares a copy.
    return std::move(decode.Texte);
}

// Settles the name, the mystery word and the word list first, then calls Fabriquer, and writes
// files only when a grid came back. Exceptions are left to LigneCommandeFabrique, which prints
// them and returns 1.
int FabriquerGrille(const Options& o)
{
    DemandeFabrique demande =
        DemandeUsuelle(o.graine ? std::optional<std::uint32_t>(std::uint32_t(*o.graine)) : std::nullopt);
    // A side not given is the maker's to choose; one given as 0 or less is refused.
    demande.Colonnes = o.colonnes ? (*o.colonnes > 0 ? *o.colonnes : -1) : 0;
    // Zero already means "choose" in the demand, so a typed 0 must become something else: --lignes
    // 0 gives -1, --lignes 12 gives 12, and no --lignes gives 0.
    demande.Lignes = o.lignes ? (*o.lignes > 0 ? *o.lignes : -1) : 0;
    demande.Enigme = TexteOption(o.enigme, "--enigme");
    // The long name is one line of the description file: what follows a line
    // break would be lost, or read as keys of its own.
    if (o.nom.find_first_of("\r\n") != std::string::npos)
        throw Erreur("L'option --nom ne peut pas contenir de saut de ligne : le nom d'une grille tient sur une ligne.");
    // Without --nom the grid is named after the output's base name, less its folder. Either way
    // the name is held in code page 1252, and the report has to convert it back.
    const std::string nom = o.nomDonne ? TexteOption(o.nom, "--nom")
                                       : Utf8VersCp1252(std::filesystem::path(BaseGrille(o.sortie)).filename().string());
    demande.Mots = LireLignesFichier(o.mots);
    demande.Niveau = o.niveau.value_or(3);
    demande.Choisir = o.choisir;

    // A failed making is returned, not thrown: Grille is then empty and Echec holds the reason in
    // code page 1252, hence the conversion. Returning here keeps EcrireGrille from running.
    const ResultatFabrique resultat = Fabriquer(demande);
    if (!resultat.Grille) {
        Ecrire(Cp1252VersUtf8(resultat.Echec) + "\n", stderr);
        return 1;
    }
    const GrilleFaite& faite = *resultat.Grille;
    const std::string base = BaseGrille(o.sortie);
    // The words written are those of the finished grid, not the list that was read, since
    // --choisir keeps only some of them.
    EcrireGrille(base, Grille{faite.Cases, faite.Mots, nom, faite.Enigme});

    // The sides are taken from the grid itself because the demand may still hold 0 for them.
    // front() relies on a finished grid having at least one row.
    const int colonnes = int(faite.Cases.front().size());
    const int lignes = int(faite.Cases.size());
    std::string compte;
    if (faite.TailleChoisie)
        compte += "Taille choisie : " + std::to_string(colonnes) + " colonnes et " + std::to_string(lignes)
                  + " lignes, la plus petite que remplit toute la liste.\n";
    // The seed comes from the result, so it is shown even when --graine was not given, and typing
    // it back asks for the same grid again.
    compte += "Grille \xC2\xAB " + Cp1252VersUtf8(nom) + " \xC2\xBB : " + std::to_string(colonnes)
                         + " colonnes, " + std::to_string(lignes) + " lignes, "
                         + std::to_string(faite.Mots.size()) + " mots, niveau " + std::to_string(demande.Niveau)
                         + ", graine " + std::to_string(faite.Graine) + ".\n";
    for (const std::string& ligne : faite.Cases)
        compte += "  " + Cp1252VersUtf8(ligne) + "\n";
    compte += "\xC3\x89" "crite dans " + base + ExtensionDescription + ", " + ExtensionLettres + " et " + ExtensionMots
              + ".\n";
    return Rapporter(compte, 0);
}

// Prints each defect on its own line, then a verdict with their number. The exit status follows
// the same list: 0 when it is empty, 1 otherwise.
int VerifierFichier(const std::string& fichier)
{
    const Grille grille = LireGrille(fichier);
    const Verification v = VerifierGrille(grille.Cases, grille.TousMots, grille.Enigme);
    std::string compte;
    for (const std::string& defaut : v.Defauts)
        compte += Cp1252VersUtf8(defaut) + "\n";
    if (v.Defauts.empty())
        compte += "Grille correcte : chaque mot est cach\xC3\xA9 une fois et les lettres restantes forment l'\xC3\xA9nigme \xC2\xAB "
                  + Cp1252VersUtf8(grille.Enigme) + " \xC2\xBB.\n";
    else
        compte += "Grille incorrecte : " + std::to_string(v.Defauts.size()) + (v.Defauts.size() == 1 ? " d\xC3\xA9" "faut.\n" : " d\xC3\xA9" "fauts.\n");
    return Rapporter(compte, v.Defauts.empty() ? 0 : 1);
}

// Skips six of the seven leading spaces, so the line begins "Usage : lexivane96". The 2 it returns
// is the command's exit status, which callers pass straight on.
int Usage()
{
    // The first line's indent leaves room for "Usage :".
    Ecrire(std::string("Usage :") + (UsageFabrique + 6), stderr);
    return 2;
}

} // namespace

std::optional<int> LigneCommandeFabrique(int argc, char** argv)
{
    bool fabriquer = false;
    bool verifier = false;
    // The arguments are all searched, since --fabriquer may follow its other options.
    for (int i = 1; i < argc; ++i) {
        fabriquer = fabriquer || std::string_view(argv[i]) == "--fabriquer";
        verifier = verifier || std::string_view(argv[i]) == "--verifier";
    }
    if (!fabriquer && !verifier)
        return std::nullopt;
    try {
        if (verifier) {
            // --verifier goes first when both commands are named, and accepts nothing beside its
            // file: "--fabriquer A --verifier B" makes argc 5 and gets the usage text.
            if (argc != 3 || std::string_view(argv[1]) != "--verifier")
                return Usage();
            return VerifierFichier(argv[2]);
        }
        const std::optional<Options> options = AnalyserFabrique(argc, argv);
        if (!options)
            return Usage();
        return FabriquerGrille(*options);
    } catch (const std::exception& e) {
        Ecrire(std::string(e.what()) + "\n", stderr);
        return 1;
    }
}

} // namespace lexivane
