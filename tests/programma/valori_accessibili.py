#!/usr/bin/python3
# Reads the real game through the accessibility bus, as a screen reader
# does, over two play turns on SET_FILE, and checks what the play page tells
# after each:
#   - each cell of the draw grid is named "<Wheel>, estratto <p>: <n>", and
#     each wheel's five cells read five distinct numbers from 1 to 90;
#   - "Hai vinto: <w>" is the change of "Punti: <credit>" over the turn, and
#     of "La tua situazione" too: the stakes were charged when the tickets
#     entered play, the turn only credits the wins;
#   - a screen reader listening is told once of each cell whose number
#     changed, and never of a cell whose number stayed.
#
#   valori_accessibili.py SET_FILE
# Prints what it reads; exits non-zero at the first thing that is not so.

import re
import sys
from collections import Counter

import pyatspi
from gi.repository import GLib

from giocatore import aspetta, carica_insieme, cerca, fallisci, finestra_principale, premi, scheda

FILE = sys.argv[1]
RUOTE = ["Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino", "Venezia"]
PUNTEGGI = ["Punti", "Posta in gioco", "La tua situazione", "Hai vinto"]
CELLE = ["%s, estratto %d" % (ruota, p) for ruota in RUOTE for p in range(1, 6)]
# A label that shows a value: its caption, then ": " and the value, or the
# caption alone while it shows nothing.
NOME = re.compile(r"^(%s)(?:: (\S.*))?$" % "|".join(re.escape(d) for d in PUNTEGGI + CELLE))

# The captions of the labels whose name a listening screen reader was told
# changed, each as many times as it was told.
annunci = Counter()


def nome_cambiato(evento):
    try:
        nome = evento.source.name
    except Exception:
        return
    annunci[nome.partition(": ")[0]] += 1


def ascolta():
    """Hands the listener every event that has reached it."""
    contesto = GLib.MainContext.default()
    while contesto.iteration(False):
        pass


def etichette_dei_valori(principale):
    """The labels that show a value, by caption; None until all are there."""
    trovate = {}
    for acc in pyatspi.findAllDescendants(principale, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL):
        corrisponde = NOME.match(acc.name)
        if corrisponde:
            trovate[corrisponde.group(1)] = acc
    return trovate if len(trovate) == len(PUNTEGGI) + len(CELLE) else None


def valori(etichette):
    """What each label shows, by caption, read from its name."""
    letti = {}
    for didascalia, acc in etichette.items():
        corrisponde = NOME.match(acc.name)
        if not corrisponde or corrisponde.group(1) != didascalia:
            fallisci("the label of \"%s\" is named \"%s\"" % (didascalia, acc.name))
        letti[didascalia] = corrisponde.group(2)
    return letti


def numero(testo, didascalia):
    try:
        return int(testo)
    except (TypeError, ValueError):
        fallisci("\"%s\" shows \"%s\", no whole number" % (didascalia, testo))


pyatspi.Registry.registerEventListener(nome_cambiato, "object:property-change:accessible-name")

app, principale = finestra_principale()
scheda(principale, "Lotto")
carica_insieme(app, principale, FILE)
etichette = aspetta("the scores and the 50 cells are not all on the bus", lambda: etichette_dei_valori(principale))
giocate = aspetta("no list \"Schede Giocate\"", lambda: cerca(principale, pyatspi.ROLE_LIST, nome="Schede Giocate"))

for turno in (1, 2):
    # The tickets into play, their stakes charged.
    scheda(principale, "Lotto")
    premi(aspetta("no \">>\"", lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome=">>")))
    aspetta("the tickets did not go into play", lambda: giocate.childCount > 0)
    scheda(principale, "Gioca")
    prima = valori(etichette)
    ascolta()
    annunci.clear()

    premi(aspetta("no play button \"Gioca\"", lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="Gioca")))
    # The turn ends with the titles back; the program answers nothing until
    # it has ended.
    aspetta("turn %d did not end" % turno, lambda: giocate.childCount == 0, 60)
    dopo = valori(etichette)
    ascolta()
    if dopo["Posta in gioco"] != "0":
        fallisci("turn %d: the stake reads \"%s\" after the turn, not 0" % (turno, dopo["Posta in gioco"]))

    for ruota in RUOTE:
        numeri = [numero(dopo["%s, estratto %d" % (ruota, p)], ruota) for p in range(1, 6)]
        if len(set(numeri)) != 5 or not all(1 <= n <= 90 for n in numeri):
            fallisci("turn %d: %s reads %s" % (turno, ruota, numeri))
        print("turn %d: %s %s" % (turno, ruota, numeri), flush=True)

    vinto = numero(dopo["Hai vinto"], "Hai vinto")
    cambio = numero(dopo["Punti"], "Punti") - numero(prima["Punti"], "Punti")
    cambio_situazione = (numero(dopo["La tua situazione"], "La tua situazione")
                         - numero(prima["La tua situazione"], "La tua situazione"))
    if vinto != cambio or vinto != cambio_situazione:
        fallisci("turn %d: \"Hai vinto: %d\", yet the credit went from %s to %s and the balance from %s to %s"
                 % (turno, vinto, prima["Punti"], dopo["Punti"], prima["La tua situazione"],
                    dopo["La tua situazione"]))
    print("turn %d: won %d, credit %s -> %s" % (turno, vinto, prima["Punti"], dopo["Punti"]), flush=True)

    for cella in CELLE:
        attesi = 1 if prima[cella] != dopo[cella] else 0
        if annunci[cella] != attesi:
            fallisci("turn %d: \"%s\" went from %s to %s, and a screen reader was told %d times"
                     % (turno, cella, prima[cella], dopo[cella], annunci[cella]))
    print("turn %d: each changed cell told once, %d in all" % (turno, sum(annunci[c] for c in CELLE)), flush=True)
