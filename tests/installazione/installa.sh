#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree a desktop
# expects: the program, its voice, a menu entry that validates and launches
# that program, and the window's own icon at 16, 32 and 48 pixels.
#
#   installa.sh CMAKE BUILD_DIR BUILT_PICTURES BUILT_SOUNDS DESKTOP_ID
set -euo pipefail
export LC_ALL=C.UTF-8

CMAKE="$1"
COSTRUZIONE="$2"
FIGURE="$3"
SUONI="$4"
ID="$5"

PREFISSO="$(mktemp -d "${TMPDIR:-/tmp}/lotto_installa.XXXXXX")"
trap 'rm -rf "$PREFISSO"' EXIT

fallisci() {
    echo "FAIL: $*" >&2
    exit 1
}

"$CMAKE" --install "$COSTRUZIONE" --prefix "$PREFISSO" >"$PREFISSO/.log" 2>&1 ||
    { cat "$PREFISSO/.log" >&2; fallisci "cmake --install failed"; }

# --- the program and its voice ---
[[ -f "$PREFISSO/bin/lotto" && -x "$PREFISSO/bin/lotto" ]] || fallisci "bin/lotto is missing or not executable"
quanti="$(find "$SUONI" -type f -name '*.wav' | wc -l)"
((quanti > 0)) || fallisci "the build's sound folder $SUONI holds no sound"
diff -r "$SUONI" "$PREFISSO/share/lotto/suoni" >&2 || fallisci "share/lotto/suoni differs from the built sounds"

# --- the menu entry ---
VOCE="$PREFISSO/share/applications/$ID.desktop"
[[ -f "$VOCE" ]] || fallisci "share/applications/$ID.desktop is missing"
# Errors fail the validator; its warnings count as failures here too.
esito="$(desktop-file-validate "$VOCE" 2>&1)" || fallisci "desktop-file-validate: $esito"
[[ -z "$(grep -v '^.*: hint: ' <<<"$esito" || true)" ]] || fallisci "desktop-file-validate: $esito"

# The value of a key in the [Desktop Entry] group, empty when absent.
valore() {
    awk -v chiave="$1" '
        /^\[/ { gruppo = $0; next }
        gruppo == "[Desktop Entry]" && index($0, chiave "=") == 1 { print substr($0, length(chiave) + 2); exit }
    ' "$VOCE"
}

[[ "$(valore Type)" == "Application" ]] || fallisci "Type is \"$(valore Type)\""
for chiave in Name 'Name[it]' Comment 'Comment[it]'; do
    [[ -n "$(valore "$chiave")" ]] || fallisci "the entry has no $chiave"
done
[[ "$(valore Name)" != "$(valore 'Name[it]')" ]] || fallisci "the Italian name is the English one"
[[ ";$(valore Categories)" == *";Game;"* ]] || fallisci "Categories \"$(valore Categories)\" lack Game"

comando="$(valore Exec)"
programma="${comando%% *}"
[[ "$programma" == "lotto" ]] || fallisci "Exec is \"$comando\", expected the program lotto"
[[ -x "$PREFISSO/bin/$programma" ]] || fallisci "Exec names $programma, which bin/ does not hold"

# --- the icon: the window's own drawings, at their sizes ---
ICONA="$(valore Icon)"
[[ "$ICONA" == "lotto" ]] || fallisci "Icon is \"$ICONA\", expected lotto"
for lato in 16 32 48; do
    file_icona="$PREFISSO/share/icons/hicolor/${lato}x${lato}/apps/$ICONA.png"
    [[ -f "$file_icona" ]] || fallisci "share/icons/hicolor/${lato}x${lato}/apps/$ICONA.png is missing"
    tipo="$(file -b "$file_icona")"
    [[ "$tipo" == "PNG image data, $lato x $lato,"* ]] || fallisci "the ${lato}px icon is \"$tipo\""
    cmp -s "$file_icona" "$FIGURE/icona_$lato.png" || fallisci "the ${lato}px icon is not the drawing of the window's icona_$lato.png"
done

echo "installed tree in order: bin/lotto, $quanti sounds, $ID.desktop, icon $ICONA at 16, 32 and 48 px"
