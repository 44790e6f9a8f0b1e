// Entry point: with options of its own (--resoudre ..., -h, -V) the program
// works without a window, otherwise it starts the desktop program, on the
// grid named if any. Qt's own options (-platform, -style, ...) take a single
// dash and go to the window.
#include "commande/Affichage.h"
#include "commande/LigneCommande.h"

#include <csignal>
#include <cstring>

int main(int argc, char** argv)
{
    // Past a file size limit (ulimit -f) a write then fails with EFBIG, which
    // every write checks and reports, instead of killing the program and
    // leaving its drafts behind.
    std::signal(SIGXFSZ, SIG_IGN);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0 || std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-V") == 0)
            return lexivane::LigneCommande(argc, argv);
    const lexivane::FonctionsAffichage* affichage = lexivane::Affichage();
    return affichage != nullptr ? affichage->Programme(argc, argv) : 1;
}
