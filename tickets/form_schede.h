#pragma once
// The ticket editor: the window in which the player composes one ticket, a
// title, up to ten numbers, the bets Estratto to Cinquina with their stakes,
// and the wheels. One handler per user-interface event; the number and stake
// entry and the save live in source files of their own beside this one.
//
// The old toolkit's rules hold here as the handlers expect them: a check
// box's Click runs whenever its value changes, by the player or by code, and
// only on a real change; a text box's Change runs on every change of its
// text, inside the statement that sets it; KeyPress sees character keys only
// and can drop them; KeyUp runs at each key release in the focused box (see
// CasellaDiTesto).

#include "finestra_scheda.h"
#include "scheda_mostrata.h"

#include <QByteArray>

#include <array>
#include <cstdint>

class Attivazioni;
class CasellaDiTesto;
class FilaDeiGestori;
class FinestraPrincipale;
class FinestreSchede;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Form_schede : public FinestraScheda {
    Q_OBJECT
public:
    // Builds the window and runs its load step; the window stays hidden.
    Form_schede(FinestreSchede &finestre, FinestraPrincipale &principale, Attivazioni &attivazioni,
                FilaDeiGestori &fila, QWidget *genitore);

    // --- Controls -----------------------------------------------------------
    std::array<QGroupBox *, 1> frmRuote{};
    std::array<QCheckBox *, 11> chk_ruote{}; // 0..9 the wheels, 10 "TUTTE"
    QPushButton *cmd_selez = nullptr;
    QLabel *lbl_titolo = nullptr;
    QLineEdit *txt_titolo = nullptr;
    QLabel *lbl_numeri = nullptr;
    std::array<CasellaDiTesto *, 10> txt_num{};
    QGroupBox *frm_giocata = nullptr;
    std::array<QCheckBox *, 5> chk_giocata{}; // 0 Estratto .. 4 Cinquina
    std::array<CasellaDiTesto *, 5> txt_puntata{};
    QPushButton *cmd_pulisci = nullptr;
    QPushButton *cmd_salvasche = nullptr;
    QPushButton *cmd_esci = nullptr;

    // --- State of the window ---------------------------------------------------
    // The number last accepted in each box (written at key release and at the
    // click check), or -1 for none; element 10 belongs to no box.
    std::array<double, 11> numeri_inseriti{};
    std::int16_t indice = 0;
    // The credit as it stood at the last activation.
    double punti_attivazione = 0;

    // --- Public functions ---------------------------------------------------------
    // How many number boxes count: enabled and not empty.
    std::int16_t attivati() const;
    // Offers Ambo to Cinquina, with their stake boxes, by the count of numbers.
    void aggiorna();
    // "Pulisci scheda", also the clear the main window runs for a new ticket.
    void cmd_pulisci_Click();
    // The save button, enabled (nothing in the game disables it).
    void abilita_salvataggio();
    // "Modifica": the viewer's ticket copied into the controls, each copy
    // raising the handlers it raises when the player makes it. `insieme` is
    // the set the ticket being changed was searched in, `letto` the bytes of
    // its record there as the search read them (empty when none carried it).
    void copia_dalla_vista(const SchedaMostrata &vista, const QString &insieme, const QByteArray &letto);

    // --- Handlers -------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void chk_giocata_Click(int Index);
    void chk_ruote_Click(int Index);
    void cmd_selez_Click();
    void cmd_esci_Click();
    void cmd_salvasche_Click();

    // Number and stake entry. `KeyAscii` is the key's character code; set to 0, the key is dropped.
    void txt_num_KeyPress(int Index, int &KeyAscii);
    void txt_num_KeyUp(int Index);
    void txt_num_Click(int Index);
    void txt_num_Change(int Index);
    void txt_puntata_KeyPress(int Index, int &KeyAscii);

private:
    void crea_controlli();
    void collega_eventi();
    // The refused-key filter shared by the number and the stake boxes: true when the key passes.
    bool filtro_tasti(int &KeyAscii);
    // Whether box b's stored number repeats another box's.
    bool ripete(int b);
    void chiudi_casella(int k);
    // The notice of a title that a ticket of the set carries; the focus to the title.
    void rifiuta_titolo_esistente();
    // The save's checks, in their order; each gives its notice and says false.
    bool controlla_numeri();
    bool controlla_ruote_e_giocate();
    // The record of the ticket as the controls hold it, into the record buffer.
    void compila_scheda();

    // The set in which "Modifica" found the record being changed: its number
    // designates that ticket there only.
    QString m_insiemeInModifica;
    // The record being changed as "Modifica" read it, byte for byte, or
    // empty: the save writes the change over the first record that still
    // holds these, and saves it as a new ticket where none does.
    QByteArray m_recordInModifica;

    FinestreSchede &m_finestre;
};
