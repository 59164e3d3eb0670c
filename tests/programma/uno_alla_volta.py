#!/usr/bin/python3
# One handler at a time on the real game: what comes while a handler plays
# its sounds (a Press sent over the accessibility bus, a click held by the X
# server) starts no handler inside it. It waits, and runs after it with its
# own sounds; for a window no longer shown by then, it does nothing.
# Drives the game with real clicks and keys (xdotool) at places read from the
# accessibility bus, and reads the sounds it plays from the files it opens (an
# strace log of the program).
#
#   uno_alla_volta.py SCENARIO STRACE_LOG SOUND_FOLDER SET_FILE REPETITIONS PID
#
# SET_FILE holds tickets that play the Estratto alone. Each scenario makes
# REPETITIONS tries at each of three moments:
#   turno    a real click on the play button; early, half-way or late in the
#            turn's first win announcement, "Press" on the same button. The
#            turn ends whole (every announcement that its draw and the
#            tickets give, each title back once, the credit raised by its
#            wins), and only then does the Press run: its click and the
#            notice that no ticket is in play;
#   visore   the same turn; "Press" on the viewer's "Esci": its click after
#            the turn's last announcement, and the viewer shown till then;
#   editor   the same turn; "Press" on the editor's "Seleziona tutto": its
#            click after the turn's last announcement, and its caption
#            changed only after;
#   salva    two real clicks on "Salva schedina" of a valid new ticket, 80,
#            300 or 700 ms apart (the first two a double click): one record
#            written, one confirmation, and nothing of the second click,
#            which came while the first save spoke and found the editor
#            hidden.
# Prints a line a try; exits non-zero at the first try that is not so.

import math
import subprocess
import sys
import time
from collections import Counter

import pyatspi

from giocatore import RUOTE, SuoniAperti, aspetta, carica_insieme, celle_estrazione, centro, cerca, clic, clic_in, \
    estrazione, fallisci, finestra_mostrata, finestra_principale, finestre_x, mappata, nome_fresco, premi, \
    schede_del_file, sposta_il_mouse, testo, valore_di, visibile, xdotool

SCENARIO, LOG, SUONI, FILE = sys.argv[1:5]
RIPETIZIONI, PID = int(sys.argv[5]), int(sys.argv[6])
# Early, half-way and late in the sound acted in, as parts of its length.
MOMENTI = (0.15, 0.5, 0.85)
CLIC = "Lotto/click.wav"
ANNUNCIO = "Ruote e Vincite/"

suoni = SuoniAperti(LOG, SUONI)
app, principale = finestra_principale()
linguette = {nome: aspetta("no tab \"%s\"" % nome, lambda n=nome: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=n))
             for nome in ("Gioca", "Lotto")}
# What each tab says when picked.
SUONI_LINGUETTE = {"Gioca": "Lotto/lotto_gioca.wav", "Lotto": "Lotto/inizio_lotto.wav"}
# The tab picked: the first, at start. A Press on it again would change
# nothing and say nothing.
scelta = ["Presentazione"]


def linguetta(nome):
    """Picks the main window's tab `nome`, unless it is picked, and waits for
    its sound to end."""
    if scelta[0] == nome:
        return
    prima = len(suoni())
    premi(linguette[nome])
    scelta[0] = nome
    aspetta("the tab \"%s\" did not say \"%s\"" % (nome, SUONI_LINGUETTE[nome]),
            lambda: SUONI_LINGUETTE[nome] in [s for _, s in suoni()[prima:]], 20)
    suoni.quiete()


def pulsante(finestra, nome):
    return aspetta("no button \"%s\"" % nome, lambda: cerca(finestra, pyatspi.ROLE_PUSH_BUTTON, nome=nome))


def elenco(nome):
    return aspetta("no list \"%s\"" % nome, lambda: cerca(principale, pyatspi.ROLE_LIST, nome=nome))


def voci(lista):
    """The titles a list holds, in order, trailing blanks taken off."""
    lista.clearCache()
    return [nome_fresco(lista.getChildAtIndex(i)).rstrip() for i in range(lista.childCount)]


def principale_davanti():
    """The main window brought forward, as a player does before a click on
    it: a ticket window, with its frame, may lie over the play button."""
    uscita = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID), "--name", "^Il nuovo videogioco"],
                            capture_output=True, text=True, timeout=10)
    finestra = next(iter(uscita.stdout.split()), None)
    if finestra is None:
        fallisci("the X server shows no main window")
    xdotool("windowactivate", finestra)
    aspetta("the main window did not come forward", lambda: subprocess.run(
        ["xdotool", "getactivewindow"], capture_output=True, text=True, timeout=10).stdout.strip() == finestra, 10)


def etichetta_valore(didascalia):
    """The label that shows the value captioned `didascalia` (not the label
    of the caption itself)."""
    return aspetta("no label that shows \"%s\"" % didascalia, lambda: pyatspi.findDescendant(
        principale, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL
        and a.name.startswith(didascalia + ": ") and valore_di(a) is not None))


def annunci_e_vincite(draw, titoli):
    """The win announcements of a turn on `draw` with `titoli` in play, in
    their order, and the points each wheel's win adds: ticket by ticket in
    the order of play, wheel by wheel from Bari on. The tickets play the
    Estratto alone, which pays its stake times 11.2 divided by the ticket's
    count of numbers and cut to one decimal, over the wheels played, times
    that count."""
    moltiplicatore = {1: 11.2, 2: 5.6, 3: 3.7, 4: 2.8, 5: 2.2, 6: 1.8, 7: 1.6, 8: 1.4, 9: 1.2, 10: 1.1}
    registrate = schede_del_file(FILE)
    annunci, vincite = [], []
    for titolo in titoli:
        scheda = next((s for s in registrate if s["titolo"].rstrip() == titolo), None)
        if scheda is None or list(scheda["giocata"]) != [1, 0, 0, 0, 0]:
            fallisci("the set's ticket \"%s\" is not one that plays the Estratto alone" % titolo)
        numeri = [n for n in scheda["numeri"] if n != 0]
        ruote = [w for w in range(10) if scheda["ruote"][10] == 1 or scheda["ruote"][w] == 1]
        quante_ruote = 10 if scheda["ruote"][10] == 1 else len(ruote)
        for w in ruote:
            if any(n in draw[RUOTE[w]] for n in numeri):
                annunci.append("%sestratto_%s.wav" % (ANNUNCIO, RUOTE[w].lower()))
                vincite.append(math.floor(scheda["puntata"][0] * moltiplicatore[len(numeri)] / quante_ruote
                                          * len(numeri)))
    return annunci, vincite


def descrivi(uditi, origine):
    return ", ".join("%s at %+.2f s" % (s, t - origine) for t, s in uditi)


class Turno:
    """The titles put into play, the play page ready, what it shows before
    the turn."""

    def __init__(self):
        linguetta("Lotto")
        giocate = elenco("Schede Giocate")
        if voci(giocate):
            fallisci("titles left in play before the turn: %s" % voci(giocate))
        premi(pulsante(principale, ">>"))
        aspetta("the tickets did not go into play", lambda: giocate.childCount > 0)
        self.titoli = voci(giocate)
        linguetta("Gioca")
        self.gioca = pulsante(principale, "Gioca")
        self.celle = aspetta("the draw's 50 cells are not all on the bus", lambda: celle_estrazione(principale))
        self.punti, self.vinto = etichetta_valore("Punti"), etichetta_valore("Hai vinto")
        self.punti_prima = int(valore_di(self.punti))

    def gioca_e_agisci(self, descrizione, momento, agisci):
        """A real click on the play button; at `momento` of the turn's first
        announcement, `agisci`. Then waits while the turn and what was done
        Returns the announcements the draw gives, the points each adds, and
        how far into the first announcement it acted."""
        principale_davanti()
        self.prima = len(suoni())
        clic_in(centro(self.gioca))
        primo = aspetta("%s: the turn made no win announcement" % descrizione,
                        lambda: next(((t, s) for t, s in suoni()[self.prima:] if s.startswith(ANNUNCIO)), None),
                        20, passo=0.02)
        inizio, lunghezza = primo[0], suoni.durata(primo[1])
        # Under load the moment may have passed: act at once. When the act
        # has been sent is taken once it has been: a loaded machine may send
        # it after the turn, and the try then tests nothing (see contata).
        time.sleep(max(0.0, inizio + momento * lunghezza - time.time()))
        agisci()
        self.agito_alle = time.time()
        agito = (self.agito_alle - inizio) / lunghezza
        # The grid shows this turn's draw from its start to the next turn's;
        # a turn started inside this one could draw again only once this
        # announcement has ended.
        draw = estrazione(self.celle)
        annunci, vincite = annunci_e_vincite(draw, self.titoli)
        if len(annunci) < 2:
            fallisci("%s: the draw gave %d announcement(s), too few to act between: %s"
                     % (descrizione, len(annunci), draw))
        return annunci, vincite, agito

    def attendi(self, attesi, mentre=None):
        """Waits, generously, for the sounds `attesi` (counted from the
        click on the play button) and the end of the last of them, then a
        while for anything more; `mentre` is asked all along."""
        limite = time.time() + sum(suoni.durata(s) for s in attesi) + 30.0
        while time.time() < limite:
            if mentre is not None:
                mentre()
            uditi = suoni()[self.prima:]
            if len(uditi) >= len(attesi):
                t, s = uditi[-1]
                if time.time() > t + suoni.durata(s) + 1.5:
                    break
            time.sleep(0.05)
        if mentre is not None:
            mentre()
        return suoni()[self.prima:]

    def controlla_fine(self, vincite):
        """What the turn leaves: every title back once, the credit and the
        turn's win raised by exactly its wins. The problems found."""
        problemi = []
        esistenti, giocate = voci(elenco("Schede Esistenti")), voci(elenco("Schede Giocate"))
        if giocate:
            problemi.append("\"Schede Giocate\" still lists %s" % giocate)
        contati = Counter(esistenti)
        doppi = {t: n for t, n in contati.items() if n > 1}
        if doppi or any(contati[t] != 1 for t in self.titoli):
            problemi.append("\"Schede Esistenti\" lists %s, not each of %s once" % (esistenti, self.titoli))
        punti_dopo, vinto = int(valore_di(self.punti)), int(valore_di(self.vinto))
        if punti_dopo - self.punti_prima != sum(vincite) or vinto != sum(vincite):
            problemi.append("the credit went from %d to %d and \"Hai vinto\" shows %d; the turn's wins %s add %d"
                            % (self.punti_prima, punti_dopo, vinto, vincite, sum(vincite)))
        return problemi

    def contata(self, descrizione, fine):
        """Whether the act was sent while the turn still played, before the
        end of its last announcement (`fine`): only then has the try tested
        anything. Otherwise says so; the try is made again."""
        if fine is None or self.agito_alle < fine:
            return True
        print("%s: the act was sent %.2f s after the turn's last announcement ended; not counted, made again"
              % (descrizione, self.agito_alle - fine), flush=True)
        return False


def ordine(uditi, attesi, problemi):
    """The sounds heard are `attesi`, in order, and what the act made began
    after the turn's last announcement had ended. Returns when the last
    announcement heard ended."""
    annunci = [(t, s) for t, s in uditi if s.startswith(ANNUNCIO)]
    fine = annunci[-1][0] + suoni.durata(annunci[-1][1]) if annunci else None
    if [s for _, s in uditi] != attesi:
        problemi.append("played %s; expected %s" % (descrizione_suoni(uditi), attesi))
    else:
        for t, s in uditi[len(annunci) + 1:]:
            if t < fine:
                problemi.append("\"%s\" began %.2f s before the turn's last announcement ended" % (s, fine - t))
    return fine


def descrizione_suoni(uditi):
    return "[" + descrivi(uditi, uditi[0][0] if uditi else 0.0) + "]"


def esito(descrizione, agito, problemi, dettaglio):
    if problemi:
        fallisci("%s, acted %.0f%% into the first announcement: %s" % (descrizione, agito * 100, "; ".join(problemi)))
    print("%s: acted %.0f%% into the first announcement; %s" % (descrizione, agito * 100, dettaglio), flush=True)


# How many times a try is made again when the machine did not act in time.
RIFACIMENTI = 20


def tentativi(prova, momenti=MOMENTI, descrivi_momento=lambda m: "at %.0f%%" % (m * 100)):
    """Each try, at each moment; a try that reports it was not counted (its
    act came too late to test anything) is made again."""
    for volta in range(RIPETIZIONI):
        for momento in momenti:
            descrizione = "%s, try %d %s" % (SCENARIO, volta + 1, descrivi_momento(momento))
            if not any(prova(descrizione, momento) for _ in range(RIFACIMENTI)):
                fallisci("%s: in %d attempts the machine never managed to act while the handler still ran"
                         % (descrizione, RIFACIMENTI))


def scenario_turno():
    def prova(descrizione, momento):
        turno = Turno()
        annunci, vincite, agito = turno.gioca_e_agisci(descrizione, momento, lambda: premi(turno.gioca))
        attesi = [CLIC] + annunci + [CLIC, "Lotto/lotto_carica_schedine.wav"]
        uditi = turno.attendi(attesi)
        problemi = []
        fine = ordine(uditi, attesi, problemi)
        problemi += turno.controlla_fine(vincite)
        if not problemi and not turno.contata(descrizione, fine):
            return False
        esito(descrizione, agito, problemi,
              "%d announcements, won %d; the Press's click %.2f s after the last one ended"
              % (len(annunci), sum(vincite), uditi[-2][0] - fine) if fine is not None else "")
        return True

    tentativi(prova)


def scenario_visore():
    esistenti = elenco("Schede Esistenti")
    finestra_x = None

    def prova(descrizione, momento):
        nonlocal finestra_x
        linguetta("Lotto")
        prima = finestre_x(PID)
        voce = aspetta("no title in \"Schede Esistenti\"", lambda: cerca(esistenti, pyatspi.ROLE_LIST_ITEM))
        clic_in(centro(voce), 2)
        visore = aspetta("the viewer did not show", lambda: finestra_mostrata(
            app, lambda f: cerca(f, pyatspi.ROLE_PUSH_BUTTON, nome="Modifica") is not None))
        if finestra_x is None:
            finestra_x = aspetta("no X window of the viewer", lambda: next(iter(finestre_x(PID) - prima), None))
        aspetta("the X server does not show the viewer", lambda: mappata(finestra_x))
        esci = pulsante(visore, "Esci")
        turno = Turno()
        nascosto = []  # when the viewer was first seen hidden

        def guarda():
            if not nascosto and not mappata(finestra_x):
                nascosto.append(time.time())

        annunci, vincite, agito = turno.gioca_e_agisci(descrizione, momento, lambda: premi(esci))
        attesi = [CLIC] + annunci + [CLIC]
        uditi = turno.attendi(attesi, guarda)
        problemi = []
        fine = ordine(uditi, attesi, problemi)
        if not nascosto:
            problemi.append("the viewer still shows")
        elif fine is not None and nascosto[0] < fine:
            problemi.append("the viewer hid %.2f s before the turn's last announcement ended" % (fine - nascosto[0]))
        elif uditi and uditi[-1][1] == CLIC and nascosto[0] < uditi[-1][0]:
            problemi.append("the viewer hid before \"Esci\"'s click")
        problemi += turno.controlla_fine(vincite)
        if not problemi and not turno.contata(descrizione, fine):
            return False
        esito(descrizione, agito, problemi,
              "%d announcements; \"Esci\"'s click %.2f s after the last one ended, the viewer hidden %.2f s after"
              % (len(annunci), uditi[-1][0] - fine, nascosto[0] - fine) if fine is not None and nascosto else "")
        return True

    tentativi(prova)


def scenario_editor():
    premi(pulsante(principale, "COMPILA NUOVA SCHEDA"))
    editor = aspetta("no editor window", lambda: finestra_mostrata(app, lambda f: f.name.startswith("Compila la tua")))
    seleziona = pulsante(editor, "Seleziona tutto")
    didascalie = ("Seleziona tutto", "Deseleziona tutto")

    def prova(descrizione, momento):
        turno = Turno()
        prima = nome_fresco(seleziona)
        if prima not in didascalie:
            fallisci("%s: the editor's button reads \"%s\"" % (descrizione, prima))
        cambiato = []  # when its caption was first seen changed

        def guarda():
            if not cambiato and nome_fresco(seleziona) != prima:
                cambiato.append(time.time())

        annunci, vincite, agito = turno.gioca_e_agisci(descrizione, momento, lambda: premi(seleziona))
        attesi = [CLIC] + annunci + [CLIC]
        uditi = turno.attendi(attesi, guarda)
        problemi = []
        fine = ordine(uditi, attesi, problemi)
        dopo = nome_fresco(seleziona)
        if dopo == prima:
            problemi.append("\"%s\" still reads so" % prima)
        elif cambiato and fine is not None and cambiato[0] < fine:
            problemi.append("\"%s\" read \"%s\" %.2f s before the turn's last announcement ended"
                            % (prima, dopo, fine - cambiato[0]))
        problemi += turno.controlla_fine(vincite)
        if not problemi and not turno.contata(descrizione, fine):
            return False
        esito(descrizione, agito, problemi,
              "%d announcements; the click %.2f s after the last one ended, then \"%s\""
              % (len(annunci), uditi[-1][0] - fine, dopo) if fine is not None else "")
        return True

    tentativi(prova)


def scenario_salva():
    esistenti = elenco("Schede Esistenti")
    compila = pulsante(principale, "COMPILA NUOVA SCHEDA")
    # A double click, then a second click during the click sound or the
    # confirmation.
    intervalli = (80, 300, 700)

    def spunta(editor, nome):
        casella = aspetta("no check box \"%s\"" % nome, lambda: cerca(editor, pyatspi.ROLE_CHECK_BOX, nome=nome))
        clic(casella)

        def spuntata():
            casella.clearCache()
            return casella.getState().contains(pyatspi.STATE_CHECKED)
        aspetta("a click did not check \"%s\"" % nome, spuntata)

    def scrivi(editor, nome, caratteri):
        casella = aspetta("no box \"%s\"" % nome, lambda: cerca(editor, pyatspi.ROLE_TEXT, nome=nome))
        clic(casella)
        xdotool("type", "--delay", 80, caratteri)
        aspetta("\"%s\" typed into \"%s\" did not get there" % (caratteri, nome), lambda: testo(casella) == caratteri)

    numero = 0

    def prova(descrizione, intervallo):
        nonlocal numero
        numero += 1
        titolo = "Nuova %d" % numero
        premi(compila)
        editor = aspetta("no editor window",
                         lambda: finestra_mostrata(app, lambda f: f.name.startswith("Compila la tua")))
        suoni.quiete()
        scrivi(editor, "Titolo scheda", titolo)
        scrivi(editor, "Numero 1", "7")
        spunta(editor, "Estratto")
        scrivi(editor, "Puntata Estratto", "1")
        spunta(editor, "BARI")
        suoni.quiete()
        registrate = len(schede_del_file(FILE))
        inizio = len(suoni())
        sposta_il_mouse(*centro(pulsante(editor, "Salva schedina")))
        xdotool("click", "--repeat", 2, "--delay", intervallo, 1)
        # xdotool waits its delay after the last click too: the second click
        # went out that long before the command returned.
        inviati_alle = time.time() - intervallo / 1000.0
        conferma = aspetta("%s: no confirmation of the save" % descrizione,
                           lambda: next((t for t, s in suoni()[inizio:] if s == "Lotto/lotto_schedina_salvata.wav"),
                                        None), 20)
        suoni.quiete()
        time.sleep(1.0)  # whatever the second click would do has had its time
        # Both clicks sent before the confirmation had been heard whole: the
        # second one came while the save still ran. Else it tested
        # nothing, and whatever it reached was no part of the save.
        fine = conferma + suoni.durata("Lotto/lotto_schedina_salvata.wav")
        if inviati_alle >= fine:
            print("%s: sent %.2f s after the save's last sound ended; not counted, made again"
                  % (descrizione, inviati_alle - fine), flush=True)
            return False
        uditi = suoni()[inizio:]
        problemi = []
        attesi = [CLIC, "Lotto/lotto_schedina_salvata.wav"]
        if [s for _, s in uditi] != attesi:
            problemi.append("played %s; expected %s" % (descrizione_suoni(uditi), attesi))
        schede = schede_del_file(FILE)
        nuove = [s["titolo"].rstrip() for s in schede[registrate:]]
        if nuove != [titolo]:
            problemi.append("the set file got the records %s, not one \"%s\"" % (nuove, titolo))
        contati = Counter(voci(esistenti))
        if contati[titolo] != 1:
            problemi.append("\"Schede Esistenti\" lists \"%s\" %d times" % (titolo, contati[titolo]))
        if visibile(editor):
            problemi.append("the editor still shows")
        if problemi:
            fallisci("%s: %s" % (descrizione, "; ".join(problemi)))
        print("%s: one record \"%s\", %s" % (descrizione, titolo, " ".join(attesi)), flush=True)
        return True

    tentativi(prova, intervalli, lambda intervallo: "with clicks %d ms apart" % intervallo)


SCENARI = {"turno": scenario_turno, "visore": scenario_visore, "editor": scenario_editor, "salva": scenario_salva}
if SCENARIO not in SCENARI:
    fallisci("no scenario " + SCENARIO)
linguetta("Lotto")
carica_insieme(app, principale, FILE)
SCENARI[SCENARIO]()
print("%s: %d tries, each as it should" % (SCENARIO, RIPETIZIONI * len(MOMENTI)), flush=True)
