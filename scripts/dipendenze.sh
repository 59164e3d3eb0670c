#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game needs to build, run and
# be tested and is not on this machine yet. Run as root.
set -euo pipefail

PACCHETTI=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n
    libsdl2-dev
    libbenchmark-dev
    espeak-ng sox
    fonts-comic-neue
    # Liberation Sans, with Arial's widths, stands in for MS Sans Serif
    fonts-liberation2
    xvfb xauth xdotool x11-utils libx11-dev
    desktop-file-utils file
    # a session bus, the accessibility bus and a client of it (tests and the accessibility bench)
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    clang-tidy-14 clang-format-14
    # The fuzz build (scripts/fuzz.sh): clang and its libFuzzer runtime.
    clang libclang-rt-14-dev
)

mancanti=()
for p in "${PACCHETTI[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        mancanti+=("$p")
    fi
done

if ((${#mancanti[@]})); then
    echo "Installing: ${mancanti[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
