#pragma once
// What the program does with Qt's GUI libraries (the window, the picture and
// the sheet of a solution, printing, reading a picture) lives in a shared
// library of its own, loaded only when needed: a text solve or check then
// loads Qt Core alone, and starts in a fraction of the time.
//
// The library is found through the program's run path (beside it in the
// build tree, in ../lib/lexivane96 once installed).
#include "commande/ExportSolution.h"
#include "commande/LigneCommandeImport.h"

namespace lexivane {

struct FonctionsAffichage {
    // The library and the program are of the same build.
    const char* Version;
    int (*Programme)(int argc, char** argv);
    decltype(&lexivane::ExporterImage) ExporterImage;
    decltype(&lexivane::ExporterPdf) ExporterPdf;
    decltype(&lexivane::ImprimerSolution) ImprimerSolution;
    decltype(&lexivane::LigneCommandeImport) LigneCommandeImport;
};

// The name of the library, and of the function it gives its table by.
inline constexpr const char* BibliothequeAffichage = "liblexivane96-affichage.so";
inline constexpr const char* PointEntreeAffichage = "lexivane96_affichage";

// Loads the library the first time; null, with the reason written on
// standard error, when it cannot be loaded.
const FonctionsAffichage* Affichage();

} // namespace lexivane
