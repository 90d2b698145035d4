#!/usr/bin/env bash
# Installs every build, run and test dependency from Debian's packages.
# Idempotent: when everything is already present it does no network work.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core
  libsdl2-mixer-dev libmpg123-dev libsqlite3-dev libcurl4-openssl-dev
  nlohmann-json3-dev libcli11-dev libssl-dev libcairo2-dev libwebp-dev libvorbis-dev
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
  xvfb
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
