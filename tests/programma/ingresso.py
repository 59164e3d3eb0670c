#!/usr/bin/python3
# The player's input into the editor's number and stake boxes on the real
# game: real clicks and keys (xdotool) on an X server, with sounds off so
# that every notice is a message box, read through the accessibility bus.
#
#   ingresso.py SET_FILE
#
#   - two clicks on a closed number box raise no Click: no notice; a click
#     on the open box after a lone "0" does give one, so clicks get there;
#   - Ctrl+Backspace is refused like any character that is not a digit;
#   - Shift+Insert and the middle button paste nothing into a number or a
#     stake box, while the same keys and button paste into the title box;
#   - keys with Alt or the Super key held raise no KeyPress: no notice, and
#     nothing of them gets into a number or a stake box, not even a digit,
#     and Backspace or Delete held with them deletes nothing;
#   - AltGr with a letter is a character of the keyboard's layout (the X
#     server runs the Italian one, "€" on AltGr+E): refused with the notice,
#     and nothing into the box.
# Prints what it finds; exits non-zero at the first thing that is not so.

import sys
import time

import pyatspi

from giocatore import aspetta, applicazione, carica_insieme, cerca, clic, fallisci, finestre, premi, \
    principale_sul_lotto, suoni_spenti, testo, xdotool

FILE = sys.argv[1]


def aperta(casella):
    return casella.getState().contains(pyatspi.STATE_ENABLED)


def avviso_mostrato(titolo, messaggio=None):
    for f in finestre(app):
        if f.getState().contains(pyatspi.STATE_SHOWING) and f.name == titolo:
            if messaggio is None or cerca(f, pyatspi.ROLE_LABEL, nome=messaggio) is not None:
                return f
    return None


def avviso(messaggio):
    """Waits for the "Errore" box with this message, and closes it with its OK."""
    scatola = aspetta("no \"Errore\" box \"%s\"" % messaggio, lambda: avviso_mostrato("Errore", messaggio))
    premi(aspetta("no OK in the \"Errore\" box", lambda: cerca(scatola, pyatspi.ROLE_PUSH_BUTTON, nome="OK")))
    aspetta("the \"Errore\" box did not close", lambda: avviso_mostrato("Errore") is None)


def nessun_avviso(cosa):
    """What the player did gave no box: none shows a while later."""
    limite = time.time() + 1.5
    while time.time() < limite:
        if avviso_mostrato("Errore") is not None:
            fallisci(cosa + " gave an \"Errore\" box")
        time.sleep(0.1)


def scrivi(casella, tasti):
    clic(casella)
    xdotool("type", "--delay", 80, tasti)


app = aspetta("the game did not appear on the accessibility bus", applicazione)
principale = principale_sul_lotto(app)
carica_insieme(app, principale, FILE)
suoni_spenti(principale)
premi(cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="COMPILA NUOVA SCHEDA"))
editor = aspetta("no editor window",
                 lambda: next((f for f in finestre(app) if f.name.startswith("Compila la tua schedina")
                               and f.getState().contains(pyatspi.STATE_SHOWING)), None))
numeri = [aspetta("no box \"Numero %d\"" % (i + 1), lambda i=i: cerca(editor, pyatspi.ROLE_TEXT, nome="Numero %d" % (i + 1)))
          for i in range(10)]
titolo = aspetta("no title box", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Titolo scheda"))
puntata = aspetta("no stake box of Estratto", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Puntata Estratto"))

# "5" into the first box opens the second; the fourth stays closed.
scrivi(numeri[0], "5")
aspetta("\"5\" did not go into the first box and open the second",
        lambda: testo(numeri[0]) == "5" and aperta(numeri[1]))
if aperta(numeri[3]):
    fallisci("the fourth box is open")

# Two clicks on the closed fourth box, apart: no Click, no check, no notice.
clic(numeri[3])
time.sleep(0.8)
clic(numeri[3])
nessun_avviso("two clicks on the closed fourth box")
print("two clicks on the closed fourth box: no notice", flush=True)

# A lone "0" in the second box, then a click on the open third: the notice.
scrivi(numeri[1], "0")
aspetta("\"0\" did not go into the second box", lambda: testo(numeri[1]) == "0" and aperta(numeri[2]))
clic(numeri[2])
avviso("Introduci un valore compreso tra 1 e 90")
aspetta("the \"0\" was not taken away", lambda: testo(numeri[1]) == "")
print("a click on the open third box after a \"0\": the notice", flush=True)

# Ctrl+Backspace in "5": refused, and the 5 stays.
clic(numeri[0])
xdotool("key", "ctrl+BackSpace")
avviso("Puoi solo introdurre cifre")
if testo(numeri[0]) != "5":
    fallisci("Ctrl+Backspace left \"%s\" in the first box" % testo(numeri[0]))
print("Ctrl+Backspace: refused, the 5 stays", flush=True)

# "ab" typed into the title, selected (the selection of the X server) and
# copied (the clipboard).
scrivi(titolo, "ab")
xdotool("key", "ctrl+a", "ctrl+c")
aspetta("\"ab\" did not go into the title", lambda: testo(titolo) == "ab")

# Neither the clipboard nor the selection gets into a number or a stake box.
for casella in (numeri[0], puntata):
    prima = testo(casella)
    clic(casella)
    xdotool("key", "shift+Insert")
    clic(casella, 2)
    nessun_avviso("pasting into \"%s\"" % casella.name)
    if testo(casella) != prima:
        fallisci("pasting put \"%s\" into \"%s\"" % (testo(casella), casella.name))
print("Shift+Insert and the middle button: nothing into a number or a stake box", flush=True)

# The same keys and button paste into the title box, a plain text box.
clic(titolo)
xdotool("key", "End", "shift+Insert")
aspetta("Shift+Insert pasted nothing into the title", lambda: testo(titolo) == "abab")
clic(titolo, 2)
aspetta("the middle button pasted nothing into the title", lambda: len(testo(titolo)) == 6)
print("Shift+Insert and the middle button paste into the title: \"%s\"" % testo(titolo), flush=True)

# Qt gives a key with Alt or the Super key held as the key's character with
# the Alt or Meta modifier: Alt+1 is "1", which the box holding "9" would
# refuse as out of range, and Alt+A is "a", which the key filter would refuse.
clic(numeri[1])
xdotool("type", "--delay", 80, "9")
aspetta("\"9\" did not go into the second box", lambda: testo(numeri[1]) == "9")
scrivi(puntata, "3")
aspetta("\"3\" did not go into the stake box", lambda: testo(puntata) == "3")
# Nor does such a key delete: Backspace with the caret after the digit,
# Delete with the caret before it (End and Home move the caret, and raise no
# KeyPress either).
TASTI = [("alt+1",), ("alt+a",), ("super+b",), ("End", "alt+BackSpace"), ("End", "ctrl+alt+BackSpace"),
         ("End", "alt+shift+BackSpace"), ("End", "super+BackSpace"), ("Home", "alt+Delete"), ("Home", "super+Delete")]
for casella, tenuto in ((numeri[1], "9"), (puntata, "3")):
    clic(casella)
    for tasti in TASTI:
        xdotool("key", *tasti)
        nessun_avviso("%s in \"%s\"" % (" ".join(tasti), casella.name))
        if testo(casella) != tenuto:
            fallisci("%s turned \"%s\" into \"%s\" in \"%s\""
                     % (" ".join(tasti), tenuto, testo(casella), casella.name))
    # Leaving the box keeps it as it was.
    xdotool("key", "Tab")
    nessun_avviso("Tab out of \"%s\"" % casella.name)
    if testo(casella) != tenuto:
        fallisci("after the keys with Alt or Super and Tab, \"%s\" holds \"%s\", not \"%s\""
                 % (casella.name, testo(casella), tenuto))
print("Alt+1, Alt+A, Super+B: no notice, nothing into a number or a stake box", flush=True)
print("Alt, Ctrl+Alt, Alt+Shift or Super with Backspace, Alt or Super with Delete: no notice, nothing deleted",
      flush=True)

# AltGr is the key a player's keyboard sends as keycode 108, ISO_Level3_Shift
# in the Italian layout: with E it types "€", a character like any other.
ALTGR = "108"
for casella, tenuto in ((numeri[1], "9"), (puntata, "3")):
    clic(casella)
    xdotool("keydown", ALTGR, "key", "e", "keyup", ALTGR)
    avviso("Puoi solo introdurre cifre")
    if testo(casella) != tenuto:
        fallisci("AltGr+E turned \"%s\" into \"%s\" in \"%s\"" % (tenuto, testo(casella), casella.name))
print("AltGr+E (\"\u20ac\"): refused with the notice, nothing into a number or a stake box", flush=True)
