# Shared by the Python drivers of the real program: the game found on the
# accessibility bus as a screen reader finds it, its controls, and a
# player's real clicks (xdotool). Imported from the scripts beside it.

import subprocess
import sys
import time

import pyatspi


def fallisci(testo):
    print("FAIL: " + testo, flush=True)
    sys.exit(1)


def aspetta(descrizione, funzione, secondi=20, passo=0.2):
    """The first true answer of `funzione` within `secondi`; fails otherwise."""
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


def centro(acc):
    """The middle of a control, on the screen."""
    r = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return r.x + r.width // 2, r.y + r.height // 2


def clic(punto, volte=1):
    """A real click (or a double click) of the left button at `punto`."""
    subprocess.run(["xdotool", "mousemove", "--sync", str(punto[0]), str(punto[1]), "click", "--repeat", str(volte),
                    "--delay", "80", "1"], check=True, timeout=10)


def carica_insieme(app, principale, file):
    """Loads the set `file` with "CARICA INSIEME DI SCHEDE", the file dialog
    filled in through its accessible text box."""
    premi(aspetta("no tab \"Lotto\"", lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome="Lotto")))
    premi(aspetta("no \"CARICA INSIEME DI SCHEDE\"",
                  lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="CARICA INSIEME DI SCHEDE")))
    dialogo = aspetta("no file dialog", lambda: cerca(app, pyatspi.ROLE_DIALOG))
    campo = aspetta("no file name box in the dialog",
                    lambda: pyatspi.findDescendant(dialogo, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT
                                                   and "slott" in testo(a)))
    campo.queryEditableText().setTextContents(file)
    premi(aspetta("no \"Open\" button", lambda: cerca(dialogo, pyatspi.ROLE_PUSH_BUTTON, nome="Open")))
    aspetta("the set was not loaded", lambda: cerca(principale, pyatspi.ROLE_LABEL, nome="File caricato : " + file))
