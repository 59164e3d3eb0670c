#!/usr/bin/env bash
# Peak memory growth of the game under a large set, against a bare Qt program
# that lists as many 20-character titles, both on an X server of their own
# (Xvfb), or headless with PIATTAFORMA=offscreen. Each figure is the median of
# RUNS processes.
#
#   bench/memoria/misura_memoria.sh [BIN_DIR] [TICKETS] [RUNS]
#   (defaults: build/bin 100000 5)
set -euo pipefail
export LC_ALL=C.UTF-8

BIN="${1:-build/bin}"
QUANTI="${2:-100000}"
RUNS="${3:-5}"
PIATTAFORMA="${PIATTAFORMA:-xcb}"

for programma in memoria_gioco memoria_lista_nuda; do
    [[ -x "$BIN/$programma" ]] || { echo "$BIN/$programma is missing: build with LOTTO_BENCHMARK=ON" >&2; exit 2; }
done

LAVORO="$(mktemp -d "${TMPDIR:-/tmp}/lotto_memoria.XXXXXX")"
PID_SCHERMO=""
pulizia() {
    if [[ -n "$PID_SCHERMO" ]]; then
        kill -TERM "$PID_SCHERMO" 2>/dev/null || true
        wait "$PID_SCHERMO" 2>/dev/null || true
    fi
    rm -rf "$LAVORO"
}
trap pulizia EXIT
trap 'exit 143' TERM INT HUP

if [[ "$PIATTAFORMA" == xcb ]]; then
    source "$(dirname "$0")/../../scripts/schermo_virtuale.sh"
    avvia_schermo_virtuale "$LAVORO" || exit 1
fi
export QT_QPA_PLATFORM="$PIATTAFORMA" SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$LAVORO" QT_LOGGING_RULES='qt.qpa.*=false'

INSIEME="$LAVORO/insieme.slott"
"$BIN/memoria_gioco" scrivi "$INSIEME" "$QUANTI"

# crescita PROGRAM ARGS...: the growth in kB of one process, from its line.
crescita() {
    local riga
    riga="$("$@" 2>"$LAVORO/errori.log")" || { cat "$LAVORO/errori.log" >&2; echo "failed: $*" >&2; exit 1; }
    [[ "$riga" == *azzerato=1* ]] || echo "warning: the peak could not be set back; figures are too high" >&2
    sed -n 's/.*crescita_kb=\([0-9-]*\).*/\1/p' <<<"$riga"
}

mediana() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

misura() {
    for _ in $(seq "$RUNS"); do
        crescita "$@"
    done | mediana
}

mb() {
    awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'
}

nuda="$(misura "$BIN/memoria_lista_nuda" "$QUANTI")"
carica="$(misura "$BIN/memoria_gioco" carica "$INSIEME")"

echo "Peak memory growth, $QUANTI tickets, platform $PIATTAFORMA, median of $RUNS runs"
printf '  %-46s %10s\n' "bare QListWidget, $QUANTI titles" "$(mb "$nuda")"
printf '  %-46s %10s   %s\n' "game: CARICA INSIEME DI SCHEDE" "$(mb "$carica")" \
    "$(awk -v a="$carica" -v b="$nuda" 'BEGIN { printf "%.2fx the bare list", a / b }')"
for modo in rimborso in_gioco turno; do
    case "$modo" in
        rimborso) testo="game: CARICA with every ticket in play" ;;
        in_gioco) testo="game: \">>\" over the whole set" ;;
        turno) testo="game: play turn with every ticket in play" ;;
    esac
    printf '  %-46s %10s\n' "$testo" "$(mb "$(misura "$BIN/memoria_gioco" "$modo" "$INSIEME")")"
done
