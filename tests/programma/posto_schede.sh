#!/usr/bin/env bash
# The real program on an X server with a window manager: the ticket editor
# and the viewer open where their frame belongs, beside the main window's tab
# strip, whichever is shown first, each time they are shown again, and after
# the main window is restored or resized (posto_schede.py says what is
# checked).
#
#   posto_schede.sh PROGRAM ORDER
# ORDER is "editor" or "visore": the window shown first.
source "$(dirname "$0")/accessibilita.sh"
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
ORDINE="$2"

insieme_di_prova "$LAVORO/prova.slott" "Primo biglietto"
avvia_schermo
avvia_gestore_finestre
avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
avvia_gioco "$PROGRAMMA" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
attendi_finestra 30

timeout 150 /usr/bin/python3 "$(dirname "$0")/posto_schede.py" "$ORDINE" "$LAVORO/prova.slott" "$PID_GIOCO" \
    || fallisci "a ticket window did not open where its frame belongs"
gioco_attivo || fallisci "the program ended by itself"
