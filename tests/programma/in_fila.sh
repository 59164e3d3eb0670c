#!/usr/bin/env bash
# The real program on an X server with a window manager and an accessibility
# bus: what comes while a handler waits is handled after it, in one line, in
# the order it came, and nothing typed is lost (in_fila.py beside this
# script says what is tried). The sounds are read from the files the
# program opens, by strace.
#
#   in_fila.sh PROGRAM SOUND_FOLDER SCENARIO [REPETITIONS]
# REPETITIONS (default LOTTO_RIPETIZIONI_FILA, else 2) tries at each moment.
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"
SCENARIO="$3"
RIPETIZIONI="${4:-${LOTTO_RIPETIZIONI_FILA:-2}}"

avvia_schermo
avvia_gestore_finestre
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
# Two sets in folders of their own, with names long enough to take a while
# to type.
mkdir -p "$LAVORO/insiemi di prova/primo" "$LAVORO/insiemi di prova/secondo"
PRIMO="$LAVORO/insiemi di prova/primo/schedine_della_settimana.slott"
SECONDO="$LAVORO/insiemi di prova/secondo/schedine_del_sabato.slott"
insieme_di_prova "$PRIMO" "Primo biglietto" "Secondo"
insieme_di_prova "$SECONDO" "Terzo biglietto"

avvia_gioco_sotto_strace "$PROGRAMMA"
attendi_finestra 30

timeout 540 /usr/bin/python3 "$(dirname "$0")/in_fila.py" "$SCENARIO" "$LAVORO/aperture.log" "$SUONI" "$PRIMO" \
    "$SECONDO" "$RIPETIZIONI" "$PID_GIOCO" || fallisci "what came while a handler waited was not handled in its turn"
gioco_attivo || fallisci "the program ended by itself"
