// Main window: moving tickets in and out of play against the credit.

#include "form_gioco.h"

#include "game/logica/poste.h"
#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QLabel>
#include <QListWidget>

#include <vector>

namespace {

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
    suona(suoni::CLICK);
    QListWidget *da = verso == Verso::InGioco ? form.lst_esistenti : form.lst_dagioca;
    QListWidget *a = verso == Verso::InGioco ? form.lst_dagioca : form.lst_esistenti;
    if (quali == Quali::Tutte && da->count() == 0)
        return;

    // The set is read before anything changes: a file that cannot be read
    // leaves the lists, the credit and the labels as they were.
    const std::vector<bool> righe = prese(da, quali);
    Importo somma;
    try {
        somma = poste::somma_delle_poste(modulo.file_schede, voci(da, righe));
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
