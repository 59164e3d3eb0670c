// Main window: moving tickets in and out of play against the credit.

#include "form_gioco.h"

#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QHash>
#include <QLabel>
#include <QListWidget>

namespace {

const QString TESTO_RIFIUTO_TUTTE = QStringLiteral("Non hai abbastanza punti!Ne hai ");
const QString TESTO_RIFIUTO_SELEZIONATE = QStringLiteral("Non hai abbastanza punti per fare queste giocate,ne hai ");

enum class Quali { Tutte, Selezionate };
enum class Verso { InGioco, IndietroDalGioco };

QStringList voci(const QListWidget *lista, Quali quali)
{
    QStringList testi;
    for (int i = 0; i < lista->count(); ++i)
        if (quali == Quali::Tutte || lista->item(i)->isSelected())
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

void sposta_titoli(QListWidget *da, QListWidget *a, Quali quali)
{
    a->addItems(voci(da, quali));
    if (quali == Quali::Tutte) {
        da->clear();
        return;
    }
    // Removal goes by selection, not by title: of two equal titles only the
    // selected one leaves.
    for (int i = da->count() - 1; i >= 0; --i)
        if (da->item(i)->isSelected())
            delete da->takeItem(i);
    da->clearSelection();
}

// One click of ">>", ">", "<" or "<<".
void sposta(Form_gioco &form, Quali quali, Verso verso)
{
    suona(suoni::CLICK);
    QListWidget *da = verso == Verso::InGioco ? form.lst_esistenti : form.lst_dagioca;
    QListWidget *a = verso == Verso::InGioco ? form.lst_dagioca : form.lst_esistenti;
    if (quali == Quali::Tutte && da->count() == 0)
        return;

    // The set is read before anything changes: a file that cannot be read
    // leaves the lists, the credit and the labels as they were.
    Importo somma;
    try {
        somma = somma_delle_poste(voci(da, quali));
    } catch (const ErroreFile &errore) {
        Form_gioco::mostra_errore(errore);
        return;
    }
    modulo.somma = somma;

    if (verso == Verso::InGioco) {
        // A batch that costs exactly the credit passes and leaves 0.
        if (modulo.somma > modulo.punti) {
            const QString testo = (quali == Quali::Tutte ? TESTO_RIFIUTO_TUTTE : TESTO_RIFIUTO_SELEZIONATE)
                                  + formato_generale(modulo.punti) + QStringLiteral(" e te ne servono ")
                                  + formato_generale(modulo.somma);
            avvisa(suoni::PUNTI_INSUFFICIENTI, suoni::PUNTI_INSUFFICIENTI_SPIRITOSO, testo, TITOLO_ERRORE);
            return;
        }
        modulo.punti -= modulo.somma;
        modulo.situazione -= modulo.somma.comeDouble();
    } else {
        modulo.punti += modulo.somma;
        modulo.situazione += modulo.somma.comeDouble();
    }

    form.mostra_conti(modulo.somma);

    sposta_titoli(da, a, quali);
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
