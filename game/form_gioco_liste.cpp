// Main window: moving tickets in and out of play against the credit.

#include "form_gioco.h"

#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QHash>
#include <QLabel>
#include <QListWidget>

#include <vector>

namespace {

const QString SUONO_PUNTI_INSUFFICIENTI = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_punti_insufficienti.wav");
const QString SUONO_PUNTI_INSUFFICIENTI_SPIRITOSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\punti_4.wav");
const QString TESTO_RIFIUTO_TUTTE = QStringLiteral("Non hai abbastanza punti!Ne hai ");
const QString TESTO_RIFIUTO_SELEZIONATE = QStringLiteral("Non hai abbastanza punti per fare queste giocate,ne hai ");

enum class Quali { Tutte, Selezionate };
enum class Verso { InGioco, IndietroDalGioco };

// Which entries of the list a move takes, row by row. The selection is read
// once: asking each entry whether it is selected searches the whole selection
// again, which grows with the list.
std::vector<bool> prese(const QListWidget *lista, Quali quali)
{
    std::vector<bool> righe(size_t(lista->count()), quali == Quali::Tutte);
    if (quali == Quali::Selezionate)
        for (const QModelIndex &indice : lista->selectionModel()->selectedIndexes())
            righe[size_t(indice.row())] = true;
    return righe;
}

QStringList voci(const QListWidget *lista, const std::vector<bool> &righe)
{
    QStringList testi;
    for (int i = 0; i < lista->count(); ++i)
        if (righe[size_t(i)])
            testi.append(lista->item(i)->text());
    return testi;
}

// The stakes of the entries, each from the first record that carries its
// title exactly; an entry no record carries costs nothing. The set is read
// once for the whole batch. Afterwards the record buffer holds what a scan
// for the last entry would have left there: its record, or the last record
// of the set when none carries it.
Importo somma_delle_poste(const QStringList &entrate)
{
    if (entrate.isEmpty())
        return Importo();
    const std::vector<tipo_scheda> records = file_schede::leggi_tutti(modulo.file_schede);

    QHash<QString, int> primoRecord;
    primoRecord.reserve(qsizetype(records.size()));
    // Backwards, so that of two records with one title the first one stays.
    for (int r = int(records.size()) - 1; r >= 0; --r)
        primoRecord[records[size_t(r)].titolo] = r;

    Importo somma;
    int ultimoTrovato = -1;
    for (const QString &voce : entrate) {
        const auto trovato = primoRecord.constFind(voce);
        ultimoTrovato = trovato != primoRecord.cend() ? *trovato : -1;
        if (ultimoTrovato >= 0)
            somma += posta_giocata(records[size_t(ultimoTrovato)]);
    }
    if (ultimoTrovato >= 0)
        modulo.scheda = records[size_t(ultimoTrovato)];
    else if (!records.empty())
        modulo.scheda = records.back();
    return somma;
}

void sposta_titoli(QListWidget *da, QListWidget *a, Quali quali, const std::vector<bool> &righe)
{
    a->addItems(voci(da, righe));
    if (quali == Quali::Tutte) {
        da->clear();
        return;
    }
    // The selection goes first, in one change: every entry removed while
    // still selected would be a change of selection of its own, with its
    // event for a screen reader. Removal goes by row, not by title: of two
    // equal titles only the selected one leaves.
    da->clearSelection();
    for (int i = da->count() - 1; i >= 0; --i)
        if (righe[size_t(i)])
            delete da->takeItem(i);
}

// One click of ">>", ">", "<" or "<<".
void sposta(Form_gioco &form, Quali quali, Verso verso)
{
    suona(SUONO_CLICK);
    QListWidget *da = verso == Verso::InGioco ? form.lst_esistenti : form.lst_dagioca;
    QListWidget *a = verso == Verso::InGioco ? form.lst_dagioca : form.lst_esistenti;
    if (quali == Quali::Tutte && da->count() == 0)
        return;

    // The set is read before anything changes: a file that cannot be read
    // leaves the lists, the credit and the labels as they were.
    const std::vector<bool> righe = prese(da, quali);
    Importo somma;
    try {
        somma = somma_delle_poste(voci(da, righe));
    } catch (const ErroreFile &errore) {
        errore.mostra();
        return;
    }
    modulo.somma = somma;

    if (verso == Verso::InGioco) {
        // A batch that costs exactly the credit passes and leaves 0.
        if (modulo.somma > modulo.punti) {
            const QString testo = (quali == Quali::Tutte ? TESTO_RIFIUTO_TUTTE : TESTO_RIFIUTO_SELEZIONATE)
                                  + formato_generale(modulo.punti) + QStringLiteral(" e te ne servono ")
                                  + formato_generale(modulo.somma);
            avvisa(SUONO_PUNTI_INSUFFICIENTI, SUONO_PUNTI_INSUFFICIENTI_SPIRITOSO, testo, QStringLiteral("Errore"));
            return;
        }
        modulo.punti -= modulo.somma;
        modulo.situazione -= modulo.somma.comeDouble();
    } else {
        modulo.punti += modulo.somma;
        modulo.situazione += modulo.somma.comeDouble();
    }

    form.lbl_somma->setText(formato_generale(modulo.somma));
    form.lbl_punti->setText(formato_generale(modulo.punti));
    form.mostra_credito_in_caption();
    form.lbl_situazione->setText(formato_generale(modulo.situazione));

    sposta_titoli(da, a, quali, righe);
}

} // namespace

void Form_gioco::cmd_all_destra_Click()
{
    sposta(*this, Quali::Tutte, Verso::InGioco);
}

void Form_gioco::cmd_destra_Click()
{
    sposta(*this, Quali::Selezionate, Verso::InGioco);
}

void Form_gioco::cmd_sinistra_Click()
{
    sposta(*this, Quali::Selezionate, Verso::IndietroDalGioco);
}

void Form_gioco::cmd_all_sinistra_Click()
{
    sposta(*this, Quali::Tutte, Verso::IndietroDalGioco);
}
