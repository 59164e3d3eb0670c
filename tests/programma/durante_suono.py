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
# ended (BUS_PID... are its processes): see senza_lettore. What the windows
# show after a try is read from the X server, which wakes nothing in the
# program.
#
# Each scenario starts a long sound, then acts early, half-way and late in
# it, REPETITIONS times each, and checks the sounds that follow and the state
# the input leaves:
#   linguetta  the main window: the "Regolamento" tab's sound, then a click
#              on the "Lotto" tab, whose frame then shows;
#   visore     the viewer: the hint of a click on its title box, then a click
#              on "Esci", which closes it;
#   editor     the editor: the refused-key notice of an "a" typed into the
#              first number box, then a click on "Seleziona tutto", which
#              checks the wheels (or unchecks them, every other time);
#   cifre      the editor: the same notice, then "9" and "1" typed, which
#              leave "9" in the box.
# A try counts when its input was sent while the sound played; one sent
# after it (a loaded machine) is said and made again.
# Prints a line a try; exits non-zero at the first thing that is not so.

import collections
import os
import signal
import subprocess
import sys
import time

import pyatspi
from Xlib import X, display

from giocatore import (SuoniAperti, aspetta, applicazione, carica_insieme, cerca, centro, clic_in, fallisci,
                       finestra_mostrata, premi, sposta_il_mouse, visibile, xdotool)

SCENARIO, LOG, SUONI, FILE, RIPETIZIONI = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
PID = int(sys.argv[6])
BUS = [int(p) for p in sys.argv[7:]]
# Early, half-way and late in the sound, as parts of its length.
MOMENTI = (0.15, 0.5, 0.85)
# Input sent later than this part of the sound may reach the program after
# its end, and tests nothing: the try is made again, up to this many times.
DENTRO = 0.95
TENTATIVI = 20
# How long sending the input took in the last attempts (an xdotool command
# takes a good part of a second on a loaded machine): an attempt starts its
# input that much before its moment, to land there.
invii = collections.deque([0.0], maxlen=3)


suoni_aperti = SuoniAperti(LOG, SUONI)
durata = suoni_aperti.durata


def scrivi(caratteri):
    subprocess.run(["xdotool", "type", "--delay", "40", caratteri], check=True, timeout=10)


schermo = display.Display()


def riquadro(acc):
    """The place on the screen of what `acc` shows: x, y, width, height."""
    r = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return r.x, r.y, r.width, r.height


def pixel(posto):
    """What the screen shows at `posto`, as the X server holds it."""
    x, y, larghezza, altezza = posto
    return schermo.screen().root.get_image(x, y, larghezza, altezza, X.ZPixmap, 0xFFFFFFFF).data


def aspetti(posto, secondi=1.6):
    """Every look `posto` takes over `secondi` (a text box's caret blinks)."""
    visti = set()
    limite = time.time() + secondi
    while time.time() < limite:
        visti.add(pixel(posto))
        time.sleep(0.1)
    return visti


def dopo(descrizione, azione, posto, prima):
    """Acts, waits until `posto` no longer looks as in `prima`, and returns
    its looks then; with the looks in `prima`, they must have nothing in
    common for a check to tell the two states apart."""
    azione()
    aspetta("%s: nothing changed on the screen" % descrizione, lambda: pixel(posto) not in prima, 20)
    time.sleep(0.5)
    visti = aspetti(posto)
    if visti & prima:
        fallisci("%s: the screen looks the same before and after" % descrizione)
    return visti


app = aspetta("the game did not appear on the accessibility bus", applicazione)
principale = aspetta("no main window", lambda: cerca(app, pyatspi.ROLE_FRAME, inizio="Il nuovo videogioco"))
schede = {nome: aspetta("no tab \"%s\"" % nome, lambda n=nome: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=n))
          for nome in ("Gioca", "Lotto", "Regolamento")}


class Clic:
    """A click of the left button at `punto`. The pointer goes there as soon
    as the sound plays, and the button is pressed at the moment: the click
    is then one short command, which a loaded machine sends in time.
    `volte` counts the clicks sent."""

    def __init__(self, punto):
        self.punto = punto
        self.volte = 0

    def avvicina(self):
        sposta_il_mouse(*self.punto)

    def __call__(self):
        xdotool("click", 1)
        self.volte += 1


def tenta(descrizione, avvia, lungo, momento, avvicina, agisci, attesi, stato):
    """One attempt at a try; how far into the sound its input was sent, as
    a part of the sound's length."""
    prima = len(suoni_aperti())
    avvia()
    inizio = aspetta("%s: \"%s\" did not play" % (descrizione, lungo),
                     lambda: next((t for t, s in suoni_aperti()[prima:] if s == lungo), None), 10, passo=0.02)
    lunghezza = durata(lungo)
    fine = inizio + lunghezza
    if avvicina is not None:
        avvicina()
    # Under load the place may come late: the attempt then acts at once.
    time.sleep(max(0.0, inizio + momento * lunghezza - max(invii) - time.time()))
    partenza = time.time()
    agisci()
    # Once the command has returned, the input is with the X server.
    inviato = time.time()
    invii.append(inviato - partenza)
    agito = (inviato - inizio) / lunghezza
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
    # The state is the one the input leaves once its sounds have played.
    # Only now may the program be asked anything, and only the X server is.
    time.sleep(max(0.0, uditi[-1][0] + durata(uditi[-1][1]) - time.time()))
    aspetta("%s: acted %.0f%% into the sound; the end state did not come" % (descrizione, agito * 100), stato, 20)
    if agito < DENTRO:
        print("%s: acted %.0f%% into it; %s, %.2f s after its end"
              % (descrizione, agito * 100, " ".join(nomi), uditi[1][0] - fine), flush=True)
    return agito


def prova(descrizione, avvia, lungo, momento, agisci, attesi, stato, prepara=None, riordina=None):
    """One try: `prepara` readies it, `avvia` starts the sound `lungo`; at
    `momento` of its length `agisci` acts; then the sounds `attesi` follow
    it, in that order and after its end, `stato` (asked of the X server)
    comes true once they have played, and `riordina` tidies up. `agisci` is
    a click (Clic) or any other input. Input sent too late in the sound to
    be sure to reach the program inside it tests nothing: that attempt is
    made again."""
    for tentativo in range(1, TENTATIVI + 1):
        if prepara is not None:
            prepara()
        avvicina = agisci.avvicina if isinstance(agisci, Clic) else None
        agito = tenta(descrizione, avvia, lungo, momento, avvicina, agisci, attesi, stato)
        if riordina is not None:
            riordina()
        if agito < DENTRO:
            return
        print("%s: the input was sent %.0f%% into the sound, too late to count: made again (attempt %d)"
              % (descrizione, agito * 100, tentativo), flush=True)
    fallisci("%s: in %d attempts the machine never managed to send the input inside the sound"
             % (descrizione, TENTATIVI))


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
    carica = aspetta("the \"Lotto\" tab was not selected",
                     lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="CARICA INSIEME DI SCHEDE"))
    aspetta("the \"Lotto\" tab was not selected", lambda: visibile(carica))
    regolamento, lotto = centro(schede["Regolamento"]), centro(schede["Lotto"])
    # A place in "Lotto"'s frame, as it looks with either tab, after the same clicks as the tries'.
    frame = riquadro(carica)
    con_regolamento = dopo("the \"Regolamento\" tab", lambda: clic_in(regolamento), frame, aspetti(frame))
    con_lotto = dopo("the \"Lotto\" tab", lambda: clic_in(lotto), frame, con_regolamento)
    senza_lettore()
    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("tab, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: clic_in(regolamento), "regolamento/inizio_regolamento.wav", momento,
                  Clic(lotto), ["Lotto/inizio_lotto.wav"], lambda: pixel(frame) in con_lotto)


def scenario_visore():
    premi(schede["Lotto"])
    carica_insieme(app, principale, FILE)
    lista = aspetta("no list \"Schede Esistenti\"",
                    lambda: cerca(principale, pyatspi.ROLE_LIST, nome="Schede Esistenti"))
    voce = centro(aspetta("no title in the list", lambda: cerca(lista, pyatspi.ROLE_LIST_ITEM)))
    principali = finestre_del_gioco()
    clic_in(voce, 2)
    visore = aspetta("the viewer did not show",
                     lambda: finestra_mostrata(app, lambda f: cerca(f, pyatspi.ROLE_PUSH_BUTTON, nome="Modifica") is not None))
    titolo = centro(aspetta("no title box in the viewer", lambda: cerca(visore, pyatspi.ROLE_TEXT, nome="Titolo scheda")))
    esci = centro(aspetta("no \"Esci\" in the viewer", lambda: cerca(visore, pyatspi.ROLE_PUSH_BUTTON, nome="Esci")))
    finestra_visore = aspetta("no X window of the viewer", lambda: next(iter(finestre_del_gioco() - principali), None))
    senza_lettore()

    def riapri():
        if not mappata(finestra_visore):
            clic_in(voce, 2)
            aspetta("the viewer did not show again", lambda: mappata(finestra_visore))
            time.sleep(0.5)

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("viewer, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: clic_in(titolo), "Lotto/lotto_clicca_modifica.wav", momento, Clic(esci),
                  ["Lotto/click.wav"], lambda: not mappata(finestra_visore), prepara=riapri)


def apri_editor():
    """The editor: the places of its first number box, "Seleziona tutto" and
    "Pulisci scheda" to click, and where the first number box and the wheels
    show."""
    premi(schede["Lotto"])
    carica_insieme(app, principale, FILE)
    premi(cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="COMPILA NUOVA SCHEDA"))
    editor = aspetta("no editor window", lambda: finestra_mostrata(app, lambda f: f.name.startswith("Compila la tua schedina")))
    casella = aspetta("no first number box", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Numero 1"))
    seleziona, pulisci = (aspetta("no \"%s\"" % nome, lambda n=nome: cerca(editor, pyatspi.ROLE_PUSH_BUTTON, nome=n))
                          for nome in ("Seleziona tutto", "Pulisci scheda"))
    bari, venezia = (riquadro(aspetta("no wheel \"%s\"" % nome,
                                      lambda n=nome: cerca(editor, pyatspi.ROLE_CHECK_BOX, nome=n)))
                     for nome in ("BARI", "VENEZIA"))
    ruote = (bari[0], bari[1], max(bari[0] + bari[2], venezia[0] + venezia[2]) - bari[0],
             venezia[1] + venezia[3] - bari[1])
    return centro(casella), centro(seleziona), centro(pulisci), riquadro(casella), ruote


def scenario_editor():
    casella, seleziona, _, _, ruote = apri_editor()
    # The wheels as they look checked and unchecked, after the same clicks as the tries'.
    accese = dopo("\"Seleziona tutto\"", lambda: clic_in(seleziona), ruote, aspetti(ruote))
    spente = dopo("\"Deseleziona tutto\"", lambda: clic_in(seleziona), ruote, accese)
    senza_lettore()
    # Every click on the button, in a try that counts or not, checks or
    # unchecks them all.
    seleziona_tutto = Clic(seleziona)

    def ruote_come_devono():
        return pixel(ruote) in (accese if seleziona_tutto.volte % 2 else spente)

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("editor, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: scrivi("a"), "Lotto/lotto_cifre.wav", momento, seleziona_tutto, ["Lotto/click.wav"],
                  ruote_come_devono, prepara=lambda: clic_in(casella))


def scenario_cifre():
    casella, _, pulisci, posto_casella, _ = apri_editor()
    # The box as it looks holding "9", after the same input as the tries'.
    clic_in(casella)
    time.sleep(0.5)
    con_nove = dopo("\"9\" typed", lambda: scrivi("9"), posto_casella, aspetti(posto_casella))
    clic_in(pulisci)
    time.sleep(0.5)
    senza_lettore()

    def svuota():
        clic_in(pulisci)
        time.sleep(0.5)

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            # "9" then "1" makes 91, out of range: its notice proves both
            # digits came, in their order ("19" would be taken silently),
            # and the box is left with "9" once the notice has ended.
            prova("digits, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: scrivi("a"), "Lotto/lotto_cifre.wav", momento, lambda: scrivi("91"),
                  ["Lotto/lotto_num_tra_1_e_90.wav"], lambda: pixel(posto_casella) in con_nove,
                  prepara=lambda: clic_in(casella), riordina=svuota)


SCENARI = {"linguetta": scenario_linguetta, "visore": scenario_visore, "editor": scenario_editor,
           "cifre": scenario_cifre}
if SCENARIO not in SCENARI:
    fallisci("no scenario " + SCENARIO)
SCENARI[SCENARIO]()
print("%s: %d tries, each handled after the sound" % (SCENARIO, RIPETIZIONI * len(MOMENTI)), flush=True)
