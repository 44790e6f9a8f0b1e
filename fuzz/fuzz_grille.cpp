// The grid reader on files of any content: on a grid whose letters and
// word-list files exist it fails only by naming a character that code page
// 1252 cannot hold, its lines hold no line break, and what it reads is written
// and read back unchanged (unless the code page 1252 bytes written happen to
// be UTF-8, which reading then takes them for).
#include "DossierFuzz.h"
#include "engine/Erreur.h"
#include "library/FichiersGrille.h"
#include "platform/core/DecodageTexte.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

namespace {

bool SansSautDeLigne(const std::string& texte)
{
    return texte.find_first_of("\r\n") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace lexivane;
    FuzzedDataProvider fournisseur(donnees, taille);
    // Companion files may have any case of extension.
    const bool minuscules = fournisseur.ConsumeBool();
    // Saving is slow (it syncs every file): only some inputs are written back.
    const bool recopier = fournisseur.ConsumeBool();
    const std::string description = fournisseur.ConsumeRandomLengthString(4096);
    const std::string lettres = fournisseur.ConsumeRandomLengthString(4096);
    const std::string mots = fournisseur.ConsumeRemainingBytesAsString();

    const std::filesystem::path dossier = fuzz::Dossier() / "lue";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directory(dossier);
    fuzz::Ecrire(dossier / (minuscules ? "g.qvk" : "g.QVK"), description);
    fuzz::Ecrire(dossier / (minuscules ? "g.qvt" : "g.QVT"), lettres);
    fuzz::Ecrire(dossier / "g.QVM", mots);

    Grille grille;
    try {
        grille = LireGrille(dossier / "g.QVM");
    } catch (const Erreur&) {
        return 0;
    }
    for (const auto* lignes : {&grille.Cases, &grille.TousMots})
        for (const std::string& ligne : *lignes)
            if (!SansSautDeLigne(ligne))
                __builtin_trap();
    if (!SansSautDeLigne(grille.NomLong) || !SansSautDeLigne(grille.Enigme) || grille.NomLong.size() > 1023)
        __builtin_trap();

    if (!recopier)
        return 0;
    for (const auto* lignes : {&grille.Cases, &grille.TousMots})
        for (const std::string& ligne : *lignes)
            if (DecoderTexte(ligne, {}).Texte != ligne)
                return 0;
    for (const std::string* valeur : {&grille.NomLong, &grille.Enigme})
        if (DecoderTexte(*valeur, {}).Texte != *valeur)
            return 0;
    const std::filesystem::path copie = fuzz::Dossier() / "copie";
    std::filesystem::remove_all(copie);
    std::filesystem::create_directory(copie);
    EcrireGrille(copie / "g", grille);
    if (!(LireGrille(copie / "g.QVT") == grille))
        __builtin_trap();
    return 0;
}
