#!/usr/bin/python3
# What the player does while a sound plays waits for the sound's end and is
# then handled, in order, each handler with its own sounds. Drives the real
# game with real clicks and keys (xdotool) at places read from the
# accessibility bus, and reads the sounds it plays from the files it opens
# (an strace log of the program).
#
#   durante_suono.py SCENARIO STRACE_LOG SOUND_FOLDER SET_FILE REPETITIONS PID BUS_PID...
#
# The places to act on are read from the accessibility bus, which is then
# ended (BUS_PID... are its processes): see senza_lettore.
#
# Each scenario starts a long sound, then acts early, half-way and late in
# it, REPETITIONS times each:
#   linguetta  the main window: the "Regolamento" tab's sound, then a click
#              on the "Lotto" tab;
#   visore     the viewer: the hint of a click on its title box, then a click
#              on "Esci";
#   editor     the editor: the refused-key notice of an "a" typed into the
#              first number box, then a click on "Seleziona tutto";
#   cifre      the editor: the same notice, then "9" and "1" typed.
# Prints a line a try; exits non-zero at the first thing that is not so.

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

from giocatore import aspetta, applicazione, carica_insieme, cerca, centro, clic_in, fallisci, premi

SCENARIO, LOG, SUONI, FILE, RIPETIZIONI = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
PID = int(sys.argv[6])
BUS = [int(p) for p in sys.argv[7:]]
# Early, half-way and late in the sound, as parts of its length.
MOMENTI = (0.15, 0.5, 0.85)


def durata(relativo):
    uscita = subprocess.run(["soxi", "-D", SUONI + "/" + relativo], capture_output=True, text=True, check=True)
    return float(uscita.stdout)


APERTURA = re.compile(r'^\d+\s+(\d+\.\d+)\s+openat\(.*?"[^"]*/suoni/([^"]+\.wav)".*\)\s+=\s+\d+\s*$')


class Aperture:
    """The sound files the program has opened, read from the strace log as
    it grows: (time, path below the sound folder), in order."""

    def __init__(self):
        self.elenco = []
        self._resto = ""
        self._posizione = 0

    def __call__(self):
        with open(LOG, encoding="utf-8", errors="replace") as f:
            f.seek(self._posizione)
            nuovo = f.read()
            self._posizione = f.tell()
        righe = (self._resto + nuovo).split("\n")
        self._resto = righe.pop()  # a line not yet whole
        for riga in righe:
            m = APERTURA.match(riga)
            if m:
                self.elenco.append((float(m.group(1)), m.group(2)))
        return self.elenco


suoni_aperti = Aperture()


def visibile(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def finestra(app, condizione):
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if visibile(f) and condizione(f):
            return f
    return None


def scrivi(caratteri):
    subprocess.run(["xdotool", "type", "--delay", "40", caratteri], check=True, timeout=10)


app = aspetta("the game did not appear on the accessibility bus", applicazione)
principale = aspetta("no main window", lambda: cerca(app, pyatspi.ROLE_FRAME, inizio="Il nuovo videogioco"))
schede = {nome: aspetta("no tab \"%s\"" % nome, lambda n=nome: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=n))
          for nome in ("Gioca", "Lotto", "Regolamento")}


def prova(descrizione, avvia, lungo, momento, agisci, attesi, stato=None):
    """One try: `avvia` starts the sound `lungo`; at `momento` of its length
    `agisci` acts; then the sounds `attesi` follow it, in that order and
    after its end, and `stato` (asked of the X server) comes true."""
    prima = len(suoni_aperti())
    avvia()
    inizio = aspetta("%s: \"%s\" did not play" % (descrizione, lungo),
                     lambda: next((t for t, s in suoni_aperti()[prima:] if s == lungo), None), 10, passo=0.02)
    lunghezza = durata(lungo)
    fine = inizio + lunghezza
    # Under load the place may come late: the try then acts at once, as long
    # as the sound still plays, and says when it acted.
    time.sleep(max(0.0, inizio + momento * lunghezza - time.time()))
    agito = (time.time() - inizio) / lunghezza
    if agito >= 0.95:
        fallisci("%s: the machine was too slow to act while the sound played (%.0f%% into it)"
                 % (descrizione, agito * 100))
    agisci()
    # A loaded machine may hold the sound's end a while: wait generously.
    limite = fine + 8.0
    while len(suoni_aperti()) - prima < 1 + len(attesi) and time.time() < limite:
        time.sleep(0.05)
    time.sleep(0.3)  # nothing more may follow
    uditi = suoni_aperti()[prima:]
    nomi = [s for _, s in uditi]
    if nomi != [lungo] + attesi:
        fallisci("%s: acted %.0f%% into the sound; played %s, expected %s"
                 % (descrizione, agito * 100, ["%s at %+.2f s" % (s, t - inizio) for t, s in uditi],
                    [lungo] + attesi))
    for t, s in uditi[1:]:
        if t < fine:
            fallisci("%s: \"%s\" began %.2f s into \"%s\", which lasts %.2f s"
                     % (descrizione, s, t - inizio, lungo, lunghezza))
    if stato is not None:
        aspetta("%s: the end state did not come" % descrizione, stato, 10)
    print("%s: acted %.0f%% into it; %s, %.2f s after its end" % (descrizione, agito * 100, " ".join(nomi),
                                                                  uditi[1][0] - fine), flush=True)


def senza_lettore():
    """Ends the accessibility bus once the places to act on are known. A
    screen reader's traffic wakes the program's event loop, which would hide
    input left waiting for a wake that never comes: the tries see the
    program as a player without one does, and ask the X server only."""
    for pid in BUS:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    time.sleep(1.0)


def mappata(finestra_x):
    uscita = subprocess.run(["xwininfo", "-id", finestra_x], capture_output=True, text=True, timeout=10)
    return "IsViewable" in uscita.stdout


def finestre_del_gioco():
    uscita = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID)], capture_output=True,
                            text=True, timeout=10)
    return set(uscita.stdout.split())


def scenario_linguetta():
    premi(schede["Lotto"])
    aspetta("the \"Lotto\" tab was not selected",
            lambda: visibile(cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="CARICA INSIEME DI SCHEDE")))
    regolamento, lotto = centro(schede["Regolamento"]), centro(schede["Lotto"])
    senza_lettore()
    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("tab, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: clic_in(regolamento), "regolamento/inizio_regolamento.wav", momento,
                  lambda: clic_in(lotto), ["Lotto/inizio_lotto.wav"])
            time.sleep(1.6)  # "Lotto"'s own sound


def scenario_visore():
    premi(schede["Lotto"])
    carica_insieme(app, principale, FILE)
    lista = aspetta("no list \"Schede Esistenti\"",
                    lambda: cerca(principale, pyatspi.ROLE_LIST, nome="Schede Esistenti"))
    voce = centro(aspetta("no title in the list", lambda: cerca(lista, pyatspi.ROLE_LIST_ITEM)))
    principali = finestre_del_gioco()
    clic_in(voce, 2)
    visore = aspetta("the viewer did not show",
                     lambda: finestra(app, lambda f: cerca(f, pyatspi.ROLE_PUSH_BUTTON, nome="Modifica") is not None))
    titolo = centro(aspetta("no title box in the viewer", lambda: cerca(visore, pyatspi.ROLE_TEXT, nome="Titolo scheda")))
    esci = centro(aspetta("no \"Esci\" in the viewer", lambda: cerca(visore, pyatspi.ROLE_PUSH_BUTTON, nome="Esci")))
    finestra_visore = aspetta("no X window of the viewer", lambda: next(iter(finestre_del_gioco() - principali), None))
    senza_lettore()
    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            if not mappata(finestra_visore):
                clic_in(voce, 2)
                aspetta("the viewer did not show again", lambda: mappata(finestra_visore))
                time.sleep(0.5)
            prova("viewer, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: clic_in(titolo), "Lotto/lotto_clicca_modifica.wav", momento, lambda: clic_in(esci),
                  ["Lotto/click.wav"], lambda: not mappata(finestra_visore))


def apri_editor():
    """The editor, and the places of its first number box, "Seleziona tutto"
    and "Pulisci scheda"."""
    premi(schede["Lotto"])
    carica_insieme(app, principale, FILE)
    premi(cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="COMPILA NUOVA SCHEDA"))
    editor = aspetta("no editor window", lambda: finestra(app, lambda f: f.name.startswith("Compila la tua schedina")))
    posti = (centro(aspetta("no first number box", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Numero 1"))),
             centro(aspetta("no \"Seleziona tutto\"",
                            lambda: cerca(editor, pyatspi.ROLE_PUSH_BUTTON, nome="Seleziona tutto"))),
             centro(aspetta("no \"Pulisci scheda\"",
                            lambda: cerca(editor, pyatspi.ROLE_PUSH_BUTTON, nome="Pulisci scheda"))))
    senza_lettore()
    return posti


def scenario_editor():
    casella, seleziona, _ = apri_editor()
    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            clic_in(casella)
            prova("editor, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: scrivi("a"), "Lotto/lotto_cifre.wav", momento, lambda: clic_in(seleziona), ["Lotto/click.wav"])


def scenario_cifre():
    casella, _, pulisci = apri_editor()
    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            clic_in(casella)
            # "9" then "1" makes 91, out of range: its notice proves both
            # digits came, in their order ("19" would be taken silently).
            prova("digits, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: scrivi("a"), "Lotto/lotto_cifre.wav", momento, lambda: scrivi("91"),
                  ["Lotto/lotto_num_tra_1_e_90.wav"])
            time.sleep(durata("Lotto/lotto_num_tra_1_e_90.wav"))
            clic_in(pulisci)
            time.sleep(0.5)


SCENARI = {"linguetta": scenario_linguetta, "visore": scenario_visore, "editor": scenario_editor,
           "cifre": scenario_cifre}
if SCENARIO not in SCENARI:
    fallisci("no scenario " + SCENARIO)
SCENARI[SCENARIO]()
print("%s: %d tries, each handled after the sound" % (SCENARIO, RIPETIZIONI * len(MOMENTI)), flush=True)
