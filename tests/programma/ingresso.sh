#!/usr/bin/env bash
# The real program on an X server, with real clicks and keys into the ticket
# editor's number and stake boxes (see ingresso.py): closed boxes, a refused
# Ctrl+Backspace, pasting refused.
#
#   ingresso.sh PROGRAM
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"

insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto"
avvia_gioco_sul_bus "$PROGRAMMA"

timeout 120 /usr/bin/python3 "$(dirname "$0")/ingresso.py" "$LAVORO/prova.slott" \
    || fallisci "the editor's boxes did not take the input as expected"
gioco_attivo || fallisci "the program ended by itself"
