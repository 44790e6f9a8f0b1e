#pragma once
// Every option of every command of the command line, so that a bad usage can
// name the option it did not know before the usage text. A new option is
// added here (with whether it takes a value), to its command's parser, to
// its command's lines of the usage text (EcrireUsage), to the manual page
// resources/bureau/lexivane96.1 and to the completion
// resources/bureau/lexivane96.bash; a test checks the last three.
#include <cstdio>
#include <string_view>

namespace lexivane {

enum class ValeurOption {
    Aucune,
    Requise,
    // Taken when the next argument is no option: --imprimer [IMPRIMANTE].
    Facultative,
};

struct OptionConnue {
    std::string_view Nom;
    ValeurOption Valeur;
};

inline constexpr OptionConnue OptionsConnues[] = {
    {"--resoudre", ValeurOption::Requise},
    {"--mots", ValeurOption::Requise},
    {"--toutes-occurrences", ValeurOption::Aucune},
    {"--sans-doublons", ValeurOption::Aucune},
    {"--grandes-lettres", ValeurOption::Aucune},
    {"--vierge", ValeurOption::Aucune},
    {"--image", ValeurOption::Requise},
    {"--pdf", ValeurOption::Requise},
    {"--imprimer", ValeurOption::Facultative},
    {"--fabriquer", ValeurOption::Requise},
    {"--enigme", ValeurOption::Requise},
    {"--lignes", ValeurOption::Requise},
    {"--colonnes", ValeurOption::Requise},
    {"--niveau", ValeurOption::Requise},
    {"--choisir", ValeurOption::Aucune},
    {"--graine", ValeurOption::Requise},
    {"--nom", ValeurOption::Requise},
    {"--verifier", ValeurOption::Requise},
    {"--importer", ValeurOption::Requise},
    {"--sortie", ValeurOption::Requise},
    {"--help", ValeurOption::Aucune},
    {"-h", ValeurOption::Aucune},
    {"--version", ValeurOption::Aucune},
    {"-V", ValeurOption::Aucune},
};

// What the arguments ask before any command runs.
struct Demande {
    bool Aide = false;      // --help or -h
    bool Version = false;   // --version or -V
    const char* Inconnue = nullptr;  // the first option of no command
};

// Reads the arguments as options and their values: a value is never taken
// for an option, whatever it looks like.
Demande ExaminerArguments(int argc, char** argv);

// The whole usage text, every command's lines.
void EcrireUsage(std::FILE* flux);

} // namespace lexivane
