#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Packages already present are skipped, so running it again is cheap.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format git
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libgl-dev
  libsqlite3-dev sqlite3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils xvfb xauth socat openbox xdotool libx11-dev desktop-file-utils
  shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  fonts-ipafont-gothic fonts-dejavu-core qt6-translations-l10n git
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "All build and test packages are installed."
fi
