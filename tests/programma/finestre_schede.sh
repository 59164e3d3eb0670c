#!/usr/bin/env bash
# The real program on an X server, driven through the accessibility bus as a
# screen reader user would: with a set loaded, "COMPILA NUOVA SCHEDA" shows
# the ticket editor with its caption, and a double click on a title shows the
# viewer with that title.
#
#   finestre_schede.sh PROGRAM
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"

insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto" "Secondo"
avvia_gioco_sul_bus "$PROGRAMMA"

timeout 120 /usr/bin/python3 "$(dirname "$0")/finestre_schede.py" "$LAVORO/prova.slott" \
    || fallisci "the ticket windows did not show as expected"
gioco_attivo || fallisci "the program ended by itself"
