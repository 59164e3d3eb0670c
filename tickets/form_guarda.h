#pragma once
// The ticket viewer: one stored ticket shown read-only, its "Modifica" that
// hands it to the editor, and "Esci". Its three frames take no input: a
// click anywhere inside them, as on the background, reaches the window,
// which answers with a hint.

#include "finestra_scheda.h"
#include "platform/qt/controlli.h"
#include "scheda_mostrata.h"
#include "shared/tipo_scheda.h"

#include <array>

class Attivazioni;
class FilaDeiGestori;
class FinestraPrincipale;
class FinestreSchede;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class form_guarda : public FinestraScheda {
    Q_OBJECT
public:
    // Builds the window and runs its load step; the window stays hidden.
    form_guarda(FinestreSchede &finestre, FinestraPrincipale &principale, Attivazioni &attivazioni,
                FilaDeiGestori &fila, QWidget *genitore);

    // --- Controls -----------------------------------------------------------
    QGroupBox *frm_intestazione = nullptr;
    QLabel *lbl_titolo1 = nullptr;
    QLineEdit *txt_titolo1 = nullptr;
    QLabel *lbl_numeri1 = nullptr;
    std::array<QLineEdit *, 10> txt_num1{};
    QGroupBox *frm_giocata1 = nullptr;
    std::array<QCheckBox *, 5> chk_giocata1{};
    std::array<QLineEdit *, 5> txt_puntata1{};
    std::array<QGroupBox *, 1> frmRuote1{};
    std::array<QCheckBox *, 11> chk_ruote1{};
    QPushButton *cmd_modifica = nullptr;
    QPushButton *cmd_pulisci1 = nullptr; // never shown: only code runs its clear
    QPushButton *cmd_esci1 = nullptr;

    // --- What the main window and the editor use -------------------------------
    // The silent clear, run before every fill.
    void cmd_pulisci1_Click();
    // Fills the controls from a stored ticket.
    void riempi(const tipo_scheda &scheda);
    // "Modifica" shown for a ticket of the existing list, hidden for one in play.
    void mostra_modifica(bool visibile);
    // The title box's text, as the viewer shows it.
    QString titolo() const;
    // The ticket as the controls show it.
    SchedaMostrata mostrata() const;

    // --- Handlers -------------------------------------------------------------------
    void Form_Load();
    void Form_Activate() override;
    void Form_Click();
    void cmd_esci1_Click();
    void cmd_modifica_Click();

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    void crea_controlli();

    FinestreSchede &m_finestre;
    ClicDelMouse m_clic;
};
