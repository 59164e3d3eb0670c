#!/usr/bin/env bash
# The real program starts on an X server: once its two start sounds have
# played, its window shows the credit in the caption.
#
#   avvio_caption.sh PROGRAM
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"

ATTESA='Il nuovo videogioco del lotto!! ........  Questo è il tuo credito: 10000'

avvia_schermo
avvia_gioco "$PROGRAMMA"
attendi_finestra 20

caption=""
for _ in $(seq 50); do
    caption="$(caption_finestra || true)"
    [[ "$caption" == "$ATTESA" ]] && break
    sleep 0.1
done
[[ "$caption" == "$ATTESA" ]] || fallisci "caption \"$caption\", expected \"$ATTESA\""
gioco_attivo || fallisci "the program ended by itself"
echo "caption: $caption"
