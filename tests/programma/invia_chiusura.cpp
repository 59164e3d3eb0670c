// Asks a window to close the way a window manager does when the player
// presses the close button: a WM_DELETE_WINDOW message of the WM_PROTOCOLS
// protocol, sent to the window itself.
//
//   invia_chiusura WINDOW_ID
//
// WINDOW_ID in decimal or 0x-hexadecimal, as xdotool and xwininfo print it.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    char *fine = nullptr;
    const unsigned long finestra = std::strtoul(argv[1], &fine, 0);
    if (fine == argv[1] || *fine != '\0' || finestra == 0) {
        std::fprintf(stderr, "invia_chiusura: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }

    Display *schermo = XOpenDisplay(nullptr);
    if (schermo == nullptr) {
        std::fprintf(stderr, "invia_chiusura: cannot open the display\n");
        return 1;
    }

    XEvent evento{};
    evento.xclient.type = ClientMessage;
    evento.xclient.window = finestra;
    evento.xclient.message_type = XInternAtom(schermo, "WM_PROTOCOLS", False);
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = long(XInternAtom(schermo, "WM_DELETE_WINDOW", False));
    evento.xclient.data.l[1] = CurrentTime;

    const Status inviato = XSendEvent(schermo, finestra, False, NoEventMask, &evento);
    XSync(schermo, False);
    XCloseDisplay(schermo);
    if (inviato == 0) {
        std::fprintf(stderr, "invia_chiusura: the message could not be sent\n");
        return 1;
    }
    return 0;
}
