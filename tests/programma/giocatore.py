# The player's hands on the real game, for the tests that drive it through
# the accessibility bus (pyatspi) and the X server (xdotool). Imported by
# those tests; every wait is bounded, and the first thing that is not so
# ends the test with "FAIL: ...".

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

# The game answers the bus from its event loop, and a handler that plays a
# sound (a tab's, a win's) holds that loop until the sound has ended: an
# answer can come seconds later, not within the client's usual 0.8 s.
Atspi.set_timeout(30000, 60000)


def fallisci(testo):
    print("FAIL: " + testo, flush=True)
    sys.exit(1)


def aspetta(descrizione, funzione, secondi=20, passo=0.2):
    """The first true answer of `funzione` within `secondi`, asked every
    `passo` seconds; fails otherwise."""
    limite = time.time() + secondi
    while time.time() < limite:
        try:
            risultato = funzione()
        except Exception:
            risultato = None
        if risultato:
            return risultato
        time.sleep(passo)
    fallisci(descrizione)


def applicazione():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Lotto":
            return app
    return None


def cerca(radice, ruolo, nome=None, inizio=None):
    def adatto(acc):
        if acc is None or acc.getRole() != ruolo:
            return False
        if nome is not None and acc.name != nome:
            return False
        if inizio is not None and not acc.name.startswith(inizio):
            return False
        return True
    return pyatspi.findDescendant(radice, adatto, breadth_first=True)


def finestre(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def premi(pulsante):
    azioni = pulsante.queryAction()
    for i in range(azioni.nActions):
        if azioni.getName(i).lower() in ("press", "click", "activate"):
            azioni.doAction(i)
            return
    fallisci("no press action on " + pulsante.name)


def testo(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def xdotool(*argomenti):
    subprocess.run(["xdotool"] + [str(a) for a in argomenti], check=True, timeout=10)


def centro(acc):
    riquadro = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return riquadro.x + riquadro.width // 2, riquadro.y + riquadro.height // 2


def sposta_il_mouse(x, y):
    """The pointer moved to x, y, and there when this returns. (xdotool's own
    --sync waits for a move, and waits for ever when the pointer is there
    already.)"""
    xdotool("mousemove", x, y)
    dove = "x:%d y:%d " % (x, y)
    aspetta("the pointer did not move to %d, %d" % (x, y),
            lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True, text=True,
                                   timeout=5).stdout.startswith(dove), 10)


def clic(acc, pulsante=1):
    """A real click of the mouse on the middle of what `acc` shows."""
    sposta_il_mouse(*centro(acc))
    xdotool("click", pulsante)


def clic_in(punto, volte=1):
    """A real click, or `volte` clicks in a row (a double click), of the left
    button at `punto`, a place on the screen."""
    sposta_il_mouse(*punto)
    xdotool("click", "--repeat", volte, "--delay", 80, 1)


def finestra_principale():
    """The game on the bus, and its main window."""
    app = aspetta("the game did not appear on the accessibility bus", applicazione)
    principale = aspetta("no main window", lambda: cerca(app, pyatspi.ROLE_FRAME, inizio="Il nuovo videogioco"))
    return app, principale


def scheda(principale, nome):
    """Picks the tab `nome` of the main window."""
    premi(aspetta("no tab \"%s\"" % nome, lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=nome)))


def principale_sul_lotto(app):
    """The main window, on its "Lotto" tab."""
    principale = aspetta("no main window", lambda: cerca(app, pyatspi.ROLE_FRAME, inizio="Il nuovo videogioco"))
    premi(aspetta("no tab \"Lotto\"", lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome="Lotto")))
    return principale


def carica_insieme(app, principale, file):
    """"CARICA INSIEME DI SCHEDE", the file dialog filled in through its accessible text box."""
    premi(aspetta("no \"CARICA INSIEME DI SCHEDE\"",
                  lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="CARICA INSIEME DI SCHEDE")))
    dialogo = aspetta("no file dialog", lambda: cerca(app, pyatspi.ROLE_DIALOG))
    campo = aspetta("no file name box in the dialog",
                    lambda: pyatspi.findDescendant(dialogo, lambda a: a is not None
                                                   and a.getRole() == pyatspi.ROLE_TEXT and "slott" in testo(a)))
    campo.queryEditableText().setTextContents(file)
    premi(aspetta("no \"Open\" button", lambda: cerca(dialogo, pyatspi.ROLE_PUSH_BUTTON, nome="Open")))
    etichetta = "File caricato : " + file
    aspetta("the set was not loaded", lambda: cerca(principale, pyatspi.ROLE_LABEL, nome=etichetta))
    print("loaded: " + file, flush=True)


def suoni_spenti(principale):
    """The menu's "Disabilita i suoni": from then on every notice is a message box."""
    premi(aspetta("no menu item \"Disabilita i suoni\"",
                  lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="Disabilita i suoni")))
    aspetta("the sounds were not switched off",
            lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="Riabilita i suoni"))
