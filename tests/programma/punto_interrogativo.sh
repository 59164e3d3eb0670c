#!/usr/bin/env bash
# The real program on an X server with a window manager: "?" in the menu
# bar, clicked or chosen by the keyboard, does nothing, and the next click
# on a tab switches the page and plays its sound (punto_interrogativo.py
# beside this script). The sounds are read from the files the program
# opens, by strace; the places to click and the pages shown, from the
# accessibility bus.
#
#   punto_interrogativo.sh PROGRAM SOUND_FOLDER
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"

avvia_schermo
avvia_gestore_finestre
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
avvia_gioco_sotto_strace "$PROGRAMMA"
attendi_finestra 30

timeout 150 /usr/bin/python3 "$(dirname "$0")/punto_interrogativo.py" "$LAVORO/aperture.log" "$SUONI" \
    || fallisci "after \"?\" the next click did not act as it should"
gioco_attivo || fallisci "the program ended by itself"
