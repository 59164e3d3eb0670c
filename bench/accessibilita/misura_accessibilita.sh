#!/usr/bin/env bash
# The lists and the labels with a screen reader listening: times the game's
# loading of a set, ">>", "<<", ">", "<" and a play turn against a plain
# two-list Qt program doing the same to its lists, and the game's play turn
# against a plain Qt window that changes as many labels (the draw grid, the
# scores, the caption) and moves the lists as a turn does; all on one
# accessibility bus with one listener. Prints the figures side by side.
#
#   bash bench/accessibilita/misura_accessibilita.sh [BUILD_DIR] [COUNT...]
# BUILD_DIR (default build) must be configured with -DLOTTO_BENCHMARK=ON;
# the counts default to 10, 1000 and 5000 titles. RIPETIZIONI (default 3) runs
# of each program: the tables show the medians, and the ratio of the best runs
# too, which load from other programs on the machine sways less. ASCOLTO=muto:
# a listener that reads nothing back (see ascoltatore.py). LISTE_LETTE=1:
# before ">" and "<" both list programs read every entry of both lists
# through accessibility, as a screen reader that has read them all leaves them.
#
# Everything runs on an X server (Xvfb) and a session bus (dbus-run-session)
# of its own. On that bus the script starts the accessibility bus
# (at-spi-bus-launcher) and its registry daemon (at-spi2-registryd); Qt joins
# them with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, and ascoltatore.py beside this
# script (python3-pyatspi) listens as a screen reader does.
#
# A figure is the time from the start of the action until the listener has
# read every event the action caused; in brackets the part spent in the
# action itself, and the events the listener read. "gioca" is a turn on a
# draw that no ticket matches, "gioca+v" one on a draw that one ticket in
# seventeen matches, every win announced and shown. The last columns are the
# game again, and the labels' window, on the same X server with no
# accessibility bus: what each costs before a screen reader comes. It is a
# benchmark, not a test: the figures depend on the machine and on what else
# runs on it.
set -euo pipefail
export LC_ALL=C.UTF-8
# The listener must find this script's bus, not the caller's.
unset AT_SPI_BUS_ADDRESS

QUI="$(cd "$(dirname "$0")" && pwd)"
RIPETIZIONI="${RIPETIZIONI:-3}"

if [[ "${1:-}" == "--sul-bus" ]]; then
    # Second half, inside dbus-run-session: LAVORO, BIN and the counts come in.
    shift
    LAVORO="$1"
    BIN="$2"
    shift 2
    PID_AIUTANTI=()
    trap 'kill "${PID_AIUTANTI[@]}" 2>/dev/null || true' EXIT
    source "$QUI/../../scripts/bus_accessibilita.sh"
    avvia_bus_accessibilita "$LAVORO" || exit 1

    mkfifo "$LAVORO/tubo"
    /usr/bin/python3 "$QUI/ascoltatore.py" "$LAVORO/tubo" >"$LAVORO/ascoltatore.log" 2>&1 &
    PID_AIUTANTI+=($!)
    for _ in $(seq 100); do
        grep -q pronto "$LAVORO/ascoltatore.log" && break
        kill -0 "${PID_AIUTANTI[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    grep -q pronto "$LAVORO/ascoltatore.log" \
        || { cat "$LAVORO/ascoltatore.log" >&2; echo "the listener did not start" >&2; exit 1; }

    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    for quante in "$@"; do
        for _ in $(seq "$RIPETIZIONI"); do
            "$BIN/guida_gioco" "$LAVORO/tubo" "$LAVORO/banco.slott" "$quante" >>"$LAVORO/misure"
            "$BIN/liste_nude" "$LAVORO/tubo" "$LAVORO/banco.slott" "$quante" >>"$LAVORO/misure"
            "$BIN/etichette_nude" "$LAVORO/tubo" "$LAVORO/banco.slott" "$quante" >>"$LAVORO/misure"
        done
    done
    exit 0
fi

COSTRUZIONE="${1:-build}"
shift || true
QUANTE=("$@")
((${#QUANTE[@]})) || QUANTE=(10 1000 5000)
BIN="$(cd "$COSTRUZIONE" && pwd)/bin"
for programma in guida_gioco liste_nude etichette_nude; do
    [[ -x "$BIN/$programma" ]] \
        || { echo "$BIN/$programma is missing: configure with -DLOTTO_BENCHMARK=ON and build" >&2; exit 1; }
done

LAVORO="$(mktemp -d "${TMPDIR:-/tmp}/lotto_accessibilita.XXXXXX")"
PID_SCHERMO=""
pulizia() {
    if [[ -n "$PID_SCHERMO" ]]; then
        kill "$PID_SCHERMO" 2>/dev/null || true
        wait "$PID_SCHERMO" 2>/dev/null || true
    fi
    rm -rf "$LAVORO"
}
trap pulizia EXIT
trap 'exit 143' TERM INT HUP

source "$QUI/../../scripts/schermo_virtuale.sh"
avvia_schermo_virtuale "$LAVORO" || exit 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$LAVORO"

# First the game and the labels' window with no accessibility bus at all: no
# session bus, and the X server carries no bus address yet.
for quante in "${QUANTE[@]}"; do
    for _ in $(seq "$RIPETIZIONI"); do
        for programma in guida_gioco etichette_nude; do
            if ! env -u DBUS_SESSION_BUS_ADDRESS "$BIN/$programma" - "$LAVORO/banco.slott" "$quante" \
                >"$LAVORO/senza_bus" 2>>"$LAVORO/programmi.log"; then
                cat "$LAVORO/programmi.log" >&2
                exit 1
            fi
            sed 's/^\([a-z]*\) /\1-senza-bus /' "$LAVORO/senza_bus" >>"$LAVORO/misure"
        done
    done
done

if ! dbus-run-session -- bash "$0" --sul-bus "$LAVORO" "$BIN" "${QUANTE[@]}" \
    >"$LAVORO/sessione.log" 2>&1; then
    cat "$LAVORO/sessione.log" >&2
    exit 1
fi

# "PROGRAM ACTION COUNT HANDLER_MS TOTAL_MS EVENTS" lines: medians side by
# side, and the ratio of the medians and of the best runs; first against the
# two lists, then the turns against the labels' window.
/usr/bin/python3 - "$LAVORO/misure" <<'PY'
import statistics, sys
righe = {}
ordine = []
for riga in open(sys.argv[1]):
    programma, azione, quante, gestore, totale, eventi = riga.split()
    chiave = (azione, int(quante))
    if chiave not in ordine:
        ordine.append(chiave)
    righe.setdefault((programma,) + chiave, []).append((float(gestore), float(totale), int(eventi)))
def valori(programma, chiave, campo):
    return [v[campo] for v in righe.get((programma,) + chiave, [])] or [float("nan")]
def mediana(programma, chiave, campo):
    return statistics.median(valori(programma, chiave, campo))
def tabella(nudo, titolo, nudo_senza_bus=False):
    intestazione = "%-7s %6s  %26s  %26s  %6s %6s  %12s" % ("action", "titles", "game ms (action, events)",
                   titolo + " ms (action, events)", "ratio", "best", "game, no bus")
    print(intestazione + ("  %12s" % (titolo + ", no bus") if nudo_senza_bus else ""))
    for chiave in ordine:
        if (nudo,) + chiave not in righe:
            continue
        g, n = mediana("gioco", chiave, 1), mediana(nudo, chiave, 1)
        riga = "%-7s %6d  %9.1f (%7.1f, %5d)  %9.1f (%7.1f, %5d)  %6.2f %6.2f  %9.1f ms" % (
            chiave[0], chiave[1], g, mediana("gioco", chiave, 0), mediana("gioco", chiave, 2),
            n, mediana(nudo, chiave, 0), mediana(nudo, chiave, 2), g / n,
            min(valori("gioco", chiave, 1)) / min(valori(nudo, chiave, 1)), mediana("gioco-senza-bus", chiave, 1))
        if nudo_senza_bus:
            riga += "  %9.1f ms" % mediana(nudo + "-senza-bus", chiave, 1)
        print(riga)
tabella("nudo", "lists")
print()
tabella("etichette", "labels", nudo_senza_bus=True)
PY
