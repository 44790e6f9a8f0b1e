#pragma once

namespace lexivane {

// lexivane96 --resoudre FICHIER [--mots LISTE] [--sans-doublons]
//            [--grandes-lettres] [--image SORTIE.png] [--pdf SORTIE.pdf]
//            [--imprimer [IMPRIMANTE]] [--vierge]
//        lexivane96 --fabriquer ... and --verifier ...: see LigneCommandeFabrique.h
// Returns the exit status: 0 done, 1 error, 2 bad usage.
int LigneCommande(int argc, char** argv);

} // namespace lexivane
