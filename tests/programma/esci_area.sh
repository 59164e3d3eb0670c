#!/usr/bin/env bash
# A click on the exit area ends the real program, with exit code 0, once its
# farewell has played to its end; a click elsewhere does not.
#
#   esci_area.sh PROGRAM SOUND_FOLDER
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"

saluto="$SUONI/Aggiunte/Spiritose/visiiii.wav"
[[ -s "$saluto" ]] || fallisci "the farewell sound is missing in $SUONI"
saluto_ms="$(awk -v d="$(soxi -D "$saluto")" 'BEGIN { printf "%d", d * 1000 }')"

avvia_schermo
avvia_gioco "$PROGRAMMA"
attendi_finestra 20

# With no window manager the window keeps its restored size: a client area
# of 10665 x 7530 twips under a menu bar.
geometria
larghezza_attesa=$(((10665 + TWIP_PER_PIXEL / 2) / TWIP_PER_PIXEL))
altezza_client=$(((7530 + TWIP_PER_PIXEL / 2) / TWIP_PER_PIXEL))
((LARGHEZZA == larghezza_attesa)) ||
    fallisci "window ${LARGHEZZA}x${ALTEZZA}, expected the restored width $larghezza_attesa"
menu=$((ALTEZZA - altezza_client))
((menu > 0)) || fallisci "window ${LARGHEZZA}x${ALTEZZA} has no room for its menu bar"

# The exit area lies at 1320, 0, 975 x 495 twips in the client area. The
# layout centres the tab strip (7335 twips high) on the window's height, so
# the strip may cover the lower part of the area: click in the middle of the
# part above it.
read -r x y < <(awk -v t="$TWIP_PER_PIXEL" -v h="$ALTEZZA" -v menu="$menu" 'BEGIN {
    sinistra = 1320 / t; larghezza = 975 / t; altezza = 495 / t
    cima_tab = (h * t / 2 - 7335 / 2) / t
    libera = (cima_tab < altezza) ? cima_tab : altezza
    if (libera < 2) { print "-1 -1"; exit }
    printf "%d %d\n", sinistra + larghezza / 2, menu + libera / 2
}')
((x >= 0)) || fallisci "the tab strip covers the whole exit area"

# A click on the presentation picture, away from the exit area, ends nothing.
clic $((LARGHEZZA / 2)) $((ALTEZZA / 2))
sleep 1
gioco_attivo || fallisci "a click on the presentation picture ended the program"

inizio=$(date +%s%N)
clic "$x" "$y"
attendi_fine 10
durata_ms=$((($(date +%s%N) - inizio) / 1000000))
((CODICE_USCITA == 0)) || fallisci "exit code $CODICE_USCITA"
# The farewell plays to its end before the program ends.
((durata_ms * 10 >= saluto_ms * 9)) || fallisci "ended ${durata_ms} ms after the click, the farewell lasts ${saluto_ms} ms"
echo "ended ${durata_ms} ms after the click on ($x, $y); the farewell lasts ${saluto_ms} ms"
