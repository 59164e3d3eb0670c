# Shared by the tests that drive the real program through the accessibility
# bus, as a screen reader would. Sourced after comune.sh, inside a session
# bus of the test's own (the script re-runs itself under dbus-run-session).

# avvia_bus_accessibilita: the accessibility bus and its registry on this
# session bus; the game joins them with QT_LINUX_ACCESSIBILITY_ALWAYS_ON.
avvia_bus_accessibilita() {
    unset AT_SPI_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$LAVORO/bus.log" 2>&1 &
    PID_AIUTANTI+=($!)
    local indirizzo=""
    for _ in $(seq 100); do
        # Asked for its address before it owns its name, the session bus
        # would start a second launcher.
        if dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; then
            indirizzo="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress)"
            indirizzo="${indirizzo//[[:space:]]/}"
            break
        fi
        sleep 0.1
    done
    [[ -n "$indirizzo" ]] || { cat "$LAVORO/bus.log" >&2; fallisci "the accessibility bus did not start"; }
    AT_SPI_BUS_ADDRESS="$indirizzo" /usr/libexec/at-spi2-registryd >"$LAVORO/registro.log" 2>&1 &
    PID_AIUTANTI+=($!)
}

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
