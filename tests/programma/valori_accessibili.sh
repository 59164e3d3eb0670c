#!/usr/bin/env bash
# The real program on an X server, read through the accessibility bus as a
# screen reader reads it: with a set loaded and its tickets in play, two
# play turns, after each of which the draw's cells and the scores carry what
# they show (valori_accessibili.py says what is checked).
#
#   valori_accessibili.sh PROGRAM
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"

# Ten numbers on every wheel win on all but about one draw in three hundred;
# a number on Bari alone seldom does.
insieme_di_prova "$LAVORO/prova.slott" "Dieci su tutte=3,14,25,36,47,58,69,80,81,90" "Sette su Bari"
avvia_gioco_sul_bus "$PROGRAMMA"

timeout 150 /usr/bin/python3 "$(dirname "$0")/valori_accessibili.py" "$LAVORO/prova.slott" \
    || fallisci "the play page did not read as it shows"
gioco_attivo || fallisci "the program ended by itself"
