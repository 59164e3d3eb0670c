// Ticket editor: typing numbers and stakes. Only digits, Backspace and Enter
// go into a box; numbers are entered from left to right, stay within 1..90
// from their second digit on, are never repeated on one ticket, and emptying
// a box closes every box after it.

#include "form_schede.h"

#include "caselle.h"
#include "platform/lettura.h"
#include "platform/qt/controlli.h"
#include "shared/modulo.h"

namespace {

constexpr int BACKSPACE = 8;
constexpr int INVIO = 13;

} // namespace

bool Form_schede::filtro_tasti(int &KeyAscii)
{
    if (KeyAscii == BACKSPACE || KeyAscii == INVIO || (KeyAscii >= '0' && KeyAscii <= '9'))
        return true;
    avvisa(suoni::CIFRE, suoni::CIFRE_SPIRITOSO, QStringLiteral("Puoi solo introdurre cifre"), TITOLO_ERRORE);
    KeyAscii = 0;
    return false;
}

void Form_schede::txt_num_KeyPress(int Index, int &KeyAscii)
{
    if (!filtro_tasti(KeyAscii))
        return;
    if (KeyAscii == BACKSPACE || KeyAscii == INVIO) {
        aggiorna(); // before the key acts on the box
        return;
    }
    QLineEdit *casella = txt_num[size_t(Index)];
    if (casella->text().isEmpty())
        return; // the first digit is taken as typed, "0" included
    // A further digit always goes at the end, wherever the caret stands and
    // whatever is selected, and the number must stay within 1..90.
    const QString prima = casella->text();
    casella->setText(prima + QChar(KeyAscii));
    KeyAscii = 0;
    aggiorna();
    const double numero = valore_iniziale(casella->text());
    if (numero < 1 || numero > 90) {
        avvisa(suoni::NUM_TRA_1_E_90, suoni::NUM_TRA_1_E_90_SPIRITOSO,
               QStringLiteral("Introduci un valore compreso tra 1 e 90"), TITOLO_ERRORE);
        casella->setText(prima);
        aggiorna();
    }
}

void Form_schede::txt_num_KeyUp(int Index)
{
    QLineEdit *casella = txt_num[size_t(Index)];
    if (casella->text().isEmpty()) {
        aggiorna();
        return;
    }
    if (Index <= 8) {
        QLineEdit *prossima = txt_num[size_t(Index) + 1];
        prossima->setEnabled(true);
        colora_casella(prossima, BIANCO_CASELLA);
        aggiorna();
    }
    numeri_inseriti[size_t(Index)] = valore_iniziale(casella->text());
    // A single digit may still become a two-digit number: it is tested for
    // a repeat when the player clicks into the next box.
    if (Index >= 1 && casella->text().size() > 1) {
        if (!ripete(Index))
            return;
        avvisa(suoni::NUM_ESISTE, suoni::NUM_ESISTE_SPIRITOSO, QStringLiteral("Numero già introdotto"), TITOLO_ERRORE);
        casella->clear();
        numeri_inseriti[size_t(Index)] = -1;
    }
    aggiorna();
}

void Form_schede::txt_num_Click(int Index)
{
    if (Index == 0)
        return;
    const int precedente = Index - 1;
    QLineEdit *casella = txt_num[size_t(precedente)];
    if (numeri_inseriti[size_t(precedente)] == 0) {
        avvisa(suoni::NUM_TRA_1_E_90, suoni::NUM_TRA_1_E_90_SPIRITOSO,
               QStringLiteral("Introduci un valore compreso tra 1 e 90"), TITOLO_ERRORE);
        casella->clear();
        // A disabled box cannot take the focus: it stays in the box clicked,
        // where the player can go on typing.
        if (casella->isEnabled())
            casella->setFocus(Qt::OtherFocusReason);
        return;
    }
    numeri_inseriti[size_t(precedente)] = valore_iniziale(casella->text());
    if (precedente == 0)
        return;
    if (ripete(precedente)) {
        avvisa(suoni::NUM_ESISTE, suoni::NUM_ESISTE_SPIRITOSO, QStringLiteral("Numero già introdotto"), TITOLO_ERRORE);
        casella->clear();
        numeri_inseriti[size_t(precedente)] = -1;
        aggiorna();
    }
}

void Form_schede::txt_num_Change(int Index)
{
    // While a stored ticket is changed, emptying a box closes nothing; while
    // the editor is cleared, the clear resets everything itself.
    if (modulo.scheda_in_modifica > 0 || modulo.riempimento_in_corso == 1)
        return;
    if (!txt_num[size_t(Index)]->text().isEmpty())
        return;
    numeri_inseriti[size_t(Index)] = -1;
    if (Index == 0) {
        // Emptying box 1 raises its own Change, which closes the boxes after it.
        chiudi_casella(1);
        aggiorna();
        return;
    }
    for (int j = Index + 1; j <= 9; ++j) {
        chiudi_casella(j);
        numeri_inseriti[size_t(j)] = -1;
        aggiorna();
    }
}

void Form_schede::chiudi_casella(int k)
{
    QLineEdit *casella = txt_num[size_t(k)];
    casella->setEnabled(false);
    colora_casella(casella, GRIGIO_CASELLA);
    casella->clear();
}

bool Form_schede::ripete(int b)
{
    // Every other box's stored number, the spare element 10 included; -1
    // (no number) never equals a typed one.
    for (indice = 0; indice <= 10; ++indice)
        if (indice != b && numeri_inseriti[size_t(indice)] == numeri_inseriti[size_t(b)])
            return true;
    return false;
}

void Form_schede::txt_puntata_KeyPress(int Index, int &KeyAscii)
{
    Q_UNUSED(Index);
    filtro_tasti(KeyAscii);
}
