#!/usr/bin/env bash
# Running the game with an audio device, the start-up speaks: SDL's disk
# driver writes what the program plays into a pipe, and what comes out holds
# the two start sounds, one after the other, before the window appears.
#
#   avvio_audio.sh PROGRAM SOUND_FOLDER
source "$(dirname "$0")/comune.sh"
PROGRAMMA="$1"
SUONI="$2"

primo="$SUONI/Lotto/inizio_programma.wav"
secondo="$SUONI/Aggiunte/Spiritose/il lotto quando vuoi da normalizzare.wav"
[[ -s "$primo" && -s "$secondo" ]] || fallisci "the start sounds are missing in $SUONI"

# The driver opens its file afresh for every sound, truncating it: a pipe
# read by one reader keeps them all. This shell holds the pipe open as well,
# so the reader sees no end between two sounds.
mkfifo "$LAVORO/uscita_audio"
exec 3<>"$LAVORO/uscita_audio"
cat "$LAVORO/uscita_audio" >"$LAVORO/audio.raw" 3>&- &
PID_AIUTANTI+=($!)

avvia_schermo
avvia_gioco "$PROGRAMMA" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$LAVORO/uscita_audio"
attendi_finestra 20
termina_processo "$PID_GIOCO"
PID_GIOCO=""
exec 3>&-
for _ in $(seq 50); do
    kill -0 "${PID_AIUTANTI[0]}" 2>/dev/null || break
    sleep 0.1
done

# The driver writes the files' own samples (22050 Hz, 16-bit, mono).
formato=(-t raw -r 22050 -e signed-integer -b 16 -c 1)
[[ -s "$LAVORO/audio.raw" ]] || fallisci "nothing was played"
statistiche="$(sox "${formato[@]}" "$LAVORO/audio.raw" -n stat 2>&1)"
udito="$(awk '/^Length \(seconds\)/ { print $3 }' <<<"$statistiche")"
rms="$(awk '/^RMS +amplitude/ { print $3 }' <<<"$statistiche")"
atteso="$(awk -v a="$(soxi -D "$primo")" -v b="$(soxi -D "$secondo")" 'BEGIN { print a + b }')"
echo "played ${udito} s (the two start sounds last ${atteso} s), RMS amplitude ${rms}"

# Each sound to its end, and a device left open a little longer adds only a
# short silence.
awk -v u="$udito" -v a="$atteso" 'BEGIN { exit !(u >= 0.95 * a && u <= a + 1.5) }' ||
    fallisci "played ${udito} s, expected about ${atteso} s"
awk -v r="$rms" 'BEGIN { exit !(r > 0.05) }' || fallisci "what was played is silent (RMS ${rms})"
