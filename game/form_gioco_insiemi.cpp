// Main window: loading and creating sets of tickets.

#include "form_gioco.h"

#include "game/logica/scorri.h"
#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QLabel>
#include <QListWidget>

#include <optional>

namespace {

const QString FILTRO_INSIEMI = QStringLiteral("Lotto files (*.slott)|*.slott|");
const QString PREFISSO_FILE_CARICATO = QStringLiteral("File caricato : ");

// Gives back the stakes of the tickets in play, found in the records of the
// set they were moved from.
void rimborsa_in_gioco(Form_gioco &form, const scorri::SchedeDelGiro &insiemeAperto)
{
    modulo.somma = Importo();
    scorri::scorri_schede_in_gioco(insiemeAperto, [] { modulo.somma += posta_giocata(modulo.scheda); });
    modulo.punti += modulo.somma;
    modulo.situazione += modulo.somma.comeDouble();
    form.mostra_conti(Importo());
}

} // namespace

void Form_gioco::cmd_carica_Click()
{
    suona(suoni::CLICK);
    cd_Directory.Filter = FILTRO_INSIEMI;
    if (!cd_Directory.ShowOpen())
        return;
    const QString scelto = cd_Directory.FileName;

    // Both sets are read before anything changes, so a file that cannot be
    // read leaves the credit, the lists, the open set and the record buffer
    // as they were. Of the open set the refund needs only the records of the
    // titles in play; of the new one the list needs only the titles.
    const QStringList inGioco = titoli_della_lista(lst_dagioca);
    std::optional<scorri::SchedeDelGiro> insiemeAperto;
    file_schede::Titoli nuovoInsieme;
    try {
        if (!inGioco.isEmpty())
            insiemeAperto = scorri::SchedeDelGiro::leggi(modulo.file_schede, inGioco);
        nuovoInsieme = file_schede::leggi_titoli(scelto);
    } catch (const ErroreFile &errore) {
        mostra_errore(errore);
        return;
    }

    if (insiemeAperto)
        rimborsa_in_gioco(*this, *insiemeAperto);
    insiemeAperto.reset();
    // Reading the new set leaves its last record in the buffer.
    if (nuovoInsieme.ultimo)
        modulo.scheda = *nuovoInsieme.ultimo;
    apri_insieme(scelto, nuovoInsieme.titoli);
}

void Form_gioco::mostra_errore(const ErroreFile &errore)
{
    msgbox(errore.messaggio(), piattaforma::Pulsanti::Ok, TITOLO_ERRORE);
}

void Form_gioco::apri_insieme(const QString &percorso, const QStringList &titoli)
{
    modulo.file_schede = percorso;
    lbl_messaggio->setText(SUGGERIMENTO_DOPPIO_CLIC);
    lst_esistenti->clear();
    lst_dagioca->clear();
    lst_esistenti->addItems(titoli);
    lbl_filelottoschede->setText(PREFISSO_FILE_CARICATO + modulo.file_schede);
}

void Form_gioco::cmd_newinsie_Click()
{
    suona(suoni::CLICK);
    QString scelto;
    for (;;) {
        cd_Directory.Filter = FILTRO_INSIEMI;
        if (!cd_Directory.ShowSave())
            return;

        // Asked after the dialog: the player chooses a name, then hears the refusal.
        const bool insiemeAperto = modulo.file_schede != NESSUN_FILE_CARICATO
                                   && lbl_filelottoschede->text() == PREFISSO_FILE_CARICATO + modulo.file_schede;
        if (insiemeAperto) {
            avvisa(suoni::FILE_APERTO, suoni::FILE_APERTO_SPIRITOSO,
                   QStringLiteral("L'insieme di schedine, è già aperto"), TITOLO_ERRORE);
            return;
        }

        scelto = cd_Directory.FileName;
        qint64 lunghezza = 0;
        try {
            lunghezza = file_schede::apri_e_misura(scelto);
        } catch (const ErroreFile &errore) {
            mostra_errore(errore);
            return;
        }
        if (lunghezza < 1)
            break;

        // The one question of the game: heard first, then always shown.
        suona(modulo.suoni_spiritosi == 1 ? suoni::SOVRASCRIVERE_SPIRITOSO : suoni::SOVRASCRIVERE);
        if (msgbox(QStringLiteral("Il file è già esistente,sovrascriverlo?"), piattaforma::Pulsanti::SiNo,
                   QStringLiteral("Avviso"))
            == piattaforma::Risposta::No) {
            cd_Directory.FileName.clear();
            continue;
        }
        if (modulo.suoni_spiritosi == 1)
            suona(suoni::PERSO);
        try {
            file_schede::elimina(scelto);
        } catch (const ErroreFile &errore) {
            mostra_errore(errore);
            return;
        }
        break;
    }

    apri_insieme(scelto, {});
}
