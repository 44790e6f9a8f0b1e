// The profile functions on files of any content: reading never fails, and a
// key written reads back exactly as written (its first line, up to 1023
// characters), whatever else the file holds.
#include "DossierFuzz.h"
#include "platform/core/Profil.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace lexivane;
    FuzzedDataProvider fournisseur(donnees, taille);
    const std::string section = fournisseur.PickValueInArray({"Grille", "GRILLE", "Options", "Identification"});
    const std::string cle = fournisseur.PickValueInArray({"NomLong", "nomlong", "Enigme", "Taille", "Fichier"});
    const std::string valeur = fournisseur.ConsumeRandomLengthString(2000);
    const std::string contenu = fournisseur.ConsumeRemainingBytesAsString();

    const std::filesystem::path fichier = fuzz::Dossier() / "profil.ini";
    fuzz::Ecrire(fichier, contenu);
    LireChaineProfil(fichier, section, cle, "defaut");
    LireEntierProfil(fichier, "Grille", "Taille", 0);
    int entier = 0;
    LireEntier(contenu.substr(0, 40), entier);

    if (!EcrireChaineProfil(fichier, section, cle, valeur))
        __builtin_trap();
    // Blanks and quotes at its ends included: what reading would change is
    // written between quotes.
    const std::string attendue = valeur.substr(0, valeur.find_first_of("\r\n")).substr(0, LongueurMaxValeurProfil);
    if (LireChaineProfil(fichier, section, cle, "defaut") != attendue)
        __builtin_trap();
    return 0;
}
