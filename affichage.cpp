// Entry point of the program's shared library of windows and pictures (see
// commande/Affichage.h): the one symbol it exports gives its table.
#include "app/Programme.h"
#include "commande/Affichage.h"
#include "commande/ExportSolution.h"
#include "commande/LigneCommandeImport.h"
#include "engine/Identite.h"

extern "C" __attribute__((visibility("default"))) const lexivane::FonctionsAffichage* lexivane96_affichage()
{
    static const lexivane::FonctionsAffichage table{
        lexivane::NumeroVersion,     &lexivane::Programme,        &lexivane::ExporterImage,
        &lexivane::ExporterPdf,      &lexivane::ImprimerSolution, &lexivane::LigneCommandeImport,
    };
    return &table;
}
