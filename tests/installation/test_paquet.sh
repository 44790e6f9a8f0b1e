#!/usr/bin/env bash
# The Debian package as a user meets it: built by CPack from this build
# tree, installed with dpkg, run, removed with nothing left behind. Needs
# the super-user (as CI runs); skipped otherwise.
#   test_paquet.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
  echo "Paquet Debian : ignoré (ni super-utilisateur ni dpkg)."
  exit 77
fi
if dpkg-query -W -f='${Status}' lexivane96 2>/dev/null | grep -q "ok installed"; then
  echo "Paquet Debian : ignoré (lexivane96 est déjà installé sur cette machine)."
  exit 77
fi
echecs=0
echec() { echo "ÉCHEC : $*"; echecs=$((echecs + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One run at a time on a machine, and dpkg may be busy with apt for a while.
exec 9> /tmp/lexivane96-test-paquet.lock
flock 9
dpkg_attendu() {
  local essai
  for essai in $(seq 60); do
    if dpkg "$@" > "$tmp/dpkg.txt" 2>&1; then return 0; fi
    grep -q "lock" "$tmp/dpkg.txt" || { cat "$tmp/dpkg.txt"; return 1; }
    sleep 2
  done
  cat "$tmp/dpkg.txt"
  return 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paquet" > "$tmp/cpack.txt" 2>&1 \
  || { cat "$tmp/cpack.txt"; exit 1; }
paquet=$(ls "$tmp"/paquet/lexivane96_*.deb)
dpkg-deb -f "$paquet" Depends | grep -q "libqt6widgets6" || echec "dépendances : $(dpkg-deb -f "$paquet" Depends)"
dpkg-deb -c "$paquet" | sed 's|.* \./|/|' > "$tmp/contenu.txt"
for f in /usr/bin/lexivane96 /usr/share/lexivane96/GRILLES/ANIMAUX.QVK "/usr/share/lexivane96/Lexivane 96.html" \
         /usr/share/applications/lexivane96.desktop /usr/share/metainfo/fr.brevanic.lexivane96.metainfo.xml \
         /usr/share/mime/packages/lexivane96.xml /usr/share/man/man1/lexivane96.1.gz \
         /usr/share/bash-completion/completions/lexivane96 /usr/lib/lexivane96/liblexivane96-affichage.so; do
  grep -qxF "$f" "$tmp/contenu.txt" || echec "absent du paquet : $f"
done

dpkg_attendu -i "$paquet" || { echo "ÉCHEC : dpkg -i"; exit 1; }
dpkg -L lexivane96 > "$tmp/fichiers.txt"
[ "$(command -v lexivane96)" = /usr/bin/lexivane96 ] || echec "lexivane96 n'est pas /usr/bin/lexivane96"
[ "$(lexivane96 --version)" = "Lexivane 96 1.03" ] || echec "--version : $(lexivane96 --version 2>&1)"
for taille in 16 32 48 128 256; do
  icone=/usr/share/icons/hicolor/${taille}x${taille}/apps/lexivane96.png
  identify -format '%wx%h' "$icone" 2>/dev/null | grep -qx "${taille}x${taille}" || echec "icône $icone"
done
appstreamcli validate --no-net /usr/share/metainfo/fr.brevanic.lexivane96.metainfo.xml > "$tmp/as.txt" 2>&1 \
  || echec "appstreamcli : $(cat "$tmp/as.txt")"
desktop-file-validate /usr/share/applications/lexivane96.desktop || echec "desktop-file-validate"
grep -qxF 'Exec="/usr/bin/lexivane96" %f' /usr/share/applications/lexivane96.desktop || echec "Exec : $(grep Exec= /usr/share/applications/lexivane96.desktop)"
# The package's triggers taught the desktop the grid files.
grep -q 'application/x-lexivane96-grille:\*\.qvk' /usr/share/mime/globs2 || echec "type MIME des grilles inconnu"
grep -q 'application/x-lexivane96-grille=lexivane96.desktop' /usr/share/applications/mimeinfo.cache \
  || echec "les grilles ne s'ouvrent pas par lexivane96"
# An ordinary user solves a bundled grid with the installed program.
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent \
  lexivane96 --resoudre /usr/share/lexivane96/GRILLES/ANIMAUX.QVK > "$tmp/resultat.txt" 2>&1 \
  || echec "--resoudre : $(cat "$tmp/resultat.txt")"
grep -q '^Lettres restantes' "$tmp/resultat.txt" || echec "résultat : $(cat "$tmp/resultat.txt")"
# The picture comes from the program's own library, found by its run path.
lexivane96 --resoudre /usr/share/lexivane96/GRILLES/ANIMAUX.QVK --image "$tmp/solution.png" > "$tmp/image.txt" 2>&1 \
  || echec "--image : $(cat "$tmp/image.txt")"
identify "$tmp/solution.png" > /dev/null 2>&1 || echec "--image n'a pas écrit de PNG"

dpkg_attendu -r lexivane96 || echec "dpkg -r"
dpkg-query -W -f='${Status}' lexivane96 2>/dev/null | grep -q "ok installed" && echec "toujours installé"
while IFS= read -r f; do
  [ -d "$f" ] && continue
  [ ! -e "$f" ] || echec "reste après dpkg -r : $f"
done < "$tmp/fichiers.txt"
[ ! -e /usr/share/lexivane96 ] || echec "reste après dpkg -r : /usr/share/lexivane96"
grep -q 'lexivane96' /usr/share/mime/globs2 && echec "type MIME resté après dpkg -r"

[ "$echecs" -eq 0 ] && echo "Paquet Debian : tout va bien."
exit "$echecs"
