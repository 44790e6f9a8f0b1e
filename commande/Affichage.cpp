/*
 * Turns the shared library's entry point into a table of functions, held in a function-local
 * static. Loading is thus tried once per process, and a failure is kept too: later calls return
 * null without a second message.
 */
#include "commande/Affichage.h"

#include "engine/Identite.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace lexivane {

const FonctionsAffichage* Affichage()
{
    static const FonctionsAffichage* const fonctions = []() -> const FonctionsAffichage* {
        void* bibliotheque = dlopen(BibliothequeAffichage, RTLD_NOW | RTLD_LOCAL);
        if (bibliotheque == nullptr) {
            std::fprintf(stderr, "Ne peut charger la partie graphique du programme : %s\n", dlerror());
            return nullptr;
        }
        using PointEntree = const FonctionsAffichage* (*)();
        const auto entree = reinterpret_cast<PointEntree>(dlsym(bibliotheque, PointEntreeAffichage));
        const FonctionsAffichage* table = entree != nullptr ? entree() : nullptr;
        // Compared before a caller can reach the function pointers, whose layout and signatures
        // are only sure to match within one build.
        if (table == nullptr || std::strcmp(table->Version, NumeroVersion) != 0) {
            std::fprintf(stderr, "La partie graphique du programme (%s) n'est pas celle de cette version.\n",
                         BibliothequeAffichage);
            return nullptr;
        }
        return table;
    }();
    return fonctions;
}

} // namespace lexivane
