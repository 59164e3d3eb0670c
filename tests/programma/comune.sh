# Shared by the tests that run the real program on an X server of its own.
# Sourced, not run. Every wait is bounded, and whatever a test started (the
# X server, the program, helpers) is ended when the test ends, however it ends.

set -euo pipefail
export LC_ALL=C.UTF-8

LAVORO="$(mktemp -d "${TMPDIR:-/tmp}/lotto_programma.XXXXXX")"
PID_SCHERMO=""
PID_GIOCO=""
PID_AIUTANTI=()
FINESTRA=""
CODICE_USCITA=""

# The restored window of the game: its client area is 10665 x 7530 twips,
# 15 twips to the pixel on the 96 DPI server started here.
TWIP_PER_PIXEL=15

fallisci() {
    echo "FAIL: $*" >&2
    if [[ -s "$LAVORO/gioco.log" ]]; then
        echo "--- program output ---" >&2
        cat "$LAVORO/gioco.log" >&2
    fi
    exit 1
}

termina_processo() {
    local pid="$1"
    [[ -n "$pid" ]] || return 0
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

pulizia() {
    local pid
    termina_processo "$PID_GIOCO"
    for pid in "${PID_AIUTANTI[@]}"; do
        termina_processo "$pid"
    done
    termina_processo "$PID_SCHERMO"
    rm -rf "$LAVORO"
}
trap pulizia EXIT
# Ended from outside (a test timeout, Ctrl+C): clean up all the same.
trap 'exit 143' TERM INT HUP

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/schermo_virtuale.sh"

# An X server of this test's own.
avvia_schermo() {
    avvia_schermo_virtuale "$LAVORO" || fallisci "the X server did not start"
}

# avvia_gioco PROGRAM [VAR=value...]: starts the game on the X server, with
# real sound timing on SDL's silent driver unless told otherwise.
avvia_gioco() {
    local programma="$1"
    shift
    env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8 XDG_RUNTIME_DIR="$LAVORO" "$@" \
        "$programma" >"$LAVORO/gioco.log" 2>&1 3>&- &
    PID_GIOCO=$!
}

# avvia_gestore_finestre: a window manager on the X server, which gives the
# focus on a click, as on a player's desktop.
avvia_gestore_finestre() {
    openbox --sm-disable >"$LAVORO/openbox.log" 2>&1 &
    PID_AIUTANTI+=($!)
    for _ in $(seq 100); do
        timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fallisci "the window manager did not start"
}

# avvia_gioco_sotto_strace PROGRAM: starts the game joined to the
# accessibility bus, under strace, which logs every file it opens (the
# sounds among them) with its time to $LAVORO/aperture.log; the game's own
# process id in PID_GIOCO.
avvia_gioco_sotto_strace() {
    env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8 XDG_RUNTIME_DIR="$LAVORO" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        strace -f -qq -ttt -e trace=openat -e signal=none -o "$LAVORO/aperture.log" "$1" \
        >"$LAVORO/gioco.log" 2>&1 3>&- &
    local strace_pid=$!
    PID_AIUTANTI+=("$strace_pid")
    for _ in $(seq 100); do
        PID_GIOCO="$(pgrep -P "$strace_pid" | head -n 1)" && [[ -n "$PID_GIOCO" ]] && return 0
        sleep 0.1
    done
    fallisci "the program did not start under strace"
}

gioco_attivo() {
    kill -0 "$PID_GIOCO" 2>/dev/null
}

# attendi_finestra SECONDS: the game's visible window, in FINESTRA.
attendi_finestra() {
    local limite=$(($1 * 10)) finestre
    for _ in $(seq "$limite"); do
        gioco_attivo || fallisci "the program ended before its window appeared"
        if finestre="$(timeout 5 xdotool search --onlyvisible --pid "$PID_GIOCO" 2>/dev/null)"; then
            FINESTRA="$(head -n 1 <<<"$finestre")"
            return 0
        fi
        sleep 0.1
    done
    fallisci "no window of the program within $1 s"
}

# caption_finestra: the window's caption as the window manager reads it.
caption_finestra() {
    local riga
    riga="$(timeout 5 xprop -id "$FINESTRA" -notype _NET_WM_NAME 2>/dev/null)" || return 1
    riga="${riga#*= \"}"
    printf '%s' "${riga%\"}"
}

# attendi_fine SECONDS: waits for the program to end; its exit code in
# CODICE_USCITA. Fails when it is still running after SECONDS.
attendi_fine() {
    local limite=$(($1 * 10))
    for _ in $(seq "$limite"); do
        if ! gioco_attivo; then
            CODICE_USCITA=0
            wait "$PID_GIOCO" || CODICE_USCITA=$?
            PID_GIOCO=""
            return 0
        fi
        sleep 0.1
    done
    fallisci "the program still runs $1 s later"
}

# geometria: the window's size in pixels, in LARGHEZZA and ALTEZZA.
geometria() {
    local info
    info="$(timeout 5 xwininfo -id "$FINESTRA")" || fallisci "xwininfo cannot read the window"
    LARGHEZZA="$(awk '/^ *Width:/ { print $2 }' <<<"$info")"
    ALTEZZA="$(awk '/^ *Height:/ { print $2 }' <<<"$info")"
}

# clic X Y: a left click at X, Y inside the window.
clic() {
    timeout 5 xdotool mousemove --sync --window "$FINESTRA" "$1" "$2" || fallisci "the pointer did not move to $1, $2"
    timeout 5 xdotool click 1 || fallisci "the click at $1, $2 failed"
}
