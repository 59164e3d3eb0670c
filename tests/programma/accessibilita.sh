# Shared by the tests that drive the real program through the accessibility
# bus, as a screen reader would. Sourced after comune.sh, inside a session
# bus of the test's own (the script re-runs itself under dbus-run-session);
# `avvia_bus_accessibilita "$LAVORO" || fallisci ...` starts the bus.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/bus_accessibilita.sh"

# insieme_di_prova FILE TITLE...: a set file holding one ticket per title
# (number 7 on Bari, Estratto for 1).
insieme_di_prova() {
    local file="$1"
    shift
    /usr/bin/python3 - "$file" "$@" <<'PY'
import struct, sys
with open(sys.argv[1], "wb") as f:
    for titolo in sys.argv[2:]:
        ruote = [1] + [0] * 11
        numeri = [7] + [0] * 10
        giocata = [1] + [0] * 5
        puntata = [10000] + [0] * 5
        f.write(titolo.encode("cp1252").ljust(20, b" ")[:20] + struct.pack("<12h", *ruote)
                + struct.pack("<11h", *numeri) + struct.pack("<6h", *giocata) + struct.pack("<6q", *puntata))
PY
}
