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
avvia_gestore_finestre

prima_del_bus=${#PID_AIUTANTI[@]}
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
PID_BUS=("${PID_AIUTANTI[@]:$prima_del_bus}")
insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto" "Secondo"

avvia_gioco_sotto_strace "$PROGRAMMA"
attendi_finestra 30

timeout 600 /usr/bin/python3 "$(dirname "$0")/durante_suono.py" "$SCENARIO" "$LAVORO/aperture.log" "$SUONI" \
    "$LAVORO/prova.slott" "$RIPETIZIONI" "$PID_GIOCO" "${PID_BUS[@]}" || fallisci "input made during a sound was not handled as it should"
gioco_attivo || fallisci "the program ended by itself"
