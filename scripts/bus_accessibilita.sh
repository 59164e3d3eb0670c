# The accessibility bus on the current session bus, as a desktop starts it
# for a screen reader. Sourced, not run; used by the tests that drive the
# real program through it and by the accessibility bench.
#
#   avvia_bus_accessibilita LOG_DIR
# starts the bus launcher and the registry daemon, adds their process ids to
# the caller's array PID_AIUTANTI, and returns non-zero (with the launcher's
# log on stderr) when the bus does not come up. Programs join it with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; clients find it through the session bus.

avvia_bus_accessibilita() {
    local registri="$1" indirizzo=""
    # Clients must find this session's bus, not the caller's.
    unset AT_SPI_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$registri/bus.log" 2>&1 &
    PID_AIUTANTI+=($!)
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
    if [[ -z "$indirizzo" ]]; then
        cat "$registri/bus.log" >&2
        echo "the accessibility bus did not start" >&2
        return 1
    fi
    AT_SPI_BUS_ADDRESS="$indirizzo" /usr/libexec/at-spi2-registryd >"$registri/registro.log" 2>&1 &
    PID_AIUTANTI+=($!)
}
