#pragma once

namespace lexivane {

// lexivane96 --resoudre FICHIER [--mots LISTE] [--toutes-occurrences]
//            [--grandes-lettres] [--image SORTIE.png] [--pdf SORTIE.pdf]
//            [--imprimer [IMPRIMANTE]] [--vierge]
//        lexivane96 --fabriquer ... and --verifier ...: see LigneCommandeFabrique.h
//        lexivane96 --help | -h | --version | -V
// Returns the exit status: 0 done, 1 error, 2 bad usage (an unknown option
// is named first).
int LigneCommande(int argc, char** argv);

// The solver's lines of the usage text (UTF-8).
extern const char* const UsageResoudre;

} // namespace lexivane
