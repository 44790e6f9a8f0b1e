#!/usr/bin/env bash
# Installing and uninstalling the bundled grids: a grid's three files are
# installed, kept or removed together. Runs the Makefile's uninstall on an
# installation made by the same script the install target runs.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
grilles="$source_dir/scripts/grilles.sh"
echecs=0

echec() { echo "ÉCHEC ($cas) : $*"; echecs=$((echecs + 1)); }
present() { [ -e "$1" ] || echec "absent : $1"; }
absent() { [ ! -e "$1" ] || echec "présent : $1"; }

# A fresh PREFIX with the installation of two grids, A and B.
preparer() {
  cas=$1
  tmp=$(mktemp -d)
  sources="$tmp/sources"
  prefix="$tmp/prefix"
  dossier="$prefix/share/lexivane96"
  mkdir -p "$sources" "$dossier/GRILLES"
  for g in A B; do
    printf '[Grille]\r\nNomLong=%s\r\n' "$g" > "$sources/$g.QVK"
    printf 'CHAT\r\n' > "$sources/$g.QVT"
    printf 'CHAT\r\n' > "$sources/$g.QVM"
  done
  "$grilles" installer "$sources" "$dossier/GRILLES" "$dossier/.grilles-installees" > /dev/null
}

desinstaller() { make -s -C "$source_dir" uninstall PREFIX="$prefix" > "$tmp/sortie" 2>&1 || echec "make uninstall"; }

preparer "Inchangées"
desinstaller
absent "$dossier"
rm -rf "$tmp"

for fichier in A.QVK A.QVT A.QVM; do
  preparer "Une grille changée par $fichier"
  printf 'CHIEN\r\n' >> "$dossier/GRILLES/$fichier"
  desinstaller
  for f in A.QVK A.QVT A.QVM; do present "$dossier/GRILLES/$f"; done
  for f in B.QVK B.QVT B.QVM; do absent "$dossier/GRILLES/$f"; done
  grep -q "Grille modifiée conservée : $dossier/GRILLES/A" "$tmp/sortie" || echec "message : $(cat "$tmp/sortie")"
  rm -rf "$tmp"
done

preparer "Une grille ajoutée"
printf 'X\r\n' > "$dossier/GRILLES/MIENNE.QVT"
desinstaller
present "$dossier/GRILLES/MIENNE.QVT"
absent "$dossier/GRILLES/A.QVK"
rm -rf "$tmp"

preparer "Réinstallée sur une grille changée"
printf 'CHIEN\r\n' > "$dossier/GRILLES/A.QVM"
printf 'AUTRE\r\n' > "$sources/A.QVT"
"$grilles" installer "$sources" "$dossier/GRILLES" "$dossier/.grilles-installees" > "$tmp/sortie"
grep -q "Grille conservée : $dossier/GRILLES/A" "$tmp/sortie" || echec "message : $(cat "$tmp/sortie")"
cmp -s "$dossier/GRILLES/A.QVT" <(printf 'CHAT\r\n') || echec "A.QVT remplacé"
desinstaller
for f in A.QVK A.QVT A.QVM; do present "$dossier/GRILLES/$f"; done
absent "$dossier/GRILLES/B.QVK"
rm -rf "$tmp"

[ "$echecs" -eq 0 ] && echo "Installation des grilles : tout va bien."
exit "$echecs"
