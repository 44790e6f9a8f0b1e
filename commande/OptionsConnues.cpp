/*
 * Examines the arguments without running a command, and prints the usage text of all the commands
 * together. ExaminerArguments looks up each argument in the OptionsConnues table through Chercher
 * and uses the entry's value kind to step over values, gathering what it finds in a Demande for
 * the caller to act on.
 */
#include "commande/OptionsConnues.h"

#include "commande/LigneCommande.h"
#include "commande/LigneCommandeFabrique.h"
#include "commande/LigneCommandeImport.h"

#include <algorithm>
#include <iterator>

namespace lexivane {

namespace {

const char* const UsageGeneral =
    "       lexivane96 [GRILLE.QVK]\n"
    "                      ouvre la fen\xC3\xAAtre (et cette grille)\n"
    "  -h, --help          affiche cette aide\n"
    "  -V, --version       affiche la version\n"
    "Code de retour : 0 fait (grille juste pour --verifier), 1 erreur, 2 mauvais usage.\n";

// Names must match exactly, so "--mots=x" is not found. The result points into the constant table
// and stays valid; null means unknown.
const OptionConnue* Chercher(std::string_view nom)
{
    const auto trouvee = std::find_if(std::begin(OptionsConnues), std::end(OptionsConnues),
                                      [nom](const OptionConnue& o) { return o.Nom == nom; });
    return trouvee == std::end(OptionsConnues) ? nullptr : &*trouvee;
}

} // namespace

Demande ExaminerArguments(int argc, char** argv)
{
    Demande demande;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const OptionConnue* option = Chercher(argument);
        if (option == nullptr) {
            if (argument.starts_with("-") && argument != "-" && demande.Inconnue == nullptr)
                demande.Inconnue = argv[i];
            continue;
        }
        demande.Aide = demande.Aide || argument == "--help" || argument == "-h";
        demande.Version = demande.Version || argument == "--version" || argument == "-V";
        // The parsers take the next argument as the value unless it starts
        // with "--"; a value is never read as an option here either.
        const bool suivanteEstValeur = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
        // Required and optional values are skipped alike: in "--mots -h" the -h is a value and
        // asks for no help, while in "--mots --help" it does.
        if (option->Valeur != ValeurOption::Aucune && suivanteEstValeur)
            ++i;
    }
    return demande;
}

void EcrireUsage(std::FILE* flux)
{
    std::fputs(UsageResoudre, flux);
    std::fputs(UsageFabrique, flux);
    std::fputs(UsageImport, flux);
    std::fputs(UsageGeneral, flux);
}

} // namespace lexivane
