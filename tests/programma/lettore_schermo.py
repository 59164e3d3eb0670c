# What the tests that drive the real game through the accessibility bus do
# as a screen reader user would: find the game and its controls, press them,
# read them, and load a set through the file dialog. Imported by the test
# scripts beside it.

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


def aspetta(descrizione, funzione, secondi=20):
    limite = time.time() + secondi
    while time.time() < limite:
        try:
            risultato = funzione()
        except Exception:
            risultato = None
        if risultato:
            return risultato
        time.sleep(0.2)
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


def finestra_principale():
    """The game on the bus, and its main window."""
    app = aspetta("the game did not appear on the accessibility bus", applicazione)
    principale = aspetta("no main window", lambda: cerca(app, pyatspi.ROLE_FRAME, inizio="Il nuovo videogioco"))
    return app, principale


def scheda(principale, nome):
    """Picks the tab `nome` of the main window."""
    premi(aspetta("no tab \"%s\"" % nome, lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=nome)))


def carica_insieme(app, principale, file):
    """The "Lotto" tab, then the set loaded through the file dialog, its
    file name box filled in through its accessible text."""
    scheda(principale, "Lotto")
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
