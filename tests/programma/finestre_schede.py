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

import sys

import pyatspi

from giocatore import aspetta, applicazione, carica_insieme, centro, cerca, clic, fallisci, finestre, premi, \
    principale_sul_lotto, sposta_il_mouse, suoni_spenti, testo, xdotool

FILE = sys.argv[1]

app = aspetta("the game did not appear on the accessibility bus", applicazione)
principale = principale_sul_lotto(app)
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
sposta_il_mouse(*centro(voce))
xdotool("click", "--repeat", 2, "--delay", 80, 1)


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
suoni_spenti(principale)
casella = cerca(visore, pyatspi.ROLE_TEXT, nome="Numero 5")
if casella is None or casella.getState().contains(pyatspi.STATE_ENABLED):
    fallisci("the viewer's fifth number box is not there, closed")
clic(casella)


def suggerimento():
    for f in finestre(app):
        if f.getState().contains(pyatspi.STATE_SHOWING) and f.name == "Avviso" \
                and cerca(f, pyatspi.ROLE_LABEL, nome="Clicca su modifica per modificare") is not None:
            return f
    return None


aspetta("no hint after a click on a closed number box", suggerimento)
print("hint: Clicca su modifica per modificare", flush=True)
