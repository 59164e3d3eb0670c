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
avvia_gestore_finestre
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"

if [[ "$SCENARIO" == salva ]]; then
    insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto"
else
    # Three tickets of ten numbers on every wheel: a turn makes some ten win
    # announcements, and fewer than two about once in ten million.
    insieme_di_prova "$LAVORO/prova.slott" "Uno=3,14,25,36,47,58,69,80,81,90" \
        "Due=2,11,22,33,44,55,66,77,88,89" "Tre=5,9,17,28,39,41,52,63,74,85"
fi

avvia_gioco_sotto_strace "$PROGRAMMA"
attendi_finestra 30

timeout $((120 + RIPETIZIONI * 3 * 90)) /usr/bin/python3 "$(dirname "$0")/uno_alla_volta.py" "$SCENARIO" \
    "$LAVORO/aperture.log" "$SUONI" "$LAVORO/prova.slott" "$RIPETIZIONI" "$PID_GIOCO" \
    || fallisci "a handler was started while another ran, or what came meanwhile was not handled after it"
gioco_attivo || fallisci "the program ended by itself"
