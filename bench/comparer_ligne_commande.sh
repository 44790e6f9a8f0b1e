#!/usr/bin/env bash
# Times "lexivane96 --resoudre" on a 50 by 50 grid with 5000 words against the
# literal plain scan built as a small C program, start-up included, with
# "Ignorer doublons." checked and unchecked. The command line must take less
# than half the time of the C program; the script fails otherwise, or when the
# two disagree on the results.
#
#   bench/comparer_ligne_commande.sh [BUILD_DIR]    (default: build; ESSAIS=20 runs each)
set -euo pipefail

racine=$(cd "$(dirname "$0")/.." && pwd)
construction=$(cd "${1:-$racine/build}" && pwd)
programme=$construction/lexivane96
essais=${ESSAIS:-20}
[ -x "$programme" ] || { echo "Programme introuvable : $programme (lancer make d'abord)" >&2; exit 1; }

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
gcc -O2 -o "$travail/recherche_litterale" "$racine/bench/recherche_litterale.c"

# Random capitals; half the words read out of the grid in one of the eight
# directions, half random letters that it mostly does not hold.
awk -v lettres="$travail/grille.QVT" -v mots="$travail/grille.QVM" 'BEGIN {
    srand(1996); n = 50
    for (r = 1; r <= n; r++) {
        ligne = ""
        for (c = 1; c <= n; c++) ligne = ligne sprintf("%c", 65 + int(rand() * 26))
        grille[r] = ligne
        printf "%s\r\n", ligne > lettres
    }
    split("0 1 1 -1 0 -1 -1 1", dl, " "); split("1 0 1 1 -1 0 -1 -1", dc, " ")
    for (i = 1; i <= 5000; i++) {
        l = 4 + int(rand() * 7); mot = ""
        if (i % 2) {
            d = 1 + int(rand() * 8)
            r = dl[d] >= 0 ? 1 + int(rand() * (n - dl[d] * (l - 1))) : l + int(rand() * (n - l + 1))
            c = dc[d] >= 0 ? 1 + int(rand() * (n - dc[d] * (l - 1))) : l + int(rand() * (n - l + 1))
            for (p = 0; p < l; p++) mot = mot substr(grille[r + p * dl[d]], c + p * dc[d], 1)
        } else {
            for (p = 0; p < l; p++) mot = mot sprintf("%c", 65 + int(rand() * 26))
        }
        printf "%s\r\n", mot > mots
    }
}'

# Mean wall-clock time of one run, in milliseconds.
moyenne() {
    if command -v hyperfine >/dev/null; then
        hyperfine --shell=none --warmup 3 --runs "$essais" --export-csv "$travail/mesure.csv" "$*" >/dev/null
        awk -F, 'NR == 2 { printf "%.2f", $2 * 1000 }' "$travail/mesure.csv"
    else
        "$@" >/dev/null
        local debut fin
        debut=$(date +%s%N)
        for ((i = 0; i < essais; i++)); do "$@" >/dev/null; done
        fin=$(date +%s%N)
        awk -v ns=$((fin - debut)) -v n="$essais" 'BEGIN { printf "%.2f", ns / n / 1e6 }'
    fi
}

trop_lent=0
for option in "" --sans-doublons; do
    "$programme" --resoudre "$travail/grille.QVT" $option | tail -n +3 >"$travail/lexivane.txt"
    "$travail/recherche_litterale" "$travail/grille.QVT" "$travail/grille.QVM" $option >"$travail/litterale.txt"
    if ! cmp -s "$travail/lexivane.txt" "$travail/litterale.txt"; then
        echo "Résultats différents ${option:-avec doublons ignorés}" >&2
        exit 1
    fi
    t_lexivane=$(moyenne "$programme" --resoudre "$travail/grille.QVT" $option)
    t_c=$(moyenne "$travail/recherche_litterale" "$travail/grille.QVT" "$travail/grille.QVM" $option)
    rapport=$(awk -v a="$t_lexivane" -v b="$t_c" 'BEGIN { printf "%.3f", a / b }')
    echo "50x50, 5000 mots ${option:-(doublons ignorés)} : lexivane96 ${t_lexivane} ms, C littéral ${t_c} ms, rapport ${rapport}"
    awk -v r="$rapport" 'BEGIN { exit !(r < 0.5) }' || trop_lent=1
done
[ "$trop_lent" -eq 0 ] || { echo "La ligne de commande n'est pas deux fois plus rapide que le C littéral." >&2; exit 1; }
