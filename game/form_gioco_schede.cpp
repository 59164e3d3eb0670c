// Main window: opening the ticket windows. "COMPILA NUOVA SCHEDA" opens the
// editor on an empty ticket; a double click on a title shows that stored
// ticket in the viewer, with "Modifica" for a ticket that is not in play.
// And what the ticket windows read and change of this window.

#include "form_gioco.h"

#include "platform/qt/twips.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

void Form_gioco::cmd_scheda_Click()
{
    suona(suoni::CLICK);
    if (modulo.file_schede == NESSUN_FILE_CARICATO) {
        avvisa_nessun_insieme();
        return;
    }
    // The first use of the editor loads it.
    Form_schede &editor = finestre_schede.editor();
    editor.Show();
    // The editor's own clear, with its own click; a change begun through
    // "Modifica" and not saved is dropped.
    editor.cmd_pulisci_Click();
    editor.abilita_salvataggio();
    modulo.scheda_in_modifica = 0;
}

void Form_gioco::lst_dagioca_DblClick()
{
    mostra_nel_visore(lst_dagioca, false);
}

void Form_gioco::lst_esistenti_DblClick()
{
    mostra_nel_visore(lst_esistenti, true);
}

void Form_gioco::mostra_nel_visore(QListWidget *lista, bool conModifica)
{
    modulo.riempimento_in_corso = 1;
    form_guarda &guarda = finestre_schede.guarda();
    guarda.Show();
    guarda.cmd_pulisci1_Click();
    guarda.mostra_modifica(conModifica);

    // With no current entry there is no title to look for, and no file is
    // opened: the viewer stays cleared.
    const QListWidgetItem *voce = lista->currentItem();
    if (voce != nullptr) {
        const tipo_scheda schedaPrima = modulo.scheda;
        try {
            // The main window's exact rule: all 20 characters, case-sensitive.
            const file_schede::Ricerca ricerca = file_schede::trova_primo(modulo.file_schede, voce->text(),
                                                                          file_schede::Regola::Esatta, conModifica);
            modulo.indice_i = ricerca.record;
            if (ricerca.trovato)
                guarda.riempi(modulo.scheda);
        } catch (const ErroreFile &errore) {
            modulo.scheda = schedaPrima;
            mostra_errore(errore);
        }
    }
    modulo.riempimento_in_corso = 0;
}

bool Form_gioco::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        if (oggetto == lst_esistenti->viewport())
            fila.esegui(this, [this] { lst_esistenti_DblClick(); });
        else if (oggetto == lst_dagioca->viewport())
            fila.esegui(this, [this] { lst_dagioca_DblClick(); });
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

// --- What the ticket windows see of this window ------------------------------------

QPointF Form_gioco::angolo_delle_schede() const
{
    return {m_leftSchede, m_topSchede};
}

QStringList Form_gioco::schede_esistenti() const
{
    return titoli_della_lista(lst_esistenti);
}

void Form_gioco::rimuovi_scheda_esistente(int indice)
{
    delete lst_esistenti->takeItem(indice);
}

void Form_gioco::aggiungi_scheda_esistente(const QString &titolo)
{
    lst_esistenti->addItem(titolo);
}

void Form_gioco::mostra_suggerimento(const QString &testo)
{
    lbl_messaggio->setText(testo);
}
