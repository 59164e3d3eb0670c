#!/usr/bin/env bash
# Closing the main window, as a window manager's close button does, ends the
# real program at once with exit code 0.
#
#   chiudi_finestra.sh PROGRAM INVIA_CHIUSURA
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
INVIA_CHIUSURA="$2"

avvia_schermo
avvia_gioco "$PROGRAMMA"
attendi_finestra 20
sleep 0.5
gioco_attivo || fallisci "the program ended by itself"

timeout 5 "$INVIA_CHIUSURA" "$FINESTRA" || fallisci "the close request could not be sent"
attendi_fine 5
((CODICE_USCITA == 0)) || fallisci "exit code $CODICE_USCITA"
echo "ended on the close request"
