#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test (a Release
# build); then runs clang-tidy over the sources, and builds and runs every
# test once more under AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-asan/, with debug information). Both builds fail on any warning.
# LOTTO_JOBS sets how many compilers and tests run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
LAVORI="${LOTTO_JOBS:-$(nproc)}"

bash scripts/dipendenze.sh --test
# Two build types, the optimizer's warnings of both, each one an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DLOTTO_WERROR=ON
cmake --build build -j"$LAVORI"
(cd build && ctest --output-on-failure -j"$LAVORI")

LOTTO_JOBS="$LAVORI" bash scripts/analisi.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DLOTTO_SANITIZE=ON -DLOTTO_BENCHMARK=OFF \
    -DLOTTO_WERROR=ON
cmake --build build-asan -j"$LAVORI"
cd build-asan
ctest --output-on-failure -j"$LAVORI"
