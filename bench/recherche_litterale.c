/* The plain scan as anyone would first write it, as a small C program: the
 * yardstick of the command line's speed, start-up included. Every word is
 * tried at every start cell of every direction, as read and backwards, and
 * each comparison stops at the first letter that differs. It prints what
 * "lexivane96 --resoudre" prints after its "Grille" and "Enigme" lines.
 *
 *   recherche_litterale LETTRES MOTS [--sans-doublons]
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The arrays have one row and one column more than this, so that cells count from 1 as in the
   printed coordinates. */
#define TAILLE_MAX 50

/* A view into the file's bytes with no terminating zero: the text must outlive it, and printing
   needs the length. */
struct ligne {
    const char *debut;
    size_t longueur;
};

static unsigned char lettres[TAILLE_MAX + 1][TAILLE_MAX + 1];
/* 0 for a cell no word covers, else the mark of the last placement over it: 1 to 3 as read (row,
   column, diagonal), 4 to 6 backwards. */
static unsigned char marques[TAILLE_MAX + 1][TAILLE_MAX + 1];

static char *lire_fichier(const char *nom, size_t *taille)
{
    FILE *f = fopen(nom, "rb");
    char *octets = NULL;
    size_t lus = 0, capacite = 0;
    if (!f)
        return NULL;
    for (;;) {
        /* The first pass allocates before reading, so an empty file gives a non-null buffer of
           size 0, and null is left to mean that the file did not open. */
        if (lus == capacite) {
            capacite = capacite ? 2 * capacite : 65536;
            octets = realloc(octets, capacite);
            if (!octets)
                exit(1);
        }
        size_t n = fread(octets + lus, 1, capacite - lus, f);
        if (n == 0)
            break;
        lus += n;
    }
    fclose(f);
    *taille = lus;
    return octets;
}

/* CR, LF and CR LF end a line; a final line break adds no line. */
static struct ligne *decouper(const char *texte, size_t taille, size_t *nombre)
{
    struct ligne *lignes = NULL;
    size_t n = 0, capacite = 0, debut = 0;
    while (debut < taille) {
        size_t fin = debut;
        while (fin < taille && texte[fin] != '\r' && texte[fin] != '\n')
            ++fin;
        if (n == capacite) {
            capacite = capacite ? 2 * capacite : 1024;
            lignes = realloc(lignes, capacite * sizeof *lignes);
            if (!lignes)
                exit(1);
        }
        lignes[n].debut = texte + debut;
        lignes[n].longueur = fin - debut;
        ++n;
        /* CR LF counts as one break. With A CR LF B LF, the first line stops at 1, fin moves to 2
           and the next line starts at 3; after B, debut reaches the size, 5, and no empty line is
           added. */
        if (fin < taille && texte[fin] == '\r' && fin + 1 < taille && texte[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
    *nombre = n;
    return lignes;
}

struct recherche {
    const struct ligne *mot;
    /* Nonzero ends the word's search at its first matching start cell; 0 goes on to every
       occurrence. */
    int doublons;
    int trouve;
};

static void trouver(struct recherche *s, int r, int c, int dl, int dc, int marque, int type)
{
    int L = (int)s->mot->longueur, p;
    s->trouve = 1;
    for (p = 0; p < L; ++p)
        marques[r + p * dl][c + p * dc] = (unsigned char)marque;
    /* The start is the scanned cell even for a word read backwards. Four letters from row 5,
       column 2, with dl -1 and dc 1, end at row 2, column 5, and print as 2 5 5 2 after the type. */
    printf("Trouv\xC3\xA9 : %.*s %d %d %d %d %d\n", L, s->mot->debut, type, c, r, c + (L - 1) * dc, r + (L - 1) * dl);
}

/* One start cell, as read and then backwards, each comparison stopping at
 * the first letter that differs. Returns 1 when the scan of this direction
 * must stop. */
static inline int essayer(struct recherche *s, int r, int c, int dl, int dc, int endroit, int inverse, int type)
{
    const unsigned char *w = (const unsigned char *)s->mot->debut;
    int L = (int)s->mot->longueur, p;
    /* No bounds test here: the loops in main choose r and c so that all L cells lie in the grid. */
    for (p = 0; p < L && lettres[r + p * dl][c + p * dc] == w[p]; ++p)
        ;
    if (p == L)
        trouver(s, r, c, dl, dc, endroit, type);
    /* Tried even when the first reading matched: a palindrome gives two records at one cell,
       whatever doublons says, and keeps the backwards mark. */
    for (p = 0; p < L && lettres[r + p * dl][c + p * dc] == w[L - 1 - p]; ++p)
        ;
    if (p == L)
        trouver(s, r, c, dl, dc, inverse, type);
    return s->trouve && s->doublons;
}

int main(int argc, char **argv)
{
    size_t taille_grille, taille_mots, nb_lignes, nb_mots, i;
    char *texte_grille, *texte_mots;
    struct ligne *grille, *mots;
    const struct ligne **non_trouves;
    size_t nb_non_trouves = 0;
    int colonnes, lignes_grille, r, c;
    static char tampon[1 << 16];

    if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "--sans-doublons") != 0)) {
        fputs("Usage : recherche_litterale LETTRES MOTS [--sans-doublons]\n", stderr);
        return 2;
    }
    /* Must come before any output; the buffer is static because the flush at exit still uses it. */
    setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
    texte_grille = lire_fichier(argv[1], &taille_grille);
    texte_mots = lire_fichier(argv[2], &taille_mots);
    if (!texte_grille || !texte_mots) {
        fprintf(stderr, "Ne peut ouvrir le fichier %s\n", texte_grille ? argv[2] : argv[1]);
        return 1;
    }
    grille = decouper(texte_grille, taille_grille, &nb_lignes);
    mots = decouper(texte_mots, taille_mots, &nb_mots);
    /* Only the first row's length is tested, since it sets the width: later rows are cut to it or
       filled with 0. */
    if (nb_lignes > TAILLE_MAX || (nb_lignes > 0 && grille[0].longueur > TAILLE_MAX)) {
        fputs("La grille ne peut pas d\xC3\xA9passer 50 lignes de 50 lettres.\n", stderr);
        return 1;
    }
    lignes_grille = (int)nb_lignes;
    colonnes = nb_lignes > 0 ? (int)grille[0].longueur : 0;
    for (r = 1; r <= lignes_grille; ++r)
        for (c = 1; c <= colonnes; ++c)
            lettres[r][c] = (size_t)c <= grille[r - 1].longueur ? (unsigned char)grille[r - 1].debut[c - 1] : 0;

    non_trouves = malloc((nb_mots + 1) * sizeof *non_trouves);
    for (i = 0; i < nb_mots; ++i) {
        struct recherche s;
        int L = (int)mots[i].longueur, fini = 0;
        if (L == 0)
            continue;
        s.mot = &mots[i];
        s.doublons = argc == 3;
        s.trouve = 0;
        /* The order of the four scans decides which occurrence comes first, and fini, once set,
           skips the later directions too. A word longer than the grid gives a limit below 1, hence
           no start cell. */
        for (r = 1; r <= lignes_grille && !fini; ++r)
            for (c = 1; c <= colonnes - L + 1 && !fini; ++c)
                fini = essayer(&s, r, c, 0, 1, 1, 4, 1);
        for (c = 1; c <= colonnes && !fini; ++c)
            for (r = 1; r <= lignes_grille - L + 1 && !fini; ++r)
                fini = essayer(&s, r, c, 1, 0, 2, 5, 2);
        for (r = 1; r <= lignes_grille - L + 1 && !fini; ++r)
            for (c = 1; c <= colonnes - L + 1 && !fini; ++c)
                fini = essayer(&s, r, c, 1, 1, 3, 6, 3);
        /* Going up needs L - 1 rows above the start: a word of 4 letters starts at row 4 at the
           earliest, and then ends at row 1. */
        for (r = L; r <= lignes_grille && !fini; ++r)
            for (c = 1; c <= colonnes - L + 1 && !fini; ++c)
                fini = essayer(&s, r, c, -1, 1, 3, 6, 4);
        /* Held back so that the missing words print after all the found ones, in list order. */
        if (!s.trouve)
            non_trouves[nb_non_trouves++] = &mots[i];
    }

    for (i = 0; i < nb_non_trouves; ++i)
        printf("Non trouv\xC3\xA9 : %.*s\n", (int)non_trouves[i]->longueur, non_trouves[i]->debut);
    puts("Marques :");
    for (r = 1; r <= lignes_grille; ++r) {
        for (c = 1; c <= colonnes; ++c)
            putchar('0' + marques[r][c]);
        putchar('\n');
    }
    fputs("Lettres restantes : ", stdout);
    for (r = 1; r <= lignes_grille; ++r)
        for (c = 1; c <= colonnes; ++c)
            if (marques[r][c] == 0 && lettres[r][c] != 0)
                putchar(lettres[r][c]);
    puts(".");
    return 0;
}
