// Entry point: with --resoudre the program solves a grid without a window,
// otherwise it starts the desktop program.
#include "app/LigneCommande.h"
#include "app/Programme.h"

#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--resoudre") == 0)
            return lexivane::LigneCommande(argc, argv);
    return lexivane::Programme(argc, argv);
}
