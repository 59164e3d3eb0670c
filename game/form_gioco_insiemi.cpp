// Main window: loading and creating sets of tickets.

#include "form_gioco.h"

#include "game/scorri.h"
#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QLabel>
#include <QListWidget>

namespace {

const QString FILTRO_INSIEMI = QStringLiteral("Lotto files (*.slott)|*.slott|");
const QString PREFISSO_FILE_CARICATO = QStringLiteral("File caricato : ");
const QString TITOLO_ERRORE = QStringLiteral("Errore");

const QString SUONO_FILE_APERTO = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\file_aperto.wav");
const QString SUONO_FILE_APERTO_SPIRITOSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\file_aperto.wav");
const QString SUONO_SOVRASCRIVERE = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_sovrascrivere.wav");
const QString SUONO_SOVRASCRIVERE_SPIRITOSO =
    QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\lotto_sovrascrivere_pollame.wav");
const QString SUONO_PERSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\perso.wav");

// Gives back the stakes of the tickets in play, found in the records of the
// set they were moved from.
void rimborsa_in_gioco(Form_gioco &form, const std::vector<tipo_scheda> &records, const QStringList &inGioco)
{
    modulo.somma = Importo();
    scorri::scorri_schede_in_gioco(records, inGioco, [] { modulo.somma += posta_giocata(modulo.scheda); });
    modulo.punti += modulo.somma;
    form.lbl_punti->setText(formato_generale(modulo.punti));
    form.mostra_credito_in_caption();
    modulo.situazione += modulo.somma.comeDouble();
    form.lbl_situazione->setText(formato_generale(modulo.situazione));
    form.lbl_somma->setText(QStringLiteral("0"));
}

} // namespace

void Form_gioco::cmd_carica_Click()
{
    suona(SUONO_CLICK);
    cd_Directory.Filter = FILTRO_INSIEMI;
    if (!cd_Directory.ShowOpen())
        return;
    const QString scelto = cd_Directory.FileName;

    // Both sets are read before anything changes, so a file that cannot be
    // read leaves the credit, the lists and the open set as they were.
    const QStringList inGioco = titoli_della_lista(lst_dagioca);
    std::vector<tipo_scheda> insiemeAperto;
    std::vector<tipo_scheda> nuovoInsieme;
    const tipo_scheda schedaPrima = modulo.scheda;
    try {
        if (!inGioco.isEmpty())
            insiemeAperto = file_schede::leggi_tutti(modulo.file_schede);
        nuovoInsieme = file_schede::leggi_tutti(scelto);
    } catch (const ErroreFile &errore) {
        modulo.scheda = schedaPrima;
        errore.mostra();
        return;
    }

    if (!inGioco.isEmpty())
        rimborsa_in_gioco(*this, insiemeAperto, inGioco);
    if (!nuovoInsieme.empty())
        modulo.scheda = nuovoInsieme.back();

    modulo.file_schede = scelto;
    lbl_messaggio->setText(SUGGERIMENTO_DOPPIO_CLIC);
    lst_esistenti->clear();
    lst_dagioca->clear();
    QStringList titoli;
    titoli.reserve(qsizetype(nuovoInsieme.size()));
    for (const tipo_scheda &scheda : nuovoInsieme)
        titoli.append(scheda.titolo);
    lst_esistenti->addItems(titoli);
    lbl_filelottoschede->setText(PREFISSO_FILE_CARICATO + modulo.file_schede);
}

void Form_gioco::cmd_newinsie_Click()
{
    suona(SUONO_CLICK);
    QString scelto;
    for (;;) {
        cd_Directory.Filter = FILTRO_INSIEMI;
        if (!cd_Directory.ShowSave())
            return;

        // Asked after the dialog: the player chooses a name, then hears the refusal.
        const bool insiemeAperto = modulo.file_schede != NESSUN_FILE_CARICATO
                                   && lbl_filelottoschede->text() == PREFISSO_FILE_CARICATO + modulo.file_schede;
        if (insiemeAperto) {
            avvisa(SUONO_FILE_APERTO, SUONO_FILE_APERTO_SPIRITOSO, QStringLiteral("L'insieme di schedine, è già aperto"),
                   TITOLO_ERRORE);
            return;
        }

        scelto = cd_Directory.FileName;
        qint64 lunghezza = 0;
        try {
            lunghezza = file_schede::apri_e_misura(scelto);
        } catch (const ErroreFile &errore) {
            errore.mostra();
            return;
        }
        if (lunghezza < 1)
            break;

        // The one question of the game: heard first, then always shown.
        suona(modulo.suoni_spiritosi == 1 ? SUONO_SOVRASCRIVERE_SPIRITOSO : SUONO_SOVRASCRIVERE);
        if (msgbox(QStringLiteral("Il file è già esistente,sovrascriverlo?"), piattaforma::Pulsanti::SiNo,
                   QStringLiteral("Avviso"))
            == piattaforma::Risposta::No) {
            cd_Directory.FileName.clear();
            continue;
        }
        if (modulo.suoni_spiritosi == 1)
            suona(SUONO_PERSO);
        try {
            file_schede::elimina(scelto);
        } catch (const ErroreFile &errore) {
            errore.mostra();
            return;
        }
        break;
    }

    modulo.file_schede = scelto;
    lbl_messaggio->setText(SUGGERIMENTO_DOPPIO_CLIC);
    lst_esistenti->clear();
    lst_dagioca->clear();
    lbl_filelottoschede->setText(PREFISSO_FILE_CARICATO + modulo.file_schede);
}
