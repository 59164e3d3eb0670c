# An X server of the caller's own, for the tests that run the real program
# and for the benches. Sourced, not run.
#
#   avvia_schermo_virtuale DIR
# starts Xvfb at 1280 x 1024, 96 DPI, on the first free display: Xvfb picks
# the number itself and reports it, so servers started side by side never
# meet. Sets PID_SCHERMO and exports DISPLAY; returns non-zero (with the
# server's log on stderr) when the server does not come up.

avvia_schermo_virtuale() {
    local cartella="$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
        3>"$cartella/display" >"$cartella/xvfb.log" 2>&1 &
    PID_SCHERMO=$!
    for _ in $(seq 100); do
        if [[ -s "$cartella/display" ]]; then
            export DISPLAY=":$(head -n 1 "$cartella/display")"
            return 0
        fi
        kill -0 "$PID_SCHERMO" 2>/dev/null || break
        sleep 0.1
    done
    cat "$cartella/xvfb.log" >&2
    echo "the X server did not start" >&2
    return 1
}
