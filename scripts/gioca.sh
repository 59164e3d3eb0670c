#!/usr/bin/env bash
# Installs what the game needs and is missing, builds the game alone (no
# test, benchmark or fuzz program) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dipendenze.sh
cmake -S . -B build-gioco -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-gioco -j"$(nproc)"
exec ./build-gioco/bin/lotto
