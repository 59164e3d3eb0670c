#!/usr/bin/python3
# Where the ticket windows open on the real game under a window manager: the
# editor and the viewer each put their frame (title bar and borders
# included) 400 twips right of and 2500 twips below the main window's tab
# strip, the tab strip's place inside the main window taken as a place on
# the screen; so both open at the same place. Their places are read from the
# X server: each window's client area, less the frame the window manager
# declares for it (_NET_FRAME_EXTENTS). The tab strip's place is read
# through the accessibility bus.
#
#   posto_schede.py ORDER SET_FILE PID
#
# ORDER is "editor" or "visore", the window shown first. Each window is shown
# and hidden ("Esci"), the other likewise, then both once more in the same
# order. Then, the viewer shown, the main window is restored with a double
# click on its title bar, and the viewer follows it; then, the viewer
# hidden, the main window is made larger, and the editor and the viewer,
# shown after it, open at the new place. Prints each place; exits non-zero
# at the first window that does not open where the rule puts it.

import re
import subprocess
import sys
import time

import pyatspi

from giocatore import aspetta, carica_insieme, centro, cerca, clic_in, fallisci, finestra_principale, finestre, \
    premi, principale_sul_lotto, visibile

ORDINE, FILE, PID = sys.argv[1], sys.argv[2], sys.argv[3]
if ORDINE not in ("editor", "visore"):
    fallisci("unknown order \"%s\"" % ORDINE)

# 96 DPI: 15 twips to the pixel. The program turns twips into pixels once
# for the tab strip and once for a window, each rounded, so that 400 twips
# (26.7 pixels) to the right lie 26 or 27 pixels right of the tab strip's
# pixel, and 2500 twips (166.7 pixels) below lie 166 or 167 pixels below it.
DESTRA = (26, 27)
SOTTO = (166, 167)
# Each window's client area in pixels: the editor's 5400 x 4695 twips, the
# viewer's 5145 x 4665.
CLIENTI = {"editor": (360, 313), "visore": (343, 311)}
NOMI = {"editor": "the editor", "visore": "the viewer"}


def x_leggi(*comando):
    return subprocess.run(comando, capture_output=True, text=True, timeout=10).stdout


def finestra_x(quale):
    """The X window of the editor or of the viewer, told by its client
    area's size; None while the program has none."""
    for finestra in x_leggi("xdotool", "search", "--pid", PID).split():
        info = x_leggi("xwininfo", "-id", finestra)
        misure = re.search(r"Width:\s+(\d+).*?Height:\s+(\d+)", info, re.S)
        if misure and (int(misure.group(1)), int(misure.group(2))) == CLIENTI[quale]:
            return finestra
    return None


def cornice(finestra):
    """Where the X server shows the window's frame: its top-left corner on
    the screen; None while the window is not shown or the window manager
    has not framed it yet."""
    info = x_leggi("xwininfo", "-id", finestra)
    if "IsViewable" not in info:
        return None
    x = int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info).group(1))
    estensioni = re.search(r"= (\d+), (\d+), (\d+), (\d+)", x_leggi("xprop", "-id", finestra, "_NET_FRAME_EXTENTS"))
    if estensioni is None:
        return None
    sinistra, _, sopra, _ = (int(n) for n in estensioni.groups())
    if sopra == 0:
        return None  # not framed yet: a frame has a title bar
    return x - sinistra, y - sopra


app, principale = finestra_principale()
principale_sul_lotto(app)
schede = aspetta("no tab strip", lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB_LIST))


def angolo_delle_schede():
    """The tab strip's place inside the main window: in the area below the
    menu bar, whose controls the program places."""
    area = schede
    while area.parent.getRole() != pyatspi.ROLE_FRAME:
        area = area.parent
    s = schede.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    a = area.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return s.x - a.x, s.y - a.y


def luogo_atteso(angolo):
    return "left %d or %d, top %d or %d" % (angolo[0] + DESTRA[0], angolo[0] + DESTRA[1], angolo[1] + SOTTO[0],
                                            angolo[1] + SOTTO[1])


def al_suo_posto(angolo, posto):
    return posto is not None and posto[0] - angolo[0] in DESTRA and posto[1] - angolo[1] in SOTTO


def controlla(quale, come):
    """The window `quale`, shown: its frame lies where the rule puts it.
    Waits a while for the window manager; returns the place."""
    angolo = angolo_delle_schede()
    finestra = aspetta("%s has no X window" % NOMI[quale], lambda: finestra_x(quale))
    limite = time.time() + 10
    posto = cornice(finestra)
    while not al_suo_posto(angolo, posto) and time.time() < limite:
        time.sleep(0.2)
        posto = cornice(finestra)
    if not al_suo_posto(angolo, posto):
        fallisci("%s %s: its frame lies at %s, not at %s (the tab strip at %d, %d inside the main window)"
                 % (NOMI[quale], come, posto, luogo_atteso(angolo), *angolo))
    print("%s %s: frame at %d, %d (the tab strip at %d, %d)" % (NOMI[quale], come, *posto, *angolo), flush=True)
    return posto


def mostrata(condizione):
    for f in finestre(app):
        if visibile(f) and condizione(f):
            return f
    return None


def editor_mostrato():
    return mostrata(lambda f: f.name.startswith("Compila la tua schedina"))


def visore_mostrato():
    return mostrata(lambda f: cerca(f, pyatspi.ROLE_PUSH_BUTTON, nome="Modifica") is not None)


def mostra(quale):
    if quale == "editor":
        premi(aspetta("no \"COMPILA NUOVA SCHEDA\"",
                      lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="COMPILA NUOVA SCHEDA")))
        aspetta("the editor did not show", editor_mostrato)
    else:
        # A real double click on the first title of the existing tickets.
        lista = aspetta("no list \"Schede Esistenti\"",
                        lambda: cerca(principale, pyatspi.ROLE_LIST, nome="Schede Esistenti"))
        voce = aspetta("no title in the list", lambda: cerca(lista, pyatspi.ROLE_LIST_ITEM))
        clic_in(centro(voce), 2)
        aspetta("the viewer did not show", visore_mostrato)


def nascondi(quale):
    finestra = editor_mostrato() if quale == "editor" else visore_mostrato()
    premi(aspetta("no \"Esci\" in %s" % NOMI[quale], lambda: cerca(finestra, pyatspi.ROLE_PUSH_BUTTON, nome="Esci")))
    aspetta("%s did not hide" % NOMI[quale], lambda: cornice(finestra_x(quale)) is None)


carica_insieme(app, principale, FILE)
altra = "visore" if ORDINE == "editor" else "editor"
posti = {}
for volta in ("first", "again"):
    for quale in (ORDINE, altra):
        mostra(quale)
        posti[(quale, volta)] = controlla(quale, "shown " + volta)
        nascondi(quale)
if len(set(posti.values())) != 1:
    fallisci("the editor and the viewer did not open at one place: %s" % posti)

# The main window restored by a double click on its title bar, as a player
# does; the viewer, shown, follows it.
mostra("visore")
controlla("visore", "shown before the main window is restored")
prima = angolo_delle_schede()
principale_x = aspetta("no main window on the X server",
                       lambda: next((f for f in x_leggi("xdotool", "search", "--onlyvisible", "--pid", PID).split()
                                     if "Il nuovo videogioco" in x_leggi("xprop", "-id", f, "_NET_WM_NAME")), None))
sinistra_principale, sopra_principale = aspetta("the main window has no frame", lambda: cornice(principale_x))
clic_in((sinistra_principale + 300, sopra_principale + 5), 2)
aspetta("the main window was not restored", lambda: angolo_delle_schede() != prima)
controlla("visore", "after the main window was restored")
nascondi("visore")

# Made larger while the viewer is hidden: both open at the new place.
prima = angolo_delle_schede()
subprocess.run(["xdotool", "windowsize", principale_x, "900", "700"], check=True, timeout=10)
aspetta("the main window did not grow", lambda: angolo_delle_schede() != prima)
for quale in (ORDINE, altra):
    mostra(quale)
    controlla(quale, "after the main window grew")
