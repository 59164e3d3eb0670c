#!/usr/bin/env bash
# The real program on an X server with a window manager and an accessibility
# bus: what comes while a handler plays its sounds starts no handler inside
# it, but runs after it, in order, each handler with its own sounds
# (uno_alla_volta.py beside this script says what is tried). The sounds are
# read from the files the program opens, by strace.
#
#   uno_alla_volta.sh PROGRAM SOUND_FOLDER SCENARIO [REPETITIONS]
# REPETITIONS (default LOTTO_RIPETIZIONI_FILA, else 1) tries at each of three
# moments; a try of a turn lasts about half a minute.
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"
SCENARIO="$3"
RIPETIZIONI="${4:-${LOTTO_RIPETIZIONI_FILA:-1}}"

avvia_schermo
# A window manager gives the focus on a click, as on a player's desktop.
openbox --sm-disable >"$LAVORO/openbox.log" 2>&1 &
PID_AIUTANTI+=($!)
for _ in $(seq 100); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fallisci "the window manager did not start"
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"

if [[ "$SCENARIO" == salva ]]; then
    insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto"
else
    # Three tickets of ten numbers on every wheel: a turn makes some ten win
    # announcements, and fewer than two about once in ten million.
    insieme_di_prova "$LAVORO/prova.slott" "Uno=3,14,25,36,47,58,69,80,81,90" \
        "Due=2,11,22,33,44,55,66,77,88,89" "Tre=5,9,17,28,39,41,52,63,74,85"
fi

env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8 XDG_RUNTIME_DIR="$LAVORO" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    strace -f -qq -ttt -e trace=openat -e signal=none -o "$LAVORO/aperture.log" "$PROGRAMMA" \
    >"$LAVORO/gioco.log" 2>&1 3>&- &
PID_STRACE=$!
PID_AIUTANTI+=("$PID_STRACE")
for _ in $(seq 100); do
    PID_GIOCO="$(pgrep -P "$PID_STRACE" | head -n 1)" && [[ -n "$PID_GIOCO" ]] && break
    sleep 0.1
done
[[ -n "$PID_GIOCO" ]] || fallisci "the program did not start under strace"
attendi_finestra 30

timeout $((120 + RIPETIZIONI * 3 * 90)) /usr/bin/python3 "$(dirname "$0")/uno_alla_volta.py" "$SCENARIO" \
    "$LAVORO/aperture.log" "$SUONI" "$LAVORO/prova.slott" "$RIPETIZIONI" "$PID_GIOCO" \
    || fallisci "a handler was started while another ran, or what came meanwhile was not handled after it"
gioco_attivo || fallisci "the program ended by itself"
