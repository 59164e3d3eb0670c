#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: small hand-made set files.

corpus/record/ holds set files as they lie on disk; corpus/gioco/ holds the
same kind of files behind a short program of player actions (see
fuzz_gioco.cpp). Run it from anywhere; it rewrites both folders.
"""

import os
import shutil
import struct

QUI = os.path.dirname(os.path.abspath(__file__))
RECORD = 126
MAX64 = 2**63 - 1
MIN64 = -(2**63)


def scheda(titolo=b"", ruote=(), numeri=(), giocate=None, riservati=False, grezzo_ruote=None,
           grezzo_giocata=None):
    """One record. `titolo` is bytes, blank-padded or cut to 20; `ruote` the
    wheels played (10 = TUTTE); `numeri` the ten slots; `giocate` a dict
    bet -> stake in ten-thousandths. The raw arrays, when given, replace the
    flags as they are (any 16-bit value)."""
    t = (titolo + b" " * 20)[:20]
    r = list(grezzo_ruote) if grezzo_ruote is not None else [1 if i in ruote else 0 for i in range(12)]
    n = (list(numeri) + [0] * 11)[:11]
    g = [0] * 6
    p = [0] * 6
    for k, stake in (giocate or {}).items():
        g[k] = 1
        p[k] = stake
    if grezzo_giocata is not None:
        g = list(grezzo_giocata)
    if riservati:
        r[11], n[10], g[5], p[5] = -1, 91, 7, MAX64
    dati = t + struct.pack("<12h", *r) + struct.pack("<11h", *n) + struct.pack("<6h", *g) + struct.pack("<6q", *p)
    assert len(dati) == RECORD
    return dati


def punti(n):
    """Whole points as ten-thousandths."""
    return n * 10000


NORMALE = scheda(b"Ambo", ruote=(0, 7), numeri=(5, 17, 0, 33), giocate={0: 15000, 1: punti(1000)})
TUTTE = scheda(b"Tutte le ruote", ruote=(10,), numeri=range(1, 11), giocate={k: punti(1) for k in range(5)})

RECORD_FILES = {
    "vuoto": b"",
    "un_byte": b"A",
    "63_byte_mezzo_record": NORMALE[:63],
    "125_byte": NORMALE[:125],
    "126_byte": NORMALE,
    "127_byte": NORMALE + b"\x00",
    "189_byte_mezzo_record": NORMALE + NORMALE[:63],
    "190_byte_oltre_mezzo": NORMALE + NORMALE[:64],
    "252_byte_due_record": NORMALE + TUTTE,
    # Every byte value in a title, 20 to a title, the last title padded.
    "titoli_ogni_byte": b"".join(scheda(bytes(range(i, min(i + 20, 256)))) for i in range(0, 256, 20)),
    "titoli_controllo_e_spazi": scheda(b"") + scheda(b"   ") + scheda(b" A") + scheda(b"A") + scheda(b"  A")
    + scheda(b"a") + scheda(b"\t\x00\x7f\x81\x8d\x8f\x90\x9d") + scheda(b"X" * 20),
    "poste_ai_limiti": scheda(b"Massima", ruote=(3,), numeri=(1,), giocate={k: MAX64 for k in range(5)})
    + scheda(b"Minima", ruote=(3,), numeri=(1,), giocate={k: MIN64 for k in range(5)})
    + scheda(b"Meno uno", ruote=(3,), numeri=(1, 2), giocate={0: -1, 1: MIN64 + 1})
    + scheda(b"Decimi", ruote=(3,), numeri=(1, 2, 3), giocate={0: 1, 1: 9999, 2: 123456789}),
    "numeri_fuori_campo": scheda(b"Fuori", ruote=(10,), numeri=(-1, 0, 91, 32767, -32768, 90, 1, 45, -90, 180),
                                 giocate={k: punti(1) for k in range(5)}),
    "bandiere_strane": scheda(b"Bandiere", grezzo_ruote=[2, -1, 32767, 1, 0, -32768, 1, 1, 2, 0, 2, 5],
                              numeri=(10, 20, 30), grezzo_giocata=[1, 2, -1, 1, 32767, 1],
                              giocate=None)
    + scheda(b"Riservati", ruote=(1,), numeri=(7, 8), giocate={0: punti(2)}, riservati=True),
    "titoli_doppi": scheda(b"Doppio", ruote=(0,), numeri=(1,), giocate={0: punti(1)})
    + scheda(b"Altro", ruote=(1,), numeri=(2,), giocate={0: punti(2)})
    + scheda(b"Doppio", ruote=(2,), numeri=(3,), giocate={0: punti(3)})
    + scheda(b"doppio", ruote=(2,), numeri=(3,), giocate={0: punti(4)}),
}

# Tickets for the turns: the first plays every number on every wheel and
# wins on every draw; the others charge the whole credit, more than it, or
# a negative stake that raises the credit past the winning line (its one
# number, 91, never drawn, so no negative win takes it back).
TURNO = {
    "vince_sempre": b"".join(scheda(b"Tutti %d" % i, ruote=(10,), numeri=range(1 + 10 * i, 11 + 10 * i),
                                    giocate={k: punti(1) for k in range(5)}) for i in range(9)),
    "tutto_il_credito": scheda(b"Tutto", ruote=(0,), numeri=(1,), giocate={0: punti(10000)}),
    "oltre_il_credito": scheda(b"Troppo", ruote=(0,), numeri=(1,), giocate={0: punti(10000) + 1}),
    "posta_negativa": scheda(b"Regalo", ruote=(10,), numeri=(91,), giocate={0: -punti(10000000)}),
}

# Actions of fuzz_gioco: the low 3 bits say which, the high 5 a choice.
CARICA, TUTTE_IN, SELEZ_IN, SELEZ_FUORI, TUTTE_FUORI, GIOCA, DOPPI, CAMBIA = range(8)


def a(azione, scelta=0):
    return azione | (scelta << 3)


def programma(azioni, insieme):
    assert 0 < len(azioni) < 32
    return bytes([len(azioni)]) + bytes(azioni) + insieme


GIOCO_FILES = {
    # Header 0: the default game of the target over the file.
    "predefinita_vuoto": b"\x00",
    "predefinita_127_byte": b"\x00" + RECORD_FILES["127_byte"],
    "predefinita_titoli_ogni_byte": b"\x00" + RECORD_FILES["titoli_ogni_byte"],
    "predefinita_titoli_controllo": b"\x00" + RECORD_FILES["titoli_controllo_e_spazi"],
    "predefinita_poste_ai_limiti": b"\x00" + RECORD_FILES["poste_ai_limiti"],
    "predefinita_numeri_fuori_campo": b"\x00" + RECORD_FILES["numeri_fuori_campo"],
    "predefinita_bandiere_strane": b"\x00" + RECORD_FILES["bandiere_strane"],
    "predefinita_titoli_doppi": b"\x00" + RECORD_FILES["titoli_doppi"],
    "predefinita_vince_sempre": b"\x00" + TURNO["vince_sempre"],
    # A whole game: in play, a turn that wins, back, again.
    "turni_che_vincono": programma([a(CARICA), a(TUTTE_IN), a(GIOCA, 1), a(SELEZ_IN, 0b10101), a(GIOCA, 2),
                                    a(TUTTE_IN), a(SELEZ_FUORI, 0b00011), a(GIOCA, 3)], TURNO["vince_sempre"]),
    # Game over at exactly 0, then a refused move.
    "game_over": programma([a(CARICA), a(TUTTE_IN), a(GIOCA, 4), a(TUTTE_IN)], TURNO["tutto_il_credito"]),
    "rifiutata": programma([a(CARICA), a(TUTTE_IN), a(SELEZ_IN, 31), a(GIOCA)], TURNO["oltre_il_credito"]),
    # A negative stake lifts the credit past 10000000: the turn wins the game.
    "partita_vinta": programma([a(CARICA), a(TUTTE_IN), a(GIOCA, 5), a(DOPPI, 0b11110)], TURNO["posta_negativa"]),
    # Stakes at the limits: refused, refunded, saturated.
    "poste_ai_limiti": programma([a(CARICA), a(SELEZ_IN, 0b00100), a(SELEZ_IN, 0b01000), a(TUTTE_IN),
                                  a(TUTTE_FUORI), a(CARICA)], RECORD_FILES["poste_ai_limiti"]),
    # The set changed behind the game's back with titles in play.
    "file_tagliato_in_gioco": programma([a(CARICA), a(TUTTE_IN), a(CAMBIA, 8), a(GIOCA, 6), a(TUTTE_IN),
                                         a(CAMBIA, 0), a(DOPPI, 0b11110), a(CARICA)], TURNO["vince_sempre"]),
    "titolo_cambiato_in_gioco": programma([a(CARICA), a(TUTTE_IN), a(CAMBIA, 17), a(DOPPI, 0b11110),
                                           a(GIOCA, 7), a(TUTTE_IN), a(CARICA)], RECORD_FILES["titoli_doppi"]),
    "record_ruotati": programma([a(CARICA), a(SELEZ_IN, 0b00110), a(CAMBIA, 24), a(GIOCA, 8), a(CAMBIA, 30),
                                 a(TUTTE_IN), a(GIOCA, 9)], TURNO["vince_sempre"]),
    "file_raddoppiato_parziale": programma([a(CARICA), a(TUTTE_IN), a(CAMBIA, 28), a(GIOCA), a(CARICA),
                                            a(TUTTE_IN), a(GIOCA)], RECORD_FILES["190_byte_oltre_mezzo"]),
    # A new name, a cancel, and a load with titles in play.
    "nuovo_e_annullato": programma([a(CARICA), a(TUTTE_IN), a(CARICA, 2), a(CARICA, 1), a(GIOCA), a(DOPPI, 2),
                                    a(CARICA)], RECORD_FILES["252_byte_due_record"]),
}


def scrivi(cartella, file):
    percorso = os.path.join(QUI, "corpus", cartella)
    shutil.rmtree(percorso, ignore_errors=True)
    os.makedirs(percorso)
    for nome, dati in file.items():
        with open(os.path.join(percorso, nome), "wb") as f:
            f.write(dati)


if __name__ == "__main__":
    scrivi("record", RECORD_FILES | TURNO)
    scrivi("gioco", GIOCO_FILES)
