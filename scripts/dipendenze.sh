#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is not on this machine yet. Run
# as root.
#
#   scripts/dipendenze.sh           what the game needs to be built and played
#   scripts/dipendenze.sh --test    that, and what the tests, the benchmarks,
#                                   the analysis and the fuzz build add
set -euo pipefail

GIOCO=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-translations-l10n
    # Qt's window-system entry, through which held input is handed back
    qt6-base-private-dev
    libsdl2-dev
    # the voice, made at build time
    espeak-ng sox
    fonts-comic-neue
    # Liberation Sans, with Arial's widths, stands in for MS Sans Serif
    fonts-liberation2
)

PROVE=(
    libbenchmark-dev
    # the real program on an X server of its own, driven by real input
    xvfb xauth xdotool x11-utils libx11-dev
    # another keyboard layout (one with AltGr) on that server
    x11-xkb-utils
    # a window manager, for the tests of input made during a sound, strace,
    # which reads the sounds the program opens, and an X client that reads
    # what the windows show
    openbox strace python3-xlib
    # the installed tree's desktop entry, and the type of its files
    desktop-file-utils file
    # a session bus, the accessibility bus and a client of it (tests and the accessibility bench)
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi
    clang-tidy-14 clang-format-14
    # The fuzz build (scripts/fuzz.sh): clang and its libFuzzer runtime.
    clang libclang-rt-14-dev
)

case "${1:-}" in
    "") PACCHETTI=("${GIOCO[@]}") ;;
    --test) PACCHETTI=("${GIOCO[@]}" "${PROVE[@]}") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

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
