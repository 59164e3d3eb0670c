#!/usr/bin/env bash
# Runs a test program on an X server of its own (Xvfb, 1280 x 1024 at 96 DPI)
# through the real X11 platform, for what the headless platform cannot show,
# such as the fonts the windows are drawn in. The server ends with the test.
#
#   su_schermo_virtuale.sh PROGRAM [ARGS...]
source "$(dirname "$0")/programma/comune.sh"

avvia_schermo
# No session bus either: nothing of the caller's desktop (its accessibility
# bus, its portals) reaches the test, and no D-Bus connection is left open at
# exit, whose buffers the leak sanitizer would report.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$LAVORO" "$@"
