# Shared by the tests that drive the real program through the accessibility
# bus, as a screen reader would. Sourced first, before comune.sh and with no
# arguments of its own: it re-runs the sourcing script under a session bus of
# the test's own (dbus-run-session), and takes the marker of that second run
# off the script's arguments. `avvia_gioco_sul_bus PROGRAM` starts the bus
# and the game on it.

if [[ "${1:-}" != "--sul-bus" ]]; then
    exec dbus-run-session -- bash "$0" --sul-bus "$@"
fi
shift

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/bus_accessibilita.sh"

# The tests' Python scripts share giocatore.py beside them; its
# compiled copy stays out of the source tree.
export PYTHONDONTWRITEBYTECODE=1

# insieme_di_prova FILE TITLE...: a set file holding one ticket per title
# (number 7 on Bari, Estratto for 1). A title given as TITLE=N,N,... plays
# those numbers (up to ten) on every wheel ("TUTTE") instead, Estratto for 10.
insieme_di_prova() {
    local file="$1"
    shift
    /usr/bin/python3 - "$file" "$@" <<'PY'
import struct, sys
with open(sys.argv[1], "wb") as f:
    for voce in sys.argv[2:]:
        titolo, _, scelti = voce.partition("=")
        if scelti:
            scelti = [int(n) for n in scelti.split(",")]
            ruote = [0] * 10 + [1, 0]
            numeri = scelti + [0] * (11 - len(scelti))
            puntata = [100000] + [0] * 5
        else:
            ruote = [1] + [0] * 11
            numeri = [7] + [0] * 10
            puntata = [10000] + [0] * 5
        giocata = [1] + [0] * 5
        f.write(titolo.encode("cp1252").ljust(20, b" ")[:20] + struct.pack("<12h", *ruote)
                + struct.pack("<11h", *numeri) + struct.pack("<6h", *giocata) + struct.pack("<6q", *puntata))
PY
}

# avvia_gioco_sul_bus PROGRAM: an X server and an accessibility bus of the
# test's own, then the game joined to the bus, its window up.
avvia_gioco_sul_bus() {
    avvia_schermo
    avvia_bus_accessibilita "$LAVORO" || fallisci "the accessibility bus did not start"
    avvia_gioco "$1" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    attendi_finestra 20
}
