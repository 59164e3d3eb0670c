#!/usr/bin/python3
# Drives the real game through the accessibility bus, as a screen reader
# user would, and checks what the ticket windows show.
#
#   finestre_schede.py SET_FILE
#
# Loads SET_FILE with "CARICA INSIEME DI SCHEDE" (the file dialog filled in
# through its accessible text box), then:
#   - "COMPILA NUOVA SCHEDA" shows the editor with its caption;
#   - a real double click (xdotool, at the place the accessibility bus gives
#     for the first title) shows the viewer with that title in its title box;
#   - with sounds off, a real click on a closed number box of the viewer
#     gives the hint in an "Avviso" box.
# Prints what it finds; exits non-zero at the first thing that is not so.

import subprocess
import sys

import pyatspi

from lettore_schermo import aspetta, carica_insieme, cerca, fallisci, finestra_principale, finestre, premi, testo

FILE = sys.argv[1]

app, principale = finestra_principale()
carica_insieme(app, principale, FILE)

# "COMPILA NUOVA SCHEDA": the editor, with its caption.
premi(cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="COMPILA NUOVA SCHEDA"))
editor = aspetta("no editor window with its caption",
                 lambda: next((f for f in finestre(app) if f.name == "Compila la tua schedina, hai 10000 punti"
                               and f.getState().contains(pyatspi.STATE_SHOWING)), None))
print("editor: " + editor.name, flush=True)

# A double click on the first title of the existing tickets.
lista = cerca(principale, pyatspi.ROLE_LIST, nome="Schede Esistenti")
if lista is None:
    fallisci("no list \"Schede Esistenti\"")
voce = aspetta("no title in the list", lambda: cerca(lista, pyatspi.ROLE_LIST_ITEM))
titolo = voce.name
riquadro = voce.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
x = riquadro.x + riquadro.width // 2
y = riquadro.y + riquadro.height // 2
subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1"],
               check=True, timeout=10)


def titolo_nel_visore():
    for f in finestre(app):
        if not f.getState().contains(pyatspi.STATE_SHOWING):
            continue
        casella = cerca(f, pyatspi.ROLE_TEXT, nome="Titolo scheda")
        if casella is not None and cerca(f, pyatspi.ROLE_PUSH_BUTTON, nome="Modifica") is not None:
            if testo(casella) == titolo:
                return f
    return None


visore = aspetta("the viewer did not show \"%s\"" % titolo, titolo_nel_visore)
print("viewer: \"%s\"" % titolo, flush=True)

# Sounds off, then a click on the viewer's fifth number box, which is closed.
premi(aspetta("no menu item \"Disabilita i suoni\"",
              lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="Disabilita i suoni")))
aspetta("the sounds were not switched off",
        lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="Riabilita i suoni"))
casella = cerca(visore, pyatspi.ROLE_TEXT, nome="Numero 5")
if casella is None or casella.getState().contains(pyatspi.STATE_ENABLED):
    fallisci("the viewer's fifth number box is not there, closed")
riquadro = casella.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", "--sync", str(riquadro.x + riquadro.width // 2),
                str(riquadro.y + riquadro.height // 2), "click", "1"], check=True, timeout=10)


def suggerimento():
    for f in finestre(app):
        if f.getState().contains(pyatspi.STATE_SHOWING) and f.name == "Avviso" \
                and cerca(f, pyatspi.ROLE_LABEL, nome="Clicca su modifica per modificare") is not None:
            return f
    return None


aspetta("no hint after a click on a closed number box", suggerimento)
print("hint: Clicca su modifica per modificare", flush=True)
