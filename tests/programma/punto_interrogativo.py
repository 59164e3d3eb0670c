#!/usr/bin/python3
# "?" in the main window's menu bar is chosen and nothing happens: the next
# click on a tab acts at once, switching the page and playing the tab's
# sound. Drives the real game with real clicks and keys (xdotool) under a
# window manager, at places read from the accessibility bus, and reads the
# sounds it plays from the files it opens (an strace log of the program).
#
#   punto_interrogativo.py STRACE_LOG SOUND_FOLDER
#
#   - on the "Gioca" page, a click on "?", then a click on the
#     "Regolamento" tab: the "Regolamento" page shows, its sound plays, and
#     "?" itself played nothing (it is no command, so no click either);
#   - on the "Regolamento" page, "?" reached by the keyboard (Alt, then
#     Left from "File" round to "?") and chosen with Return, then a click on
#     the "Gioca" tab: the same.
# Prints what it finds; exits non-zero at the first thing that is not so.

import sys

import pyatspi

from giocatore import SuoniAperti, aspetta, cerca, centro, clic_in, fallisci, finestra_principale, visibile, \
    xdotool

LOG, SUONI = sys.argv[1], sys.argv[2]

suoni_aperti = SuoniAperti(LOG, SUONI)
app, principale = finestra_principale()
schede = {nome: aspetta("no tab \"%s\"" % nome, lambda n=nome: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=n))
          for nome in ("Gioca", "Regolamento")}
barra = aspetta("no menu bar", lambda: cerca(principale, pyatspi.ROLE_MENU_BAR))
punto = aspetta("no \"?\" in the menu bar", lambda: cerca(barra, pyatspi.ROLE_MENU_ITEM, nome="?"))
# What shows on each page: the play button on "Gioca", the scroll bar of
# the rules on "Regolamento".
segni = {
    "Gioca": aspetta("no play button", lambda: cerca(principale, pyatspi.ROLE_PUSH_BUTTON, nome="Gioca")),
    "Regolamento": aspetta("no scroll bar of the rules",
                           lambda: cerca(principale, pyatspi.ROLE_SCROLL_BAR, nome="Pagine del regolamento")),
}
SUONO = {"Gioca": "Lotto/lotto_gioca.wav", "Regolamento": "regolamento/inizio_regolamento.wav"}


def pagina(nome):
    """Whether the page of the tab `nome` shows, and the other one does not."""
    altra = next(n for n in segni if n != nome)
    return visibile(segni[nome]) and not visibile(segni[altra])


def attiva(nome):
    """Whether the menu bar's entry `nome` is the one the keyboard stands on."""
    voce = cerca(barra, pyatspi.ROLE_MENU_ITEM, nome=nome)
    voce.clearCache()
    return voce.getState().contains(pyatspi.STATE_FOCUSED)


def clic_sulla_scheda(nome, dopo):
    """A real click on the tab `nome`, after `dopo`: its page shows, and its
    sound, alone, is what the program plays from then on."""
    prima = len(suoni_aperti())
    clic_in(centro(schede[nome]))
    aspetta("%s, a click on the \"%s\" tab did not switch the page" % (dopo, nome), lambda: pagina(nome), 30)
    aspetta("%s, a click on the \"%s\" tab played no sound" % (dopo, nome),
            lambda: len(suoni_aperti()) > prima, 30, passo=0.1)
    suoni_aperti.quiete()
    uditi = [s for _, s in suoni_aperti()[prima:]]
    if uditi != [SUONO[nome]]:
        fallisci("%s and a click on the \"%s\" tab, the program played %s, not %s" % (dopo, nome, uditi, [SUONO[nome]]))
    print("%s, a click on the \"%s\" tab: its page, and %s" % (dopo, nome, uditi[0]), flush=True)


suoni_aperti.quiete()
clic_sulla_scheda("Gioca", "at start")

# "?" clicked with the mouse.
clic_in(centro(punto))
clic_sulla_scheda("Regolamento", "\"?\" clicked")

# "?" by the keyboard: Alt alone takes the menu bar, with "File" active;
# Left goes round to the last entry, "?", and Return chooses it.
xdotool("key", "alt")
aspetta("Alt did not take the menu bar", lambda: attiva("File"))
xdotool("key", "Left")
aspetta("Left did not go from \"File\" to \"?\"", lambda: attiva("?"))
xdotool("key", "Return")
clic_sulla_scheda("Gioca", "\"?\" chosen by the keyboard")
