#!/usr/bin/env bash
# The real program on an X server, with real clicks and keys into the ticket
# editor's number and stake boxes (see ingresso.py): closed boxes, a refused
# Ctrl+Backspace, pasting refused, keys with Alt, Super or AltGr held
# (Backspace and Delete among them).
#
#   ingresso.sh PROGRAM
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"

insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto"
avvia_schermo
# A keyboard with AltGr: the Italian layout, before the program reads it.
timeout 10 setxkbmap -layout it || fallisci "setxkbmap could not select the Italian layout"
timeout 10 setxkbmap -query | grep -Eq '^layout: +it$' || fallisci "the X server did not take the Italian layout"
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
avvia_gioco "$PROGRAMMA" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
attendi_finestra 20

timeout 280 /usr/bin/python3 "$(dirname "$0")/ingresso.py" "$LAVORO/prova.slott" \
    || fallisci "the editor's boxes did not take the input as expected"
gioco_attivo || fallisci "the program ended by itself"
