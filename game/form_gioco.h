#pragma once
// The main window of the game: the four tabs (presentation, play, ticket sets,
// rules), the draw grid and the scores, the two lists of tickets, the menus.
// One handler per user-interface event; each lives in the source file of its
// own concern (start-up and layout here, sets, play lists, the play turn and
// the menus beside it).

#include "platform/controllo_multimediale.h"
#include "platform/dialogo_comune.h"
#include "platform/importo.h"
#include "platform/piattaforma.h"
#include "platform/qt/attivazione.h"
#include "platform/qt/fila_dei_gestori.h"
#include "tickets/finestra_principale.h"
#include "tickets/finestre_schede.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

namespace pagamento {
struct Vincita;
}
struct ErroreFile;

class EtichettaCliccabile;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QTextBrowser;
class SuperficieConSfondo;
class TabStrip;

inline const QString PREFISSO_CAPTION = QStringLiteral(
    "Il nuovo videogioco del lotto!! ........  Questo è il tuo credito: ");
inline const QString SUGGERIMENTO_INIZIALE = QStringLiteral(
    "Per iniziare a giocare carica un insieme di schedine oppure creane un insieme nuovo");
inline const QString SUGGERIMENTO_DOPPIO_CLIC = QStringLiteral(
    "Per visualizzare la schedina fare doppio clic sulla schedina");

// The texts of a list's entries, in list order.
QStringList titoli_della_lista(const QListWidget *lista);

class Form_gioco : public QMainWindow, public FinestraPrincipale {
    Q_OBJECT
public:
    // Creates the window and runs its load step, start sounds included.
    explicit Form_gioco(piattaforma::Piattaforma piattaforma, QWidget *parent = nullptr);
    ~Form_gioco() override;

    // The handlers of the three windows, one at a time.
    FilaDeiGestori fila;

private:
    // The machine as the handlers use it: a sound or a box is a wait. Made
    // before the controls that play and show through them.
    AudioInFila m_audio;
    DialoghiInFila m_dialoghi;

public:
    // The activations of the program's windows: this one and the ticket windows.
    Attivazioni attivazioni{fila};
    // The ticket editor and the viewer.
    FinestreSchede finestre_schede{*this, attivazioni, fila, this};

    // --- Controls -----------------------------------------------------------
    SuperficieConSfondo *superficie = nullptr;
    TabStrip *TabStrip1 = nullptr;
    std::array<QGroupBox *, 4> frmLotto{};
    ControlloMultimediale mmc;
    EtichettaCliccabile *lbl_esci = nullptr;

    // Frame "Presentazione"
    QLabel *Image2 = nullptr;

    // Frame "Gioca"
    QPushButton *cmd_gioca = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *lbl_punti = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *lbl_somma = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lbl_situazione = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lbl_vincita = nullptr;
    std::array<QLabel *, 50> lbl_numeri{};
    QLabel *lblbari = nullptr;
    QLabel *lblcagliari = nullptr;
    QLabel *lblfirenze = nullptr;
    QLabel *lblgenova = nullptr;
    QLabel *lblmilano = nullptr;
    QLabel *lblnapoli = nullptr;
    QLabel *lblpalermo = nullptr;
    QLabel *lblroma = nullptr;
    QLabel *lbltorino = nullptr;
    QLabel *lblvenezia = nullptr;
    QLabel *Image1 = nullptr;

    // Frame "Lotto"
    QPushButton *cmd_scheda = nullptr;
    QPushButton *cmd_carica = nullptr;
    QPushButton *cmd_newinsie = nullptr;
    QLabel *lbl_filelottoschede = nullptr;
    QLabel *lbl_Esistenti = nullptr;
    QLabel *lbl_giocate = nullptr;
    QListWidget *lst_esistenti = nullptr;
    QPushButton *cmd_all_destra = nullptr;
    QPushButton *cmd_destra = nullptr;
    QPushButton *cmd_sinistra = nullptr;
    QPushButton *cmd_all_sinistra = nullptr;
    QListWidget *lst_dagioca = nullptr;
    QLabel *lbl_messaggio = nullptr;
    DialogoComune cd_Directory;
    QLabel *Image3 = nullptr;

    // Frame "Regolamento"
    std::array<QTextBrowser *, 4> OLE{};
    QScrollBar *VScroll = nullptr;

    // Menus
    QMenu *mnu_file = nullptr;
    QAction *mnu_file_newgame = nullptr;
    QAction *cmd_esci = nullptr;
    QMenu *cmd_option = nullptr;
    QAction *mnu_cmd_suoni = nullptr;
    QAction *mnu_cmd_spirito = nullptr;
    QAction *mnu_about = nullptr;

    // The last draw: (wheel 0..9, position 0..4); row 10 and column 5 stay 0.
    std::array<std::array<std::int16_t, 6>, 11> estrazione{};

    // --- Handlers -----------------------------------------------------------
    // Start-up, layout, tabs, rules pages and new game.
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void TabStrip1_Click();
    void VScroll_Change();
    void VScroll_Scroll();
    void mnu_file_newgame_Click();

    // Ticket sets: create and load.
    void cmd_carica_Click();
    void cmd_newinsie_Click();

    // Opening the ticket windows.
    void cmd_scheda_Click();
    void lst_dagioca_DblClick();
    void lst_esistenti_DblClick();

    // Play lists and the credit.
    void cmd_all_destra_Click();
    void cmd_destra_Click();
    void cmd_sinistra_Click();
    void cmd_all_sinistra_Click();

    // The play turn.
    void cmd_gioca_Click();

    // Menus, sound options and exit.
    void cmd_esci_Click();
    void mnu_cmd_suoni_Click();
    void mnu_cmd_spirito_Click();
    void lbl_esci_Click();
    void Form_Terminate();

    // Win announcements: with sounds on, the control is stopped and the win
    // sound of the bet on `ruota` named (the caller plays it); with sounds off
    // the "Hai vinto!!" box. A wheel outside 0..9 announces nothing.
    void annuncia_estratto(std::int16_t ruota);
    void annuncia_ambo(std::int16_t ruota);
    void annuncia_terno(std::int16_t ruota);
    void annuncia_quaterna(std::int16_t ruota);
    void annuncia_cinquina(std::int16_t ruota);

    // The credit in "Punti:" and in the caption.
    void mostra_credito();
    // "Posta in gioco:" showing `posta`, the credit and the balance, caption included.
    void mostra_conti(Importo posta);
    // A set file that could not be read or written: the "Errore" box.
    static void mostra_errore(const ErroreFile &errore);

    // What the ticket windows read and change of this window.
    QPointF angolo_delle_schede() const override;
    QStringList schede_esistenti() const override;
    void rimuovi_scheda_esistente(int indice) override;
    void aggiungi_scheda_esistente(const QString &titolo) override;
    void mostra_suggerimento(const QString &testo) override;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void crea_controlli();
    void crea_frame_presentazione();
    void crea_frame_gioca();
    void crea_frame_lotto();
    void crea_frame_regolamento();
    void crea_menu();
    void collega_eventi();
    // The double clicks' shared steps: the viewer cleared, then filled from
    // the first record that carries the list's current title.
    void mostra_nel_visore(QListWidget *lista, bool conModifica);

    // The start values of a game, shared by the load step and "Nuova partita":
    // credit and balance, no set open, no ticket being changed, the labels.
    void azzera_partita();
    void mostra_etichette_dei_conti(Importo posta);
    // The set at `percorso` becomes the open one, its titles listed.
    void apri_insieme(const QString &percorso, const QStringList &titoli);
    // Every winning bet of one wheel, announced and played in bet order.
    void annuncia_vincita(const pagamento::Vincita &vincita, std::int16_t ruota);
    void annuncia(int scommessa, std::int16_t ruota);

    piattaforma::Piattaforma m_piattaforma;
    bool m_primaAttivazione = true;
    // The tab strip's left and top in twips, as the layout rule set them.
    float m_leftSchede = 0;
    float m_topSchede = 0;
};
