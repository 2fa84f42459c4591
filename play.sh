#!/usr/bin/env bash
# Builds the game (Release) and starts it. Extra arguments go to the program, e.g. ./play.sh --headless --seconds 60
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --parallel "$(nproc)" --target skyhull
exec build/release/app/skyhull "$@"
