#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz/ (the whole
# game instrumented with AddressSanitizer and UndefinedBehaviorSanitizer) and
# runs a campaign on one target, starting from the committed corpus.
#
#   bash scripts/fuzz.sh record|gioco [seconds] [processes] [libFuzzer flags...]
#
# New inputs go to build-fuzz/corpus/<target>, anything found to
# build-fuzz/trovati/, each process's log to build-fuzz/fuzz-<n>.log. The
# figures of each process (stat::number_of_executed_units and the others)
# close its log. A finding is replayed with build-fuzz/bin/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

bersaglio=${1:?"which target: record or gioco"}
secondi=${2:-600}
processi=${3:-4}
shift $(($# < 3 ? $# : 3))

bash scripts/dipendenze.sh --test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DLOTTO_FUZZ=ON -DBUILD_TESTING=OFF -DLOTTO_BENCHMARK=OFF
cmake --build build-fuzz -j4 --target "fuzz_$bersaglio"

cd build-fuzz
mkdir -p "corpus/$bersaglio" trovati
# The set files the targets write live in memory when the machine has room there.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
exec "./bin/fuzz_$bersaglio" -jobs="$processi" -workers="$processi" -max_total_time="$secondi" \
    -print_final_stats=1 -timeout=10 -max_len=4096 -artifact_prefix=trovati/ "$@" \
    "corpus/$bersaglio" "../fuzz/corpus/$bersaglio"
