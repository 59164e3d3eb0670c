#!/usr/bin/python3
# One line, in the player's order, on the real game: what comes while a
# handler waits (real clicks and keys through the X server, a screen
# reader's actions through the accessibility bus, a window switch through
# the window manager) is handled after it, in the order it came, as if it
# came then; and nothing typed is lost. The sounds are read from the files
# the program opens (an strace log of the program); what the player sees,
# from the accessibility bus once the sounds have played.
#
#   in_fila.py SCENARIO STRACE_LOG SOUND_FOLDER SET_FILE OTHER_SET REPETITIONS PID
#
#   nome       the file dialog of "CARICA INSIEME DI SCHEDE", and the full
#              path of a set typed into it at full speed, with Enter, on a
#              machine kept busy by as many spinning processes as it has
#              processors: the set is loaded, every time;
#   anticipo   the same path and Enter typed right after the click on
#              "CARICA INSIEME DI SCHEDE", ahead of the dialog, with the
#              voice and with sounds off, on the busy machine: the keys go
#              into the dialog, and the set is loaded;
#   tasto      in the editor, "9" then "5" (the range notice); during the
#              notice "0", then a click on a label of the main window: the
#              box holds "90";
#   ritorno    in the editor, the range notice; during it a click on ">" of
#              the main window, then Alt+Tab back to the editor: the ticket
#              goes into play with its click, and the editor's caption then
#              tells the credit the click left;
#   partita    during "Nuova partita" (four sounds), a click on the "Lotto"
#              tab, a screen reader's Press on "COMPILA NUOVA SCHEDA", clicks
#              on the "Gioca" and "Regolamento" tabs: each is handled in
#              that order, with its own sounds;
#   spunta     in the editor, the notice of a letter typed into the first
#              number box; during it "5" typed there, then a screen reader's
#              Toggle on "Estratto": the bet is played, with its number;
#   salva      a screen reader's Press on "Salva schedina" of a valid new
#              ticket, and another during its confirmation: the second
#              finds the editor hidden, and does nothing.
# A try counts once all its input was sent inside the sound it tests; one
# whose input was sent after it (a loaded machine) is said and made again.
# Prints a line a try; exits non-zero at the first thing that is not so.

import os
import subprocess
import sys
import time

import pyatspi

from giocatore import SuoniAperti, aspetta, carica_insieme, centro, cerca, fallisci, finestra_mostrata, \
    finestra_principale, premi, schede_del_file, sposta_il_mouse, suoni_spenti, testo, visibile, xdotool

SCENARIO, LOG, SUONI, FILE, ALTRO = sys.argv[1:6]
RIPETIZIONI, PID = int(sys.argv[6]), int(sys.argv[7])
TENTATIVI = 20
# Where in the sound a try acts, as parts of its length.
MOMENTI = (0.2, 0.6)

CLIC = "Lotto/click.wav"
FUORI_DAL_CAMPO = "Lotto/lotto_num_tra_1_e_90.wav"
SOLO_CIFRE = "Lotto/lotto_cifre.wav"
# What a try's end state last looked like, for the message of a failure.
visto = [""]

suoni = SuoniAperti(LOG, SUONI)
app, principale = finestra_principale()


def pulsante(finestra, nome):
    return aspetta("no button \"%s\"" % nome, lambda: cerca(finestra, pyatspi.ROLE_PUSH_BUTTON, nome=nome))


def linguetta(nome):
    return aspetta("no tab \"%s\"" % nome, lambda: cerca(principale, pyatspi.ROLE_PAGE_TAB, nome=nome))


def agisci(acc, azione):
    """A screen reader's action `azione` ("toggle", "press") on `acc`."""
    azioni = acc.queryAction()
    for i in range(azioni.nActions):
        if azioni.getName(i).lower() == azione:
            azioni.doAction(i)
            return
    fallisci("no action \"%s\" on %s" % (azione, acc.name))


def finestra_x(inizio_del_nome):
    """The X window of the game whose caption begins so."""
    uscita = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID)], capture_output=True,
                            text=True, timeout=10)
    for finestra in uscita.stdout.split():
        nome = subprocess.run(["xdotool", "getwindowname", finestra], capture_output=True, text=True, timeout=10)
        if nome.stdout.startswith(inizio_del_nome):
            return finestra
    fallisci("no window \"%s...\" on the X server" % inizio_del_nome)


def attiva(finestra):
    """The window brought forward, as a player does with a click on its
    frame; returns once the window manager has given it the focus."""
    xdotool("windowactivate", finestra)
    aspetta("the window did not come forward", lambda: subprocess.run(
        ["xdotool", "getactivewindow"], capture_output=True, text=True, timeout=10).stdout.strip() == finestra, 10)


def dentro(a, b):
    """Whether the point `a` lies in the box `b` (x, y, width, height)."""
    return b[0] <= a[0] < b[0] + b[2] and b[1] <= a[1] < b[1] + b[3]


def riquadro(acc):
    r = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return r.x, r.y, r.width, r.height


class Carico:
    """The machine kept busy: one spinning process for each processor."""

    def __enter__(self):
        self.processi = [subprocess.Popen(["/usr/bin/python3", "-c", "while True: pass"])
                         for _ in range(os.cpu_count() or 1)]
        return self

    def __exit__(self, *_):
        for p in self.processi:
            p.kill()
        for p in self.processi:
            p.wait()


def caricato(file):
    """Whether the main window names `file` as the set loaded."""
    return cerca(principale, pyatspi.ROLE_LABEL, nome="File caricato : " + file) is not None


def nessun_errore():
    if finestra_mostrata(app, lambda f: f.name == "Errore") is not None:
        fallisci("an \"Errore\" box came up")


def prova(descrizione, avvia, lungo, momento, agisci_ora, dopo_suoni, stato, prepara=None, ultimo=None):
    """One try, made again while its input cannot be sent inside the wait:
    `prepara` readies it; `avvia` starts the sound `lungo`; at `momento` of
    its length `agisci_ora` sends all the try's input; then exactly the
    sounds `dopo_suoni` follow, each after the one before has ended, and
    `stato` comes true once they have played. The input counts when it was
    all sent before the end of `lungo`, or of `ultimo`, the handler's last
    sound, when it plays more."""
    for tentativo in range(1, TENTATIVI + 1):
        if prepara is not None:
            prepara()
        suoni.quiete()
        prima = len(suoni())
        avvia()
        inizio = aspetta("%s: \"%s\" did not play" % (descrizione, lungo),
                         lambda: next((t for t, s in suoni()[prima:] if s == lungo), None), 20, passo=0.02)
        fine = inizio + suoni.durata(lungo)
        time.sleep(max(0.0, inizio + momento * (fine - inizio) - time.time()))
        agisci_ora()
        inviato = time.time()
        suoni.quiete()
        uditi = suoni()[prima:]
        indice = next(i for i, (_, s) in enumerate(uditi) if s == lungo)
        if ultimo is not None:
            indice = next(i for i, (_, s) in enumerate(uditi) if i > indice and s == ultimo)
            fine = uditi[indice][0] + suoni.durata(ultimo)
            lungo = ultimo
        if inviato >= fine:
            print("%s: the input was sent %.2f s after the sound's end: made again (attempt %d)"
                  % (descrizione, inviato - fine, tentativo), flush=True)
            continue
        seguiti = uditi[indice + 1:]
        if [s for _, s in seguiti] != dopo_suoni:
            fallisci("%s: after \"%s\" came %s, expected %s"
                     % (descrizione, lungo, ["%s at %+.2f s" % (s, t - fine) for t, s in seguiti], dopo_suoni))
        precedente_fine = fine
        for t, s in seguiti:
            if t < precedente_fine - 0.05:
                fallisci("%s: \"%s\" began %.2f s before the sound before it ended"
                         % (descrizione, s, precedente_fine - t))
            precedente_fine = t + suoni.durata(s)
        visto[0] = ""
        if not attendi(stato, 20):
            fallisci("%s: the windows did not end as they should%s" % (descrizione, (": " + visto[0]) if visto[0] else ""))
        nessun_errore()
        print("%s: all sent %.2f s before the end of \"%s\"; then %s"
              % (descrizione, fine - inviato, lungo, [s for _, s in seguiti]), flush=True)
        return
    fallisci("%s: in %d attempts the input was never sent inside the sound" % (descrizione, TENTATIVI))


def sul_lotto():
    premi(linguetta("Lotto"))
    carica = pulsante(principale, "CARICA INSIEME DI SCHEDE")
    aspetta("the \"Lotto\" page did not show", lambda: visibile(carica))
    suoni.quiete()
    return carica


def attendi_dialogo():
    """The file dialog, up, with its name box holding the focus."""
    def campo():
        dialogo = finestra_mostrata(app, lambda f: f.getRole() == pyatspi.ROLE_DIALOG)
        if dialogo is None:
            return None
        return pyatspi.findDescendant(dialogo, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT
                                      and a.getState().contains(pyatspi.STATE_FOCUSED))
    return aspetta("no file dialog with its name box focused", campo)


def attendi(condizione, secondi):
    """Whether `condizione` comes true within `secondi`."""
    limite = time.time() + secondi
    while time.time() < limite:
        if condizione():
            return True
        time.sleep(0.2)
    return False


def nel_dialogo():
    """What the file dialog shows in its text boxes, if it is up."""
    dialogo = finestra_mostrata(app, lambda f: f.getRole() == pyatspi.ROLE_DIALOG)
    if dialogo is None:
        return "no dialog is up"
    caselle = pyatspi.findAllDescendants(dialogo, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT)
    return "the dialog is up, its boxes hold %s" % [testo(c) for c in caselle]


def scenario_nome():
    carica = sul_lotto()
    with Carico():
        for volta in range(2 * RIPETIZIONI):
            file = FILE if volta % 2 == 0 else ALTRO
            sposta_il_mouse(*centro(carica))
            xdotool("click", 1)
            attendi_dialogo()
            # As fast as the X server takes keys.
            xdotool("type", "--delay", 0, file)
            xdotool("key", "Return")
            if not attendi(lambda f=file: caricato(f), 60):
                fallisci("load %d: \"%s\" was not loaded; %s" % (volta + 1, file, nel_dialogo()))
            suoni.quiete()
            nessun_errore()
            print("load %d: %s" % (volta + 1, file), flush=True)


def scenario_anticipo():
    carica = sul_lotto()
    with Carico():
        for voce in ("voice", "sounds off"):
            if voce == "sounds off":
                suoni_spenti(principale)
            for volta in range(2 * RIPETIZIONI):
                file = FILE if volta % 2 == 0 else ALTRO
                sposta_il_mouse(*centro(carica))
                prima = len(suoni())
                # The click and the keys at once, ahead of the dialog ("type"
                # takes the rest of its command line as text).
                xdotool("click", 1, "type", "--delay", 0, file)
                xdotool("key", "Return")
                if not attendi(lambda f=file: caricato(f), 60):
                    fallisci("%s, load %d: \"%s\" was not loaded; %s" % (voce, volta + 1, file, nel_dialogo()))
                suoni.quiete()
                nessun_errore()
                uditi = [s for _, s in suoni()[prima:]]
                if uditi != ([CLIC] if voce == "voice" else []):
                    fallisci("%s, load %d: played %s" % (voce, volta + 1, uditi))
                print("%s, load %d: %s" % (voce, volta + 1, file), flush=True)


def apri_editor():
    """A set loaded, the editor open: the editor and its first number box."""
    sul_lotto()
    carica_insieme(app, principale, FILE)
    premi(pulsante(principale, "COMPILA NUOVA SCHEDA"))
    editor = aspetta("no editor window",
                     lambda: finestra_mostrata(app, lambda f: f.name.startswith("Compila la tua schedina")))
    casella = aspetta("no first number box", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Numero 1"))
    suoni.quiete()
    return editor, casella


def fuori_dall_editor(editor, candidati):
    """The first of `candidati` whose middle the editor does not cover."""
    coperto = riquadro(editor)
    for acc in candidati:
        if acc is not None and visibile(acc) and not dentro(centro(acc), coperto):
            return acc
    fallisci("the editor covers all of %s" % [c.name for c in candidati if c is not None])


def nella_casella(editor_x, casella):
    """The editor forward, its first number box emptied and holding the focus."""
    def prepara():
        attiva(editor_x)
        sposta_il_mouse(*centro(casella))
        xdotool("click", 1, "key", "End", "BackSpace", "BackSpace", "BackSpace")
        aspetta("the first number box did not empty", lambda: testo(casella) == "", 10)
    return prepara


def scenario_tasto():
    editor, casella = apri_editor()
    editor_x = finestra_x("Compila la tua schedina")
    etichetta = fuori_dall_editor(editor, [cerca(principale, pyatspi.ROLE_LABEL, nome=n)
                                           for n in ("Schede Esistenti", "Schede Giocate", "File caricato : " + FILE)])
    punto = centro(etichetta)

    def nella_casella_c_e(atteso):
        visto[0] = "the first number box holds \"%s\"" % testo(casella)
        return testo(casella) == atteso

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("key then click, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: xdotool("type", "--delay", 60, "95"), FUORI_DAL_CAMPO, momento,
                  lambda: (xdotool("key", "0"), xdotool("mousemove", punto[0], punto[1], "click", 1)), [],
                  lambda: nella_casella_c_e("90"), prepara=nella_casella(editor_x, casella))


def scenario_ritorno():
    editor, casella = apri_editor()
    editor_x = finestra_x("Compila la tua schedina")
    principale_x = finestra_x("Il nuovo videogioco")
    esistenti = aspetta("no list \"Schede Esistenti\"", lambda: cerca(principale, pyatspi.ROLE_LIST,
                                                                      nome="Schede Esistenti"))
    destra = fuori_dall_editor(editor, [pulsante(principale, ">")])
    indietro = pulsante(principale, "<<")
    punti = aspetta("no credit label", lambda: pyatspi.findDescendant(
        principale, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("Punti: ")))
    punto = centro(destra)

    def prepara():
        premi(indietro)
        suoni.quiete()
        attiva(principale_x)
        voce = aspetta("no title in the list", lambda: esistenti.getChildAtIndex(0))
        if dentro(centro(voce), riquadro(editor)):
            fallisci("the editor covers the list's first title")
        sposta_il_mouse(*centro(voce))
        xdotool("click", 1)

        def scelta():
            voce.clearCache()
            return voce.getState().contains(pyatspi.STATE_SELECTED)
        aspetta("the first title was not selected", scelta, 10)
        nella_casella(editor_x, casella)()
        punti.clearCache()
        prima[0] = punti.name[len("Punti: "):]

    prima = [""]

    def stato():
        punti.clearCache()
        editor.clearCache()
        credito = punti.name[len("Punti: "):]
        attiva_ora = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True,
                                    timeout=10).stdout.strip()
        visto[0] = "credit %s, editor \"%s\", %s active" % (credito, editor.name,
                                                           "the editor" if attiva_ora == editor_x else attiva_ora)
        return credito != prima[0] and editor.name == "Compila la tua schedina, hai %s punti" % credito \
            and attiva_ora == editor_x

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("\">\" then back to the editor, try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: xdotool("type", "--delay", 60, "95"), FUORI_DAL_CAMPO, momento,
                  lambda: xdotool("mousemove", punto[0], punto[1], "click", 1, "sleep", 0.15, "key", "alt+Tab"),
                  [CLIC], stato, prepara=prepara)


def scenario_partita():
    sul_lotto()
    schede = {n: centro(linguetta(n)) for n in ("Lotto", "Gioca", "Regolamento")}
    compila = pulsante(principale, "COMPILA NUOVA SCHEDA")
    file_menu = aspetta("no menu \"File\"", lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="File")
                        or cerca(principale, pyatspi.ROLE_MENU, nome="File"))
    nuova = aspetta("no menu item \"Nuova partita\"",
                    lambda: cerca(principale, pyatspi.ROLE_MENU_ITEM, nome="Nuova partita"))
    pagine = {n: aspetta("no page \"%s\"" % n, lambda n=n: cerca(principale, pyatspi.ROLE_PANEL, nome=n))
              for n in ("Presentazione", "Gioca", "Lotto", "Regolamento")}

    def nuova_partita():
        """"Nuova partita" chosen from the "File" menu with two real clicks."""
        sposta_il_mouse(*centro(file_menu))
        xdotool("click", 1)
        aspetta("the \"File\" menu did not open", lambda: visibile(nuova), 10)
        sposta_il_mouse(*centro(nuova))
        xdotool("click", 1)

    def agisci_ora():
        xdotool("mousemove", *schede["Lotto"], "click", 1)
        premi(compila)
        xdotool("mousemove", *schede["Gioca"], "click", 1, "sleep", 0.1, "mousemove", *schede["Regolamento"],
                "click", 1)

    def stato():
        # "Nuova partita" ends showing "Presentazione"; the tabs' clicks
        # handled after it end showing "Regolamento".
        mostrate = [nome for nome, acc in pagine.items() if visibile(acc)]
        visto[0] = "the page shown: %s" % mostrate
        return mostrate == ["Regolamento"]

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("\"Nuova partita\", try %d at %.0f%%" % (volta + 1, momento * 100),
                  nuova_partita, "Lotto/inizio_programma.wav", momento, agisci_ora,
                  ["Lotto/inizio_lotto.wav", CLIC, "Lotto/lott_almeno_un_file.wav", "Lotto/lotto_gioca.wav",
                   "regolamento/inizio_regolamento.wav"], stato, ultimo="Lotto/nuova_partita.wav")


def scenario_spunta():
    editor, casella = apri_editor()
    editor_x = finestra_x("Compila la tua schedina")
    estratto = aspetta("no \"Estratto\"", lambda: cerca(editor, pyatspi.ROLE_CHECK_BOX, nome="Estratto"))
    pulisci = pulsante(editor, "Pulisci scheda")

    def prepara():
        premi(pulisci)
        suoni.quiete()
        nella_casella(editor_x, casella)()

    def stato():
        estratto.clearCache()
        giocata = estratto.getState().contains(pyatspi.STATE_CHECKED)
        visto[0] = "the first number box holds \"%s\", \"Estratto\" %s" % (
            testo(casella), "checked" if giocata else "not checked")
        return testo(casella) == "5" and giocata

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("a digit, then Toggle on \"Estratto\", try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: xdotool("type", "a"), SOLO_CIFRE, momento,
                  lambda: (xdotool("type", "5"), agisci(estratto, "toggle")), [], stato, prepara=prepara)


def scenario_salva():
    editor, casella = apri_editor()
    editor_x = finestra_x("Compila la tua schedina")
    titolo = aspetta("no title box", lambda: cerca(editor, pyatspi.ROLE_TEXT, nome="Titolo scheda"))
    estratto = aspetta("no \"Estratto\"", lambda: cerca(editor, pyatspi.ROLE_CHECK_BOX, nome="Estratto"))
    posta = aspetta("no first stake box", lambda: pyatspi.findDescendant(
        editor, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT and a.name.startswith("Puntata")))
    tutte = aspetta("no \"TUTTE\"", lambda: cerca(editor, pyatspi.ROLE_CHECK_BOX, nome="TUTTE"))
    salva = pulsante(editor, "Salva schedina")
    compila = pulsante(principale, "COMPILA NUOVA SCHEDA")
    principale_x = finestra_x("Il nuovo videogioco")
    record = [len(schede_del_file(FILE))]

    def prepara():
        """A valid new ticket in the editor, shown again after the last try."""
        if not visibile(salva):
            attiva(principale_x)
            premi(compila)
            aspetta("the editor did not show again", lambda: visibile(salva), 10)
            suoni.quiete()
        nella_casella(editor_x, casella)()
        xdotool("type", "7")
        titolo.queryEditableText().setTextContents("Nuova %d" % record[0])
        for spunta in (estratto, tutte):
            spunta.clearCache()
            if not spunta.getState().contains(pyatspi.STATE_CHECKED):
                agisci(spunta, "toggle")
        sposta_il_mouse(*centro(posta))
        xdotool("click", 1, "key", "End", "BackSpace", "BackSpace", "1")
        suoni.quiete()

    def stato():
        return not visibile(salva) and len(schede_del_file(FILE)) == record[0] + 1

    for volta in range(RIPETIZIONI):
        for momento in MOMENTI:
            prova("a second Press on \"Salva schedina\", try %d at %.0f%%" % (volta + 1, momento * 100),
                  lambda: premi(salva), "Lotto/lotto_schedina_salvata.wav", momento, lambda: premi(salva), [],
                  stato, prepara=prepara)
            record[0] += 1


{"nome": scenario_nome, "anticipo": scenario_anticipo, "tasto": scenario_tasto, "ritorno": scenario_ritorno,
 "partita": scenario_partita, "spunta": scenario_spunta, "salva": scenario_salva}[SCENARIO]()
print("PASS", flush=True)
