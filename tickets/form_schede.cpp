// Ticket editor: the window and its controls, its load and activation, the
// bets and wheels, "Seleziona tutto", "Pulisci scheda" and "Esci", and the
// copy of a viewed ticket that "Modifica" hands over.

#include "form_schede.h"

#include "caselle.h"
#include "finestra_principale.h"
#include "platform/formato.h"
#include "platform/qt/controlli.h"
#include "platform/qt/costruttori.h"
#include "platform/qt/fila_dei_gestori.h"
#include "platform/qt/twips.h"
#include "shared/modulo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The button's own text holds its state: cmd_selez_Click compares against this string to choose
// between checking and unchecking the ten wheels, then swaps the text.
const QString SELEZIONA_TUTTO = QStringLiteral("Seleziona tutto");
const QString DESELEZIONA_TUTTO = QStringLiteral("Deseleziona tutto");

} // namespace

Form_schede::Form_schede(FinestreSchede &finestre, FinestraPrincipale &principale, Attivazioni &attivazioni,
                         FilaDeiGestori &fila, QWidget *genitore)
    : FinestraScheda(QStringLiteral("Form_schede"), 5400, 4695, principale, attivazioni, fila, genitore),
      m_finestre(finestre)
{
    // The controls must exist before collega_eventi dereferences them; Form_Load then marks every
    // element of numeri_inseriti as holding no number.
    crea_controlli();
    collega_eventi();
    Form_Load();
}

// --- Controls ----------------------------------------------------------------

void Form_schede::crea_controlli()
{
    frmRuote[0] = new QGroupBox(QStringLiteral("RUOTE GIOCABILI"), this);
    frmRuote[0]->setObjectName(QStringLiteral("frmRuote_0"));
    frmRuote[0]->setAutoFillBackground(true);
    posiziona(frmRuote[0], 0, 0, 1695, 4215);
    // Eleven boxes spaced 360 apart from 240 put "TUTTE" (i = 10) at 3840, inside the frame's 4215
    // height.
    for (int i = 0; i < 11; ++i) {
        chk_ruote[size_t(i)] = new QCheckBox(QLatin1String(NOMI_RUOTE.at(size_t(i))), frmRuote[0]);
        chk_ruote[size_t(i)]->setObjectName(QStringLiteral("chk_ruote_%1").arg(i));
        posiziona(chk_ruote[size_t(i)], 120, 240 + 360 * i, 1215, 255);
    }
    cmd_selez = pulsante(this, QStringLiteral("cmd_selez"), SELEZIONA_TUTTO, 0, 4200, 1695, 495);

    lbl_titolo = etichetta(this, QStringLiteral("lbl_titolo"), QStringLiteral("Titolo scheda:"), 1680, 0, 1530, 345,
                           comic(12), QColor(128, 255, 128));
    txt_titolo = new QLineEdit(this);
    txt_titolo->setObjectName(QStringLiteral("txt_titolo"));
    txt_titolo->setAccessibleName(QStringLiteral("Titolo scheda"));
    posiziona(txt_titolo, 1680, 360, 3135, 285);

    lbl_numeri = etichetta(this, QStringLiteral("lbl_numeri"), QStringLiteral("Scrivi i numeri da giocare:"), 1680, 960,
                           2565, 285, comic(9.75, true), Qt::white);
    // Box i sits at 1680 + 360·i, so box 9 starts at 4920 and ends at 5295, just inside the 5400
    // window width.
    for (int i = 0; i < 10; ++i) {
        CasellaDiTesto *casella = casella_di_testo(this, QStringLiteral("txt_num_%1").arg(i),
                                                   QStringLiteral("Numero %1").arg(i + 1));
        posiziona(casella, 1680 + 360 * i, 1320, 375, 375);
        casella->setAlignment(Qt::AlignCenter);
        // Only the first number box starts open; txt_num_KeyUp opens each next one once a digit is
        // typed in the box before it.
        if (i > 0) {
            casella->setEnabled(false);
            colora_casella(casella, GRIGIO_CASELLA);
        }
        txt_num[size_t(i)] = casella;
    }

    frm_giocata = new QGroupBox(QStringLiteral("Scegli come giocare e quanto puntare"), this);
    frm_giocata->setObjectName(QStringLiteral("frm_giocata"));
    coloraSfondo(frm_giocata, palette().color(QPalette::Midlight));
    coloraTesto(frm_giocata, Qt::black);
    posiziona(frm_giocata, 1680, 1800, 3735, 2415);
    for (int k = 0; k < 5; ++k) {
        chk_giocata[size_t(k)] = new QCheckBox(QLatin1String(NOMI_GIOCATE.at(size_t(k))), frm_giocata);
        chk_giocata[size_t(k)]->setObjectName(QStringLiteral("chk_giocata_%1").arg(k));
        posiziona(chk_giocata[size_t(k)], 0, 240 + 360 * k, 1095, 495);
        txt_puntata[size_t(k)] = casella_di_testo(
            frm_giocata, QStringLiteral("txt_puntata_%1").arg(k),
            QStringLiteral("Puntata %1").arg(QLatin1String(NOMI_GIOCATE.at(size_t(k)))));
        posiziona(txt_puntata[size_t(k)], 960, 360 + 360 * k, 2655, 285);
        // Only Estratto and its stake start enabled; aggiorna offers the other bets as numbers are
        // entered.
        chk_giocata[size_t(k)]->setEnabled(k == 0);
        txt_puntata[size_t(k)]->setEnabled(k == 0);
    }

    cmd_pulisci = pulsante(this, QStringLiteral("cmd_pulisci"), QStringLiteral("Pulisci scheda"), 1680, 4200, 1455,
                           495);
    cmd_salvasche = pulsante(this, QStringLiteral("cmd_salvasche"), QStringLiteral("Salva schedina"), 3120, 4200, 1575,
                             495);
    cmd_esci = pulsante(this, QStringLiteral("cmd_esci"), QStringLiteral("Esci"), 4680, 4200, 735, 495);

    // The keyboard order; disabled controls are skipped.
    QList<QWidget *> ordine;
    // Tab order is wheels 1 to 9, then "TUTTE", then wheel 0, then the select button.
    for (int i = 1; i <= 10; ++i)
        ordine.append(chk_ruote[size_t(i)]);
    ordine << chk_ruote[0] << cmd_selez;
    for (QLineEdit *casella : txt_num)
        ordine.append(casella);
    for (QCheckBox *giocata : chk_giocata)
        ordine.append(giocata);
    for (QLineEdit *puntata : txt_puntata)
        ordine.append(puntata);
    ordine << cmd_salvasche << cmd_pulisci << txt_titolo << cmd_esci;
    // Chaining adjacent pairs links n widgets with n − 1 calls, so the whole list is ordered in
    // one pass.
    for (qsizetype i = 0; i + 1 < ordine.size(); ++i)
        setTabOrder(ordine[i], ordine[i + 1]);
}

void Form_schede::collega_eventi()
{
    // QCheckBox::toggled fires only on an actual change, by code or by the player, which matches
    // the Click rule the handlers expect.
    for (int i = 0; i < 11; ++i)
        collega(m_fila, chk_ruote[size_t(i)], &QCheckBox::toggled, this, [this, i] { chk_ruote_Click(i); });
    for (int k = 0; k < 5; ++k) {
        collega(m_fila, chk_giocata[size_t(k)], &QCheckBox::toggled, this, [this, k] { chk_giocata_Click(k); });
        // A key is let through or dropped as it is typed: a handler that runs
        // at once, never held.
        txt_puntata[size_t(k)]->KeyPress = [this, k](int &KeyAscii) {
            // The [&] capture lets the handler write the caller's own KeyAscii, so setting it to 0
            // drops the key before it reaches the box.
            m_fila.esegui_subito([&] { txt_puntata_KeyPress(k, KeyAscii); });
        };
    }
    for (int k = 0; k < 10; ++k) {
        CasellaDiTesto *casella = txt_num[size_t(k)];
        collega(m_fila, casella, &QLineEdit::textChanged, this, [this, k] { txt_num_Change(k); });
        casella->KeyPress = [this, k](int &KeyAscii) { m_fila.esegui_subito([&] { txt_num_KeyPress(k, KeyAscii); }); };
        collega(m_fila, casella, &CasellaDiTesto::KeyUp, this, [this, k] { txt_num_KeyUp(k); });
        collega(m_fila, casella, &CasellaDiTesto::Click, this, [this, k] { txt_num_Click(k); });
    }
    collega(m_fila, cmd_selez, &QPushButton::clicked, this, &Form_schede::cmd_selez_Click);
    collega(m_fila, cmd_pulisci, &QPushButton::clicked, this, &Form_schede::cmd_pulisci_Click);
    collega(m_fila, cmd_salvasche, &QPushButton::clicked, this, &Form_schede::cmd_salvasche_Click);
    collega(m_fila, cmd_esci, &QPushButton::clicked, this, &Form_schede::cmd_esci_Click);
}

// --- Load, activation, showing -------------------------------------------------

void Form_schede::Form_Load()
{
    // The -1 marks every element as empty, including the spare element 10 that ripete also scans.
    numeri_inseriti.fill(-1);
}

void Form_schede::Form_Activate()
{
    setWindowTitle(QStringLiteral("Compila la tua schedina, hai ") + formato_generale(modulo.punti)
                   + QStringLiteral(" punti"));
    // The credit is recorded as a double at each activation, alongside the title that shows it.
    punti_attivazione = modulo.punti.comeDouble();
    colloca_presso_le_schede();
}

void Form_schede::abilita_salvataggio()
{
    cmd_salvasche->setEnabled(true);
}

// --- Count of numbers and the bets it offers --------------------------------------

std::int16_t Form_schede::attivati() const
{
    std::int16_t n = 0;
    // Boxes are counted by their state alone, not their position: with boxes 0 to 2 filled and box
    // 3 open but empty, the count is 3.
    for (const QLineEdit *casella : txt_num)
        if (casella->isEnabled() && !casella->text().isEmpty())
            ++n;
    return n;
}

void Form_schede::aggiorna()
{
    // The count is taken anew for each bet; Estratto is always offered.
    for (int k = 1; k <= 4; ++k) {
        // A bet with index k needs more than k numbers. With 3 numbers, Ambo (k = 1) and Terno (k
        // = 2) are offered, while k = 3 and 4 are disabled.
        const bool offerta = attivati() > k;
        chk_giocata[size_t(k)]->setEnabled(offerta);
        txt_puntata[size_t(k)]->setEnabled(offerta);
    }
}

// --- Bets and wheels --------------------------------------------------------------

void Form_schede::chk_giocata_Click(int Index)
{
    // While cmd_pulisci_Click is running, its setChecked calls reach this handler and are ignored
    // here.
    if (modulo.riempimento_in_corso == 1)
        return;
    aggiorna();
    // While a stored ticket is being changed, only the offer of bets is refreshed; the number
    // checks below are skipped.
    if (modulo.scheda_in_modifica != 0)
        return;
    QCheckBox *giocata = chk_giocata[size_t(Index)];
    const std::int16_t n = attivati();
    // With fewer than two numbers, a bet is refused only when the first box is empty; a single
    // number still allows Estratto.
    if (n < 2) {
        if (txt_num[0]->text().isEmpty()) {
            avvisa(suoni::NESSUN_NUMERO, suoni::NESSUN_NUMERO_SPIRITOSO,
                   QStringLiteral("Prima di giocare introduci un numero"), TITOLO_ERRORE);
            // Unchecking a bet the player has just checked runs this handler
            // once more, inside this statement: the notice comes twice.
            giocata->setChecked(false);
            return;
        }
    } else {
        // The last counted box is compared with each box before it. For example, with n = 3,
        // elements 0 and 1 are compared against element 2.
        const int ultimo = n - 1;
        for (int i = 0; i < ultimo; ++i)
            if (numeri_inseriti[size_t(i)] == numeri_inseriti[size_t(ultimo)]) {
                // A repeat that the key release let through as a single digit.
                txt_num[size_t(ultimo)]->clear();
                // Clearing the box lowers the count by one, so attivati() here equals the former
                // ultimo. With n = 3, element 2 is reset.
                numeri_inseriti[size_t(attivati())] = -1;
                giocata->setChecked(false);
                aggiorna();
                return;
            }
    }
    // Unchecking a bet empties its stake, so a stake never remains beside an unchecked bet.
    if (!giocata->isChecked())
        txt_puntata[size_t(Index)]->clear();
}

void Form_schede::chk_ruote_Click(int Index)
{
    // Individual wheels need no action here; only "TUTTE" changes the others.
    if (Index != 10)
        return;
    // Checking "TUTTE" unchecks and locks the ten wheels. Their own toggles re-enter this handler
    // with an index below 10 and return at once.
    if (chk_ruote[10]->isChecked()) {
        for (int i = 0; i < 10; ++i) {
            chk_ruote[size_t(i)]->setChecked(false);
            chk_ruote[size_t(i)]->setEnabled(false);
        }
    } else {
        for (int i = 0; i < 10; ++i)
            chk_ruote[size_t(i)]->setEnabled(true);
    }
}

void Form_schede::cmd_selez_Click()
{
    suona(suoni::CLICK);
    // "TUTTE" and the enabled state of the wheels are left as they are.
    const bool seleziona = cmd_selez->text() == SELEZIONA_TUTTO;
    for (int i = 0; i < 10; ++i)
        chk_ruote[size_t(i)]->setChecked(seleziona);
    cmd_selez->setText(seleziona ? DESELEZIONA_TUTTO : SELEZIONA_TUTTO);
}

// --- Clear and exit ------------------------------------------------------------------

void Form_schede::cmd_pulisci_Click()
{
    suona(suoni::CLICK);
    // The flag silences chk_giocata_Click and txt_num_Change while the clear triggers them; it is
    // lowered only after every control has been reset.
    modulo.riempimento_in_corso = 1;
    txt_titolo->clear();
    txt_num[0]->clear();
    txt_num[0]->setEnabled(true);
    // "TUTTE" comes last: if it was checked, its Click enables the ten wheels.
    for (QCheckBox *ruota : chk_ruote)
        ruota->setChecked(false);
    // Boxes 2 to 10 are closed and greyed, leaving only the first box open, as at construction.
    for (int k = 1; k <= 9; ++k) {
        txt_num[size_t(k)]->clear();
        txt_num[size_t(k)]->setEnabled(false);
        colora_casella(txt_num[size_t(k)], GRIGIO_CASELLA);
    }
    // Estratto is re-enabled before it is unchecked, while Ambo to Cinquina are disabled, matching
    // an empty count of numbers.
    chk_giocata[0]->setEnabled(true);
    txt_puntata[0]->setEnabled(true);
    chk_giocata[0]->setChecked(false);
    txt_puntata[0]->clear();
    for (int k = 1; k <= 4; ++k) {
        chk_giocata[size_t(k)]->setEnabled(false);
        txt_puntata[size_t(k)]->setEnabled(false);
        chk_giocata[size_t(k)]->setChecked(false);
        txt_puntata[size_t(k)]->clear();
    }
    // The stored numbers are reset last, because clearing the boxes above no longer updates them
    // while the flag is raised.
    numeri_inseriti.fill(-1);
    modulo.riempimento_in_corso = 0;
}

void Form_schede::cmd_esci_Click()
{
    suona(suoni::CLICK);
    // The window is only hidden; its controls keep their contents until the next clear or copy.
    hide();
    // The editor changes no credit: writing back the copy taken at its last
    // activation would undo whatever the main window paid or charged since,
    // a turn's wins included.
}

// --- "Modifica" --------------------------------------------------------------------------

void Form_schede::copia_dalla_vista(const SchedaMostrata &vista, const QString &insieme, const QByteArray &letto)
{
    // The set name and the raw record are kept for the save, which uses them to find the record to
    // overwrite.
    m_insiemeInModifica = insieme;
    m_recordInModifica = letto;
    txt_titolo->setText(vista.titolo);
    for (size_t i = 0; i < 10; ++i) {
        QLineEdit *casella = txt_num[i];
        if (!vista.numeri[i].isEmpty()) {
            // Setting a non-empty text raises txt_num_Change, which returns early for a non-empty
            // box.
            casella->setText(vista.numeri[i]);
            casella->setEnabled(true);
            colora_casella(casella, BIANCO_CASELLA);
        } else {
            // Clearing the box raises txt_num_Change, which closes the later boxes unless
            // scheda_in_modifica is above 0 or a clear is in progress.
            casella->clear();
            casella->setEnabled(false);
        }
    }
    // "TUTTE" last, so that its Click acts on the ten wheels as copied.
    for (size_t i = 0; i < 11; ++i)
        chk_ruote[i]->setChecked(vista.ruote[i]);
    for (size_t k = 0; k < 5; ++k) {
        if (vista.giocate[k]) {
            // Each check raises chk_giocata_Click, which runs aggiorna before any early return.
            // The explicit enabling that follows keeps a copied bet open whatever count aggiorna
            // finds.
            chk_giocata[k]->setChecked(true);
            txt_puntata[k]->setText(vista.puntate[k]);
            chk_giocata[k]->setEnabled(true);
            txt_puntata[k]->setEnabled(true);
        } else {
            chk_giocata[k]->setChecked(false);
            txt_puntata[k]->clear();
        }
    }
    // Estratto stays offered whether or not the copied ticket plays it, as it is everywhere else
    // in the editor.
    chk_giocata[0]->setEnabled(true);
    txt_puntata[0]->setEnabled(true);
}
