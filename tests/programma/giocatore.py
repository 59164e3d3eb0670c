# The player's hands on the real game, for the tests that drive it through
# the accessibility bus (pyatspi) and the X server (xdotool). Imported by
# those tests; every wait is bounded, and the first thing that is not so
# ends the test with "FAIL: ...".

import re
import struct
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


def visibile(acc):
    """Whether `acc` shows now."""
    if acc is None:
        return False
    acc.clearCache()
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def finestra_mostrata(app, condizione):
    """The first window of the game that shows and meets `condizione`."""
    for f in finestre(app):
        if visibile(f) and condizione(f):
            return f
    return None


def nome_fresco(acc):
    """The name `acc` has now, not one the client kept from earlier."""
    acc.clearCache()
    return acc.name


def valore_di(etichetta):
    """What a label that shows a value shows: its name is its caption, ": "
    and the value; None while it shows nothing."""
    didascalia, separatore, valore = nome_fresco(etichetta).partition(": ")
    return valore if separatore and valore.strip() else None


RUOTE = ["Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino", "Venezia"]


def celle_estrazione(principale):
    """The 50 cells of the draw grid by wheel, five a wheel in order; None
    until all are on the bus."""
    celle = {}
    for acc in pyatspi.findAllDescendants(principale, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL):
        didascalia = acc.name.partition(": ")[0]
        ruota, _, posizione = didascalia.partition(", estratto ")
        if ruota in RUOTE and posizione in ("1", "2", "3", "4", "5"):
            celle[(ruota, int(posizione))] = acc
    if len(celle) != 50:
        return None
    return {ruota: [celle[(ruota, p)] for p in range(1, 6)] for ruota in RUOTE}


def estrazione(celle):
    """The draw the grid shows: the five numbers of each wheel."""
    letta = {}
    for ruota, riga in celle.items():
        numeri = []
        for cella in riga:
            valore = valore_di(cella)
            if valore is None or not valore.isdigit():
                fallisci("the draw's cell \"%s\" shows no number" % cella.name)
            numeri.append(int(valore))
        letta[ruota] = numeri
    return letta


def schede_del_file(file):
    """The records of a set file, in order: title (trailing blanks kept),
    the 11 wheel flags, the 10 numbers, the 5 bet flags and the 5 stakes
    (in points)."""
    with open(file, "rb") as f:
        dati = f.read()
    schede = []
    for inizio in range(0, len(dati) - len(dati) % 126, 126):
        r = dati[inizio:inizio + 126]
        schede.append({
            "titolo": r[:20].decode("cp1252"),
            "ruote": struct.unpack("<12h", r[20:44])[:11],
            "numeri": struct.unpack("<11h", r[44:66])[:10],
            "giocata": struct.unpack("<6h", r[66:78])[:5],
            "puntata": [p / 10000 for p in struct.unpack("<6q", r[78:126])[:5]],
        })
    return schede


class SuoniAperti:
    """The sound files the program has opened, read from the strace log of
    the program as it grows: (time, path below the sound folder), in order."""

    RIGA = re.compile(r'^\d+\s+(\d+\.\d+)\s+openat\(.*?"[^"]*/suoni/([^"]+\.wav)".*\)\s+=\s+\d+\s*$')

    def __init__(self, log, cartella):
        self.log = log
        self.cartella = cartella
        self.elenco = []
        self._resto = ""
        self._posizione = 0
        self._durate = {}

    def __call__(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            f.seek(self._posizione)
            nuovo = f.read()
            self._posizione = f.tell()
        righe = (self._resto + nuovo).split("\n")
        self._resto = righe.pop()  # a line not yet whole
        for riga in righe:
            m = self.RIGA.match(riga)
            if m:
                self.elenco.append((float(m.group(1)), m.group(2)))
        return self.elenco

    def durata(self, relativo):
        """How long a sound of the folder lasts, in seconds."""
        if relativo not in self._durate:
            uscita = subprocess.run(["soxi", "-D", self.cartella + "/" + relativo], capture_output=True, text=True,
                                    check=True, timeout=10)
            self._durate[relativo] = float(uscita.stdout)
        return self._durate[relativo]

    def quiete(self, secondi=60):
        """Waits until the last sound opened has ended and nothing more came
        for a while: what was started before has done with its sounds."""
        def quieto():
            elenco = self()
            ultimo = elenco[-1] if elenco else (0.0, None)
            fine = ultimo[0] + (self.durata(ultimo[1]) if ultimo[1] else 0.0)
            return time.time() > fine + 1.0
        aspetta("the program's sounds did not come to an end", quieto, secondi, passo=0.1)


def finestre_x(pid):
    """The ids of the program's windows that the X server shows."""
    uscita = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True,
                            timeout=10)
    return set(uscita.stdout.split())


def mappata(finestra_x):
    """Whether the X server shows the window `finestra_x` (asked of it, not
    of the program)."""
    uscita = subprocess.run(["xwininfo", "-id", finestra_x], capture_output=True, text=True, timeout=10)
    return "IsViewable" in uscita.stdout
