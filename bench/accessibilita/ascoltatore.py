#!/usr/bin/python3
# A small screen reader stand-in for the accessibility bench. It listens on
# the accessibility bus for the events a screen reader subscribes to and, as
# one does before it speaks, reads back the name and the role of the object
# behind each event. When the bench program's signal object changes its name,
# every event the program sent before it has been read: the name, and how many
# events came with it, go back on the pipe given as the only argument, so the
# program knows the listener has caught up.
#
#   ascoltatore.py PIPE
# Prints "pronto" once it is listening. With ASCOLTO=muto in the environment
# it reads back nothing but the signal's name: the events alone, without a
# screen reader's questions.

import os
import sys

import pyatspi

SEGNALE = "lotto-bench-segnale "
EVENTI = [
    "object:children-changed",
    "object:state-changed",
    "object:property-change",
    "object:text-changed",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:value-changed",
    "object:visible-data-changed",
    "focus:",
    "window:activate",
    "window:deactivate",
]
MUTO = os.environ.get("ASCOLTO") == "muto"

percorso_tubo = sys.argv[1]
tubo = None
letti = 0
gia_visti = set()  # with ASCOLTO=muto: the objects known not to be the signal
risposte = {}  # the last name answered for each signal object


def evento(ev):
    global tubo, letti
    letti += 1
    cambio_nome = ev.type.startswith("object:property-change:accessible-name")
    if MUTO and (not cambio_nome or ev.source in gia_visti):
        return
    try:
        nome = ev.source.name
        ev.source.getRole()
    except Exception:
        # The object is gone already: a screen reader skips it too.
        return
    if not (cambio_nome and nome.startswith(SEGNALE)):
        if MUTO:
            gia_visti.add(ev.source)
        return
    # Each name is answered once, for the first of its events that comes.
    if risposte.get(ev.source) == nome:
        return
    risposte[ev.source] = nome
    if tubo is None:
        tubo = os.open(percorso_tubo, os.O_WRONLY)
    os.write(tubo, ("%s %d\n" % (nome, letti)).encode())
    letti = 0


pyatspi.Registry.registerEventListener(evento, *EVENTI)
print("pronto", flush=True)
pyatspi.Registry.start()
