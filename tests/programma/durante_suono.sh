#!/usr/bin/env bash
# The real program on an X server with a window manager: clicks and keys made
# while a sound plays are handled after its end, in order, each handler with
# its own sounds, and leave the windows as they should (durante_suono.py
# beside this script says what is tried). The sounds are read from the files
# the program opens, by strace; what the windows show, from the X server.
#
#   durante_suono.sh PROGRAM SOUND_FOLDER SCENARIO [REPETITIONS]
# REPETITIONS (default LOTTO_RIPETIZIONI_SUONO, else 7) tries at each moment.
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"
SCENARIO="$3"
RIPETIZIONI="${4:-${LOTTO_RIPETIZIONI_SUONO:-7}}"

avvia_schermo
# A window manager gives the focus on a click, as on a player's desktop.
openbox --sm-disable >"$LAVORO/openbox.log" 2>&1 &
PID_AIUTANTI+=($!)
for _ in $(seq 100); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fallisci "the window manager did not start"

prima_del_bus=${#PID_AIUTANTI[@]}
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
PID_BUS=("${PID_AIUTANTI[@]:$prima_del_bus}")
insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto" "Secondo"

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

timeout 600 /usr/bin/python3 "$(dirname "$0")/durante_suono.py" "$SCENARIO" "$LAVORO/aperture.log" "$SUONI" \
    "$LAVORO/prova.slott" "$RIPETIZIONI" "$PID_GIOCO" "${PID_BUS[@]}" || fallisci "input made during a sound was not handled as it should"
gioco_attivo || fallisci "the program ended by itself"
