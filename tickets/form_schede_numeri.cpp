// Ticket editor: typing numbers and stakes. Only digits, Backspace and Enter
// go into a box; numbers are entered from left to right, stay within 1..90
// from their second digit on, are never repeated on one ticket, and emptying
// a box closes every box after it.

#include "form_schede.h"

#include "caselle.h"
#include "platform/lettura.h"
#include "shared/modulo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr int BACKSPACE = 8;
constexpr int A_CAPO = 10;
constexpr int INVIO = 13;
constexpr int CANCELLA = 127;

// The character code of a key as the old toolkit's KeyPress gave it, or
// nothing for a key that raises no KeyPress: Tab, Delete, the arrows and
// every other key without a character. Control with a letter gives the
// control character, as it did there (Ctrl+V is 22, and is refused);
// Control with Backspace gives 127 and Control with Enter gives 10, refused
// too: no word is deleted.
std::optional<int> codice_del_carattere(const QKeyEvent &tasto)
{
    switch (tasto.key()) {
    case Qt::Key_Backspace: return (tasto.modifiers() & Qt::ControlModifier) ? CANCELLA : BACKSPACE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return (tasto.modifiers() & Qt::ControlModifier) ? A_CAPO : INVIO;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    const Qt::KeyboardModifiers modificatori = tasto.modifiers();
    if (modificatori & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (modificatori & Qt::ControlModifier) {
        if (tasto.key() >= Qt::Key_A && tasto.key() <= Qt::Key_Z)
            return tasto.key() - Qt::Key_A + 1;
        return std::nullopt;
    }
    const QString testo = tasto.text();
    if (testo.isEmpty() || testo.at(0) == QChar(0x7F))
        return std::nullopt;
    return testo.at(0).unicode();
}

} // namespace

bool Form_schede::eventFilter(QObject *oggetto, QEvent *evento)
{
    int numero = -1;
    int puntata = -1;
    for (int k = 0; k < 10; ++k)
        if (oggetto == txt_num[size_t(k)])
            numero = k;
    for (int k = 0; k < 5; ++k)
        if (oggetto == txt_puntata[size_t(k)])
            puntata = k;
    if (numero < 0 && puntata < 0)
        return SuperficieConSfondo::eventFilter(oggetto, evento);

    switch (evento->type()) {
    case QEvent::KeyPress: {
        const std::optional<int> codice = codice_del_carattere(*static_cast<QKeyEvent *>(evento));
        if (!codice)
            return false;
        int KeyAscii = *codice;
        if (numero >= 0)
            txt_num_KeyPress(numero, KeyAscii);
        else
            txt_puntata_KeyPress(puntata, KeyAscii);
        return KeyAscii == 0; // a dropped key never reaches the box
    }
    case QEvent::KeyRelease:
        // A key held down repeats its KeyPress, but is released once: the
        // repeats' releases are not key releases of the player.
        if (numero >= 0 && !static_cast<QKeyEvent *>(evento)->isAutoRepeat())
            txt_num_KeyUp(numero);
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (numero >= 0)
            clic_del_mouse(numero, *static_cast<QMouseEvent *>(evento));
        return false;
    default: return false;
    }
}

void Form_schede::clic_del_mouse(int k, const QMouseEvent &mouse)
{
    if (mouse.button() != Qt::LeftButton)
        return;
    QLineEdit *casella = txt_num[size_t(k)];
    // The mouse events of a closed box still pass here, though the box
    // itself ignores them: a closed box raises no Click. The second press of
    // a double click is a double click, which the boxes do not handle, and
    // its release raises no Click either.
    if (mouse.type() == QEvent::MouseButtonPress) {
        m_premuta = casella->isEnabled() ? k : -1;
        return;
    }
    if (mouse.type() == QEvent::MouseButtonDblClick) {
        m_premuta = -1;
        return;
    }
    const bool premuta = m_premuta == k;
    m_premuta = -1;
    if (premuta && casella->isEnabled() && casella->rect().contains(mouse.position().toPoint()))
        txt_num_Click(k);
}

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
