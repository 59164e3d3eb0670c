#!/usr/bin/env bash
# Makes every sound file of the catalogue: the voice with espeak-ng (Italian),
# the click and the tunes with sox. Each file is 22050 Hz, 16-bit, mono PCM.
#
#   genera_suoni.sh CATALOGUE OUTPUT_FOLDER ESPEAK_NG SOX
#
# The folders named by the catalogue are emptied first, so they hold exactly
# the catalogue's files. The files are made in parallel, one job per line.
set -euo pipefail

# The three voices. The witty one is higher, quicker and of another timbre, so
# that the player hears at once which set of sounds is on.
VOCE_NORMALE=(-v it -s 165 -p 45)
VOCE_SPIRITOSA=(-v it+f2 -s 185 -p 75)
VOCE_VINCITA=(-v it+m3 -s 175 -p 60)

FORMATO=(-r 22050 -c 1 -b 16 -e signed-integer)

# --- One file --------------------------------------------------------------

# Trims the blanks around a field, into REPLY (no subshell: this runs often).
pulisci() {
    REPLY="$1"
    REPLY="${REPLY#"${REPLY%%[![:space:]]*}"}"
    REPLY="${REPLY%"${REPLY##*[![:space:]]}"}"
}

# sintetizza OUT EFFECTS...: sox's synth, in the common format.
sintetizza() {
    local uscita="$1"
    shift
    "$SOX" -q -n "${FORMATO[@]}" "$uscita" "$@"
}

# melodia OUT NOTE:SECONDS...: plucked notes one after the other.
melodia() {
    local uscita="$1"
    shift
    local pezzi=() i=0 nota durata
    for passo in "$@"; do
        nota="${passo%%:*}"
        durata="${passo##*:}"
        sintetizza "$uscita.n$i.wav" synth "$durata" pluck "$nota" fade q 0.005 "$durata" 0.05
        pezzi+=("$uscita.n$i.wav")
        i=$((i + 1))
    done
    "$SOX" -q "${pezzi[@]}" "$uscita"
    rm -f "${pezzi[@]}"
}

# parla OUT TEXT VOICE...: espeak-ng speaks, the silence around it is cut.
parla() {
    local uscita="$1" testo="$2"
    shift 2
    "$ESPEAK" "$@" -w "$uscita.grezzo.wav" -- "$testo"
    "$SOX" -q "$uscita.grezzo.wav" "${FORMATO[@]}" "$uscita" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.02 0.05
    rm -f "$uscita.grezzo.wav"
}

# pezzo OUT KIND TEXT: one piece of a sound.
pezzo() {
    local uscita="$1" tipo="$2" testo="$3"
    case "$tipo" in
    voce) parla "$uscita" "$testo" "${VOCE_NORMALE[@]}" ;;
    spiritosa) parla "$uscita" "$testo" "${VOCE_SPIRITOSA[@]}" ;;
    vincita) parla "$uscita" "$testo" "${VOCE_VINCITA[@]}" ;;
    click) sintetizza "$uscita" synth 0.06 sine 1800 fade q 0.002 0.06 0.055 vol 0.8 ;;
    sigla) melodia "$uscita" C5:0.11 E5:0.11 G5:0.11 C6:0.3 ;;
    sigla_breve) melodia "$uscita" G5:0.1 C6:0.22 ;;
    sigla_fine) melodia "$uscita" G5:0.12 E5:0.12 C5:0.3 ;;
    ding) sintetizza "$uscita" synth 0.25 pluck E6 fade q 0.002 0.25 0.2 ;;
    fischio) sintetizza "$uscita" synth 0.45 sine 2400-500 fade q 0.02 0.45 0.15 vol 0.6 ;;
    trombone)
        local note=() i=0
        for passo in G3:0.25 F#3:0.25 F3:0.25 E3:0.6; do
            sintetizza "$uscita.t$i.wav" synth "${passo##*:}" sawtooth "${passo%%:*}" vol 0.5 lowpass 1200 fade q 0.01 "${passo##*:}" 0.08
            note+=("$uscita.t$i.wav")
            i=$((i + 1))
        done
        "$SOX" -q "${note[@]}" "$uscita"
        rm -f "${note[@]}"
        ;;
    errore) sintetizza "$uscita" synth 0.3 square 110 vol 0.4 lowpass 2000 fade q 0.01 0.3 0.05 ;;
    *)
        echo "genera_suoni: unknown kind \"$tipo\"" >&2
        return 1
        ;;
    esac
}

# uno LINE: makes the file of one catalogue line.
uno() {
    local riga="$1" nome tipi testo
    IFS='|' read -r nome tipi testo <<<"$riga"
    pulisci "$nome" && nome="$REPLY"
    pulisci "$tipi" && tipi="$REPLY"
    pulisci "$testo" && testo="$REPLY"

    # Each line runs in a process of its own: its scratch folder goes with it.
    lavoro="$(mktemp -d "${TMPDIR:-/tmp}/genera_suoni.XXXXXX")"
    trap 'rm -rf "$lavoro"' EXIT

    local pezzi=() i=0 tipo
    IFS='+' read -r -a parti <<<"$tipi"
    for tipo in "${parti[@]}"; do
        pulisci "$tipo" && tipo="$REPLY"
        pezzo "$lavoro/p$i.wav" "$tipo" "$testo"
        pezzi+=("$lavoro/p$i.wav")
        i=$((i + 1))
    done
    # Every file peaks just below full scale, so the voice and the tunes
    # sound equally loud; the file appears whole or not at all.
    "$SOX" -q "${pezzi[@]}" "${FORMATO[@]}" "$lavoro/fatto.wav" norm -1
    mv "$lavoro/fatto.wav" "$USCITA/$nome"
}

if [[ "${1:-}" == "--uno" ]]; then
    uno "$2"
    exit
fi

# --- The whole catalogue ----------------------------------------------------

if (($# != 4)); then
    echo "usage: $0 CATALOGUE OUTPUT_FOLDER ESPEAK_NG SOX" >&2
    exit 2
fi
CATALOGO="$1"
export USCITA="$2" ESPEAK="$3" SOX="$4"

# The lines that name a file; comments and blank lines are skipped.
righe="$(grep -v -E '^[[:space:]]*(#|$)' "$CATALOGO")"

# Checks the catalogue before anything is made: three fields, a folder and
# a .wav name, known kinds, a text for every voice, no name twice.
errori=0
declare -A visti=()
while IFS= read -r riga; do
    IFS='|' read -r nome tipi testo resto <<<"$riga"
    pulisci "$nome" && nome="$REPLY"
    pulisci "$tipi" && tipi="$REPLY"
    pulisci "${testo:-}" && testo="$REPLY"
    if [[ -n "${resto:-}" || "$nome" != */*.wav || "$riga" == *';'* || "$riga" == *'['* || "$riga" == *']'* ]]; then
        echo "genera_suoni: bad line: $riga" >&2
        errori=1
        continue
    fi
    if [[ -n "${visti[$nome]:-}" ]]; then
        echo "genera_suoni: \"$nome\" listed twice" >&2
        errori=1
    fi
    visti[$nome]=1
    IFS='+' read -r -a parti <<<"$tipi"
    for tipo in "${parti[@]}"; do
        pulisci "$tipo" && tipo="$REPLY"
        case "$tipo" in
        voce | spiritosa | vincita)
            if [[ -z "$testo" ]]; then
                echo "genera_suoni: \"$nome\" has a voice but nothing to say" >&2
                errori=1
            fi
            ;;
        click | sigla | sigla_breve | sigla_fine | ding | fischio | trombone | errore) ;;
        *)
            echo "genera_suoni: \"$nome\": unknown kind \"$tipo\"" >&2
            errori=1
            ;;
        esac
    done
done <<<"$righe"
((errori == 0)) || exit 1

# Empties the catalogue's top folders ("Aggiunte/Spiritose" empties
# "Aggiunte"), so that no file left by an older catalogue survives.
declare -A cartelle=() radici=()
while IFS= read -r riga; do
    pulisci "${riga%%|*}"
    cartelle[${REPLY%/*}]=1
    radici[${REPLY%%/*}]=1
done <<<"$righe"
mkdir -p "$USCITA"
for radice in "${!radici[@]}"; do
    rm -rf "${USCITA:?}/$radice"
done
for cartella in "${!cartelle[@]}"; do
    mkdir -p "$USCITA/$cartella"
done

lavori="$(nproc 2>/dev/null || echo 4)"
printf '%s\n' "$righe" | xargs -d '\n' -n 1 -P "$lavori" bash "$0" --uno

# Every line has its file.
mancano=0
while IFS= read -r riga; do
    pulisci "${riga%%|*}"
    if [[ ! -s "$USCITA/$REPLY" ]]; then
        echo "genera_suoni: \"$REPLY\" was not made" >&2
        mancano=1
    fi
done <<<"$righe"
exit "$mancano"
