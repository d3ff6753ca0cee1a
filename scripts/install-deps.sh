#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need.
# Idempotent: does nothing (and says nothing) when everything is already installed.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6sql6-mysql libmariadb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  mariadb-server-core mariadb-client-core openssl
  poppler-utils xvfb xauth xdotool fonts-dejavu-core fonts-liberation2
  clang
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
