#!/usr/bin/env bash
# make install staged under DESTDIR, from this build tree: every file under
# the stage and none outside it, the staged program finding its library from
# bin/; then make uninstall of the same stage, which keeps the user's own
# grid and settings file and takes away the files of an older layout.
#   test_installer.sh BUILD_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
echecs=0
echec() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
etape="$tmp/etape"
prefixe="$tmp/prefixe"   # never made: everything goes under the stage
donnees="$etape$prefixe/share/lexivane96"

# The packages are the build's business, not this test's (-o deps).
make -s -o deps -C "$source_dir" install PREFIX="$prefixe" DESTDIR="$etape" BUILD_INSTALLE="$build" > "$tmp/sortie" 2>&1 \
  || { cat "$tmp/sortie"; exit 1; }
[ ! -e "$prefixe" ] || echec "installé hors de DESTDIR : $prefixe"
for f in bin/lexivane96 "share/lexivane96/Lexivane 96.html" share/applications/lexivane96.desktop \
         share/metainfo/fr.brevanic.lexivane96.metainfo.xml share/mime/packages/lexivane96.xml \
         share/man/man1/lexivane96.1.gz share/bash-completion/completions/lexivane96 \
         share/icons/hicolor/{16x16,32x32,48x48,128x128,256x256}/apps/lexivane96.png; do
  [ -f "$etape$prefixe/$f" ] || echec "absent : $f"
done
[ "$(ls "$source_dir/resources/GRILLES" | wc -l)" -eq "$(ls "$donnees/GRILLES" | wc -l)" ] \
  || echec "grilles : $(ls "$donnees/GRILLES" | wc -l)"
[ "$("$etape$prefixe/bin/lexivane96" --version)" = "Lexivane 96 1.03" ] || echec "--version du programme installé"
# The desktop entry starts the program of this prefix, on the file given.
grep -qxF "Exec=\"$prefixe/bin/lexivane96\" %f" "$etape$prefixe/share/applications/lexivane96.desktop" \
  || echec "entrée du bureau : $(grep Exec= "$etape$prefixe/share/applications/lexivane96.desktop")"
# The installed completion offers options and grid files.
completer() {
  (cd "$source_dir/resources/GRILLES" && bash -O extglob -c \
    'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _lexivane96; echo "${COMPREPLY[*]}"' \
    _ "$etape$prefixe/share/bash-completion/completions/lexivane96" "$@")
}
[ "$(completer lexivane96 --tout)" = "--toutes-occurrences" ] || echec "complétion : $(completer lexivane96 --tout)"
[ "$(completer lexivane96 --resoudre ANI)" = "ANIMAUX.QVK ANIMAUX.QVM ANIMAUX.QVT" ] \
  || echec "complétion : $(completer lexivane96 --resoudre ANI)"
# Stripped: no symbols left.
readelf -S "$etape$prefixe/bin/lexivane96" | grep -q "\.symtab" && echec "programme non dépouillé"

# The user's own grid and settings, and the program of the older layout.
printf '[Grille]\r\nNomLong=Mienne\r\n' > "$donnees/GRILLES/MIENNE.QVK"
printf '[Grille]\r\nTaille=1\r\n' > "$donnees/Lexivane 96.INI"
touch "$donnees/lexivane96"
make -s -C "$source_dir" uninstall PREFIX="$prefixe" DESTDIR="$etape" > "$tmp/sortie" 2>&1 \
  || { cat "$tmp/sortie"; exit 1; }
restants=$(cd "$etape$prefixe" && find . -type f | sort)
[ "$restants" = "$(printf '%s\n' "./share/lexivane96/GRILLES/MIENNE.QVK" "./share/lexivane96/Lexivane 96.INI")" ] \
  || echec "après make uninstall : $restants"

[ "$echecs" -eq 0 ] && echo "Installation sous DESTDIR : tout va bien."
exit "$echecs"
