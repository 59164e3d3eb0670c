#pragma once
// Every sound the game plays, in one table: the name below the sound folder
// "C:\Varenzo\Suoni\" as the game names it. A handler plays one by its
// constant here; the sound catalogue test reads the same table, so a new
// sound is one line below (and its voice in assets/suoni/catalogo.txt).

#include <QString>
#include <QStringList>

// X(constant, file below the sound prefix)
#define LOTTO_SUONI(X)                                                                                                 \
    /* The normal voice, the click and the sounds of the tabs. */                                                      \
    X(CLICK, "Lotto\\click.wav")                                                                                       \
    X(INIZIO_PROGRAMMA, "Lotto\\inizio_programma.wav")                                                                 \
    X(NUOVA_PARTITA, "Lotto\\nuova_partita.wav")                                                                       \
    X(LOTTO_GIOCA, "Lotto\\lotto_gioca.wav")                                                                           \
    X(INIZIO_LOTTO, "Lotto\\inizio_lotto.wav")                                                                         \
    X(ERRORE_NOOO_NON_PUOI, "Lotto\\Errore_Nooo_non_puoi.wav")                                                         \
    X(PUNTI_INSUFFICIENTI, "Lotto\\lotto_punti_insufficienti.wav")                                                     \
    X(CARICA_SCHEDINE, "Lotto\\lotto_carica_schedine.wav")                                                             \
    X(GAME_OVER, "Lotto\\lotto_game_over.wav")                                                                         \
    X(HAI_VINTO, "Lotto\\lotto_hai_vinto.wav")                                                                         \
    X(FILE_APERTO, "Lotto\\file_aperto.wav")                                                                           \
    X(SOVRASCRIVERE, "Lotto\\lotto_sovrascrivere.wav")                                                                 \
    X(ALMENO_UN_FILE, "Lotto\\lott_almeno_un_file.wav")                                                                \
    X(NESSUN_NUMERO, "Lotto\\lotto_nessun_numero.wav")                                                                 \
    X(TITOLO_SCHEDINA, "Lotto\\lotto_titolo_schedina.wav")                                                             \
    X(TITOLO_ESISTENTE, "Lotto\\lotto_titolo_esistente.wav")                                                           \
    X(NUM_TRA_1_E_90, "Lotto\\lotto_num_tra_1_e_90.wav")                                                               \
    X(ALMENO_1_RUOTA, "Lotto\\lotto_selezionare_almeno_1_ruota.wav")                                                   \
    X(ALMENO_1_GIOCATA, "Lotto\\lotto_devi_fare_almeno_1_giocata.wav")                                                 \
    X(GIOCATA_NO_PUNTATA, "Lotto\\lotto_si_giocata_no_puntata.wav")                                                    \
    X(SCHEDINA_SALVATA, "Lotto\\lotto_schedina_salvata.wav")                                                           \
    X(NUM_ESISTE, "Lotto\\lotto_num_esiste.wav")                                                                       \
    X(CIFRE, "Lotto\\lotto_cifre.wav")                                                                                 \
    X(CLICCA_MODIFICA, "Lotto\\lotto_clicca_modifica.wav")                                                             \
    X(PUNTATA_TROPPO_ALTA, "Lotto\\lotto_puntata_troppo_alta.wav")                                                     \
    /* The witty voice, and the sounds of either voice that live with it. */                                           \
    X(INIZIO_PROGRAMMA_2, "Aggiunte\\Spiritose\\il lotto quando vuoi da normalizzare.wav")                             \
    X(NON_USCIRE, "Aggiunte\\Spiritose\\non_uscire.wav")                                                               \
    X(FINE, "Aggiunte\\Spiritose\\fine.wav")                                                                           \
    X(VISIIII, "Aggiunte\\Spiritose\\visiiii.wav")                                                                     \
    X(PERSO, "Aggiunte\\Spiritose\\perso.wav")                                                                         \
    X(PUNTI_INSUFFICIENTI_SPIRITOSO, "Aggiunte\\Spiritose\\punti_4.wav")                                               \
    X(CARICA_SCHEDINE_SPIRITOSO, "Aggiunte\\Spiritose\\seleziona_sched.wav")                                           \
    X(GAME_OVER_SPIRITOSO, "Aggiunte\\Spiritose\\game_over_fatal.wav")                                                 \
    X(HAI_VINTO_SPIRITOSO, "Aggiunte\\Spiritose\\hai_vindo.wav")                                                       \
    X(FILE_APERTO_SPIRITOSO, "Aggiunte\\Spiritose\\file_aperto.wav")                                                   \
    X(SOVRASCRIVERE_SPIRITOSO, "Aggiunte\\Spiritose\\lotto_sovrascrivere_pollame.wav")                                 \
    X(ALMENO_UN_FILE_SPIRITOSO, "Aggiunte\\Spiritose\\manca_schede.wav")                                               \
    X(NESSUN_NUMERO_SPIRITOSO, "Aggiunte\\Spiritose\\aoo_il numero.wav")                                               \
    X(TITOLO_SCHEDINA_SPIRITOSO, "Aggiunte\\Spiritose\\titolo_nn_ce.wav")                                              \
    X(TITOLO_ESISTENTE_SPIRITOSO, "Aggiunte\\Spiritose\\titolo_esiste.wav")                                            \
    X(NUM_TRA_1_E_90_SPIRITOSO, "Aggiunte\\Spiritose\\1_90.wav")                                                       \
    X(ALMENO_1_RUOTA_SPIRITOSO, "Aggiunte\\Spiritose\\1ruota.wav")                                                     \
    X(ALMENO_1_GIOCATA_SPIRITOSO, "Aggiunte\\Spiritose\\1giocata.wav")                                                 \
    X(GIOCATA_NO_PUNTATA_SPIRITOSO, "Aggiunte\\Spiritose\\giocata_si puntata_no.wav")                                  \
    X(SCHEDINA_SALVATA_SPIRITOSO, "Aggiunte\\Spiritose\\scheda_salva.wav")                                             \
    X(NUM_ESISTE_SPIRITOSO, "Aggiunte\\Spiritose\\numero_esist.wav")                                                   \
    X(CIFRE_SPIRITOSO, "Aggiunte\\Spiritose\\solo_cifre.wav")                                                          \
    X(CLICCA_MODIFICA_SPIRITOSO, "Aggiunte\\Spiritose\\modifica.wav")                                                  \
    X(PUNTATA_TROPPO_ALTA_SPIRITOSO, "Aggiunte\\Spiritose\\puntata_esagerata.wav")                                     \
    /* The rules tab. */                                                                                               \
    X(INIZIO_REGOLAMENTO, "regolamento\\inizio_regolamento.wav")

namespace suoni {

#define LOTTO_DICHIARA_SUONO(costante, file) extern const QString costante;
LOTTO_SUONI(LOTTO_DICHIARA_SUONO)
#undef LOTTO_DICHIARA_SUONO

// The win sound of bet 0..4 (Estratto .. Cinquina) on wheel 0..9 (Bari ..
// Venezia), e.g. "C:\Varenzo\Suoni\Ruote e Vincite\ambo_bari.wav". One voice only.
QString vincita(int scommessa, int ruota);

// The multimedia control's file name before any sound site sets it. It names
// a folder the game never plays from.
extern const QString NOME_INIZIALE;

// Every sound the game can play, as full paths: the table above and the 50
// win sounds.
QStringList tutti();

} // namespace suoni
