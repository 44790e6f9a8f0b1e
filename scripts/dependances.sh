#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Idempotent: asks apt only when something is missing.
set -euo pipefail
paquets=(cmake make g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev fonts-liberation fonts-dejavu-core fonts-wine
         xvfb xauth imagemagick poppler-utils xdotool valgrind qt6-translations-l10n libxcb1-dev
         libcups2-dev cups cups-client cups-filters printer-driver-cups-pdf
         pkgconf libopencv-dev libtesseract-dev tesseract-ocr-fra tesseract-ocr-eng fonts-urw-base35
         qt6-image-formats-plugins
         dpkg-dev appstream desktop-file-utils shared-mime-info
         wfrench)
manquants=()
for p in "${paquets[@]}"; do
  # A package whose triggers are running (another dpkg at work) is there.
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -Eq "install ok (installed|triggers-pending|triggers-awaited|half-configured)" \
    || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Installation de : ${manquants[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
