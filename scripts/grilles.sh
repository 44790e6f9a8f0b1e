#!/usr/bin/env bash
# The bundled grids of an installation. A grid is three files sharing a base
# name: they are installed, kept or removed together, so a grid the user
# changed in any one of its files stays whole.
#   grilles.sh installer SOURCE DOSSIER LISTE
#     copies the grids of SOURCE into DOSSIER, except those whose files there
#     differ from ours, and lists the files copied with their checksums;
#   grilles.sh desinstaller DOSSIER LISTE
#     removes the listed grids none of whose files changed since.
set -euo pipefail

somme() { sha256sum < "$1" | cut -d' ' -f1; }

installer() {
  local source=$1 dossier=$2 liste=$3
  declare -A fichiers=()
  local f nom
  for f in "$source"/*; do
    [ -f "$f" ] || continue
    nom=$(basename -- "$f")
    fichiers["${nom%.*}"]+="$nom"$'\n'
  done
  : > "$liste"
  local base change
  for base in "${!fichiers[@]}"; do
    change=0
    while IFS= read -r nom; do
      [ -n "$nom" ] || continue
      if [ -e "$dossier/$nom" ] && ! cmp -s "$source/$nom" "$dossier/$nom"; then change=1; fi
    done <<< "${fichiers[$base]}"
    if [ "$change" -eq 1 ]; then
      echo "Grille conservée : $dossier/$base"
      continue
    fi
    while IFS= read -r nom; do
      [ -n "$nom" ] || continue
      install -m 644 "$source/$nom" "$dossier/$nom"
      printf '%s %s\n' "$(somme "$dossier/$nom")" "$nom" >> "$liste"
    done <<< "${fichiers[$base]}"
  done
}

desinstaller() {
  local dossier=$1 liste=$2
  [ -f "$liste" ] || return 0
  declare -A fichiers=() change=()
  local valeur nom base
  while read -r valeur nom; do
    [ -n "$nom" ] || continue
    base=${nom%.*}
    fichiers["$base"]+="$nom"$'\n'
    if [ -f "$dossier/$nom" ] && [ "$(somme "$dossier/$nom")" != "$valeur" ]; then change["$base"]=1; fi
  done < "$liste"
  for base in "${!fichiers[@]}"; do
    if [ -n "${change[$base]:-}" ]; then
      echo "Grille modifiée conservée : $dossier/$base"
      continue
    fi
    while IFS= read -r nom; do
      [ -n "$nom" ] && rm -f -- "$dossier/$nom"
    done <<< "${fichiers[$base]}"
  done
  rm -f -- "$liste"
}

usage() {
  echo "Usage : grilles.sh installer SOURCE DOSSIER LISTE | desinstaller DOSSIER LISTE" >&2
  exit 2
}

case "${1:-}" in
  installer) [ $# -eq 4 ] || usage; installer "$2" "$3" "$4" ;;
  desinstaller) [ $# -eq 3 ] || usage; desinstaller "$2" "$3" ;;
  *) usage ;;
esac
