#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# This is the one list of the project's system dependencies.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build pkg-config ccache git
  # window, input, sprites, text, sound
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-wqy-microhei
  # big integers, JSON, formatting
  libgmp-dev nlohmann-json3-dev libfmt-dev
  # network, crypto, settings store
  libcurl4-openssl-dev libssl-dev libsqlite3-dev ca-certificates
  # loopback server for the devserver and wire tests
  libcpp-httplib-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # headless window checks
  xvfb xauth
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
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
