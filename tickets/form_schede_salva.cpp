// Ticket editor: "Salva schedina". The ticket is checked in a fixed order and
// refused with a notice at the first check that fails; then it is appended
// to the open set, or, when a stored ticket is being changed, written over
// the record that still holds what "Modifica" read, wherever another program
// may have moved it. When no record holds it any more, the change is saved
// as a new ticket, title check included. Only a written record is confirmed
// and listed.

#include "form_schede.h"

#include "finestra_principale.h"
#include "finestre_schede.h"
#include "form_guarda.h"
#include "platform/formato.h"
#include "platform/lettura.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace {

const QString TESTO_SALVATA = QStringLiteral("Schedina salvata ");
const QString SUGGERIMENTO_DOPPIO_CLIC = QStringLiteral("Per visualizzare la schedina fare doppio clic sulla schedina");

void mostra_errore(const ErroreFile &errore)
{
    msgbox(errore.messaggio(), piattaforma::Pulsanti::Ok, TITOLO_ERRORE);
}

// A box's number as the record stores it: made whole, halves to even.
std::int16_t numero_intero(const QString &testo)
{
    const double arrotondato = std::nearbyint(valore_iniziale(testo));
    if (arrotondato >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (arrotondato <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(arrotondato);
}

} // namespace

void Form_schede::cmd_salvasche_Click()
{
    suona(suoni::CLICK);
    if (modulo.riempimento_in_corso == 1)
        return;

    // Check 1: a title. Blanks alone pass.
    if (txt_titolo->text().isEmpty()) {
        avvisa(suoni::TITOLO_SCHEDINA, suoni::TITOLO_SCHEDINA_SPIRITOSO,
               QStringLiteral("Non hai dato un titolo alla schedina"), TITOLO_ERRORE);
        return;
    }

    // With no set open ("Nuova partita" under an open editor) there is no
    // file to write to: the name that stands for no set is not a path.
    if (modulo.file_schede == NESSUN_FILE_CARICATO) {
        avvisa_nessun_insieme();
        return;
    }
    const QString insieme = modulo.file_schede;
    // A record number found in another set designates another ticket: the
    // ticket is then saved as a new one of the open set.
    const bool riscrittura = modulo.scheda_in_modifica != 0 && m_insiemeInModifica == insieme;
    // The title the ticket had, as the viewer shows it at this moment.
    const QString titoloVecchio = riscrittura ? m_finestre.guarda().titolo() : QString();

    // Check 2: no other ticket of the set carries the title. An unchanged
    // title of the ticket being changed needs no search.
    if (!riscrittura || !file_schede::titolo_rifilato(txt_titolo->text(), titoloVecchio)) {
        file_schede::Ricerca ricerca;
        const tipo_scheda schedaPrima = modulo.scheda;
        try {
            ricerca = file_schede::trova_primo(insieme, txt_titolo->text(), file_schede::Regola::Rifilata, true);
        } catch (const ErroreFile &errore) {
            modulo.scheda = schedaPrima;
            mostra_errore(errore);
            return;
        }
        if (ricerca.trovato) {
            rifiuta_titolo_esistente();
            return;
        }
    }

    if (!controlla_numeri() || !controlla_ruote_e_giocate())
        return;

    // The write: the record is whole on disk, or the file is as it was.
    const tipo_scheda schedaPrima = modulo.scheda;
    compila_scheda();
    file_schede::Cambiata cambiata;
    try {
        // Another program may have changed the set since "Modifica": the
        // ticket is written where the bytes read then still lie. Where none
        // do, the ticket as it was read is gone, and written over its old
        // place it would destroy a ticket the player never touched: it is
        // saved as a new one, whose title no ticket of the set may carry.
        if (riscrittura)
            cambiata = file_schede::salva_cambiata(insieme, m_recordInModifica, txt_titolo->text());
        else
            file_schede::aggiungi(insieme);
    } catch (const ErroreFile &errore) {
        modulo.scheda = schedaPrima;
        mostra_errore(errore);
        return;
    }
    if (cambiata.esito == file_schede::Cambiata::Esito::TitoloEsistente) {
        rifiuta_titolo_esistente();
        return;
    }
    if (riscrittura) {
        // The changed ticket's old entry leaves the list; it comes back at the end below.
        const QStringList esistenti = m_principale.schede_esistenti();
        for (int j = 0; j < esistenti.size(); ++j)
            if (file_schede::titolo_rifilato(titoloVecchio, esistenti[j])) {
                m_principale.rimuovi_scheda_esistente(j);
                break;
            }
    }
    modulo.scheda_in_modifica = 0;

    modulo.riempimento_in_corso = 0;
    avvisa(suoni::SCHEDINA_SALVATA, suoni::SCHEDINA_SALVATA_SPIRITOSO, TESTO_SALVATA, TITOLO_AVVISO);
    m_principale.aggiungi_scheda_esistente(modulo.scheda.titolo);
    m_principale.mostra_suggerimento(SUGGERIMENTO_DOPPIO_CLIC);
    hide();
}

void Form_schede::rifiuta_titolo_esistente()
{
    avvisa(suoni::TITOLO_ESISTENTE, suoni::TITOLO_ESISTENTE_SPIRITOSO,
           QStringLiteral("Il titolo della scheda è già esistente, cambialo."), TITOLO_ERRORE);
    txt_titolo->setFocus(Qt::OtherFocusReason);
}

bool Form_schede::controlla_numeri()
{
    // Check 3: a first number.
    if (txt_num[0]->text().isEmpty()) {
        avvisa(suoni::NESSUN_NUMERO, suoni::NESSUN_NUMERO_SPIRITOSO, QStringLiteral("Non hai gocato nessun numero"),
               TITOLO_ERRORE);
        return false;
    }
    // Check 4: the last counted box may not hold 0 (a lone "0" that no click
    // into the next box has caught). Only this box is tested.
    const int n = attivati();
    if (valore_iniziale(txt_num[size_t(n - 1)]->text()) == 0) {
        avvisa(suoni::NUM_TRA_1_E_90, suoni::NUM_TRA_1_E_90_SPIRITOSO,
               QStringLiteral("Hai introdotto un numero non compreso tra 1 e 90"), TITOLO_ERRORE);
        txt_num[size_t(attivati() - 1)]->clear();
        // Counted again: when the emptied box counted, this is that box. A
        // disabled box cannot take the focus, which then stays where it is.
        QLineEdit *fuoco = txt_num.at(size_t(attivati()));
        if (fuoco->isEnabled())
            fuoco->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool Form_schede::controlla_ruote_e_giocate()
{
    // Check 5: a wheel, or "TUTTE".
    int ruote = 0;
    for (const QCheckBox *ruota : chk_ruote)
        ruote += ruota->isChecked() ? 1 : 0;
    if (ruote == 0) {
        avvisa(suoni::ALMENO_1_RUOTA, suoni::ALMENO_1_RUOTA_SPIRITOSO, QStringLiteral("Non hai giocato nessuna ruota"),
               TITOLO_ERRORE);
        return false;
    }
    // Check 6: a bet.
    int giocate = 0;
    for (const QCheckBox *giocata : chk_giocata)
        giocate += giocata->isChecked() ? 1 : 0;
    if (giocate == 0) {
        avvisa(suoni::ALMENO_1_GIOCATA, suoni::ALMENO_1_GIOCATA_SPIRITOSO,
               QStringLiteral("Almeno una giocata la devi fare"), TITOLO_ERRORE);
        return false;
    }
    // Check 7: every checked bet, enabled or not, has a stake ("0" passes).
    for (size_t k = 0; k < 5; ++k)
        if (chk_giocata[k]->isChecked() && txt_puntata[k]->text().isEmpty()) {
            avvisa(suoni::GIOCATA_NO_PUNTATA, suoni::GIOCATA_NO_PUNTATA_SPIRITOSO,
                   QStringLiteral("Hai scelto una giocata ma non hai puntato"), TITOLO_ERRORE);
            return false;
        }
    // A stake the record cannot hold: it would be stored as something else.
    for (size_t k = 0; k < 5; ++k)
        if (chk_giocata[k]->isChecked() && !importo_iniziale(txt_puntata[k]->text())) {
            avvisa(suoni::PUNTATA_TROPPO_ALTA, suoni::PUNTATA_TROPPO_ALTA_SPIRITOSO,
                   QStringLiteral("Hai puntato troppo: la puntata più alta è ") + formato_generale(Importo::massimo()),
                   TITOLO_ERRORE);
            return false;
        }
    return true;
}

void Form_schede::compila_scheda()
{
    tipo_scheda &scheda = modulo.scheda;
    scheda.titolo = file_schede::titolo_memorizzato(txt_titolo->text());
    for (size_t i = 0; i < 11; ++i)
        scheda.ruote[i] = chk_ruote[i]->isChecked() ? 1 : 0;
    // A disabled box stores 0 whatever its text; an enabled empty one, 0 too.
    for (size_t i = 0; i < 10; ++i)
        scheda.numeri[i] = txt_num[i]->isEnabled() ? numero_intero(txt_num[i]->text()) : std::int16_t{0};
    for (size_t k = 0; k < 5; ++k) {
        const bool giocata = chk_giocata[k]->isChecked();
        scheda.giocata[k] = giocata ? 1 : 0;
        scheda.puntata[k] = giocata ? importo_iniziale(txt_puntata[k]->text()).value_or(Importo()) : Importo();
    }
    // The spare elements are written as 0 whatever the buffer held.
    scheda.ruote[11] = 0;
    scheda.numeri[10] = 0;
    scheda.giocata[5] = 0;
    scheda.puntata[5] = Importo();
}
