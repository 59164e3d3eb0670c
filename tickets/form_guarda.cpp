// Ticket viewer: the window, its silent clear, the fill from a stored
// ticket, "Esci", the hint given on a click, and "Modifica", which finds the
// viewed ticket's record and hands the ticket to the editor.

#include "form_guarda.h"

#include "caselle.h"
#include "finestra_principale.h"
#include "finestre_schede.h"
#include "form_schede.h"
#include "platform/formato.h"
#include "platform/qt/costruttori.h"
#include "platform/qt/fila_dei_gestori.h"
#include "platform/qt/twips.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A frame of the viewer takes no input: nothing inside it takes the focus
// or the mouse, so a click on it or on any control in it goes on to the
// window. The controls keep their own enabled state and look.
void rendi_inerte(QGroupBox *frame)
{
    frame->setFocusPolicy(Qt::NoFocus);
    const QList<QWidget *> figli = frame->findChildren<QWidget *>();
    for (QWidget *figlio : figli) {
        figlio->setAttribute(Qt::WA_TransparentForMouseEvents);
        figlio->setFocusPolicy(Qt::NoFocus);
    }
}

// A stored flag as a check box shows it: 1 checked, 0 unchecked, any other
// value (a set written elsewhere) grayed, neither played nor not.
void mostra_valore(QCheckBox *casella, std::int16_t valore)
{
    casella->setCheckState(valore == 1 ? Qt::Checked : valore == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

} // namespace

form_guarda::form_guarda(FinestreSchede &finestre, FinestraPrincipale &principale, Attivazioni &attivazioni,
                         FilaDeiGestori &fila, QWidget *genitore)
    : FinestraScheda(QStringLiteral("form_guarda"), 5145, 4665, principale, attivazioni, fila, genitore),
      m_finestre(finestre)
{
    // No caption: the title bar shows no text.
    setWindowTitle(QStringLiteral(" "));
    crea_controlli();
    Form_Load();
}

void form_guarda::crea_controlli()
{
    frm_intestazione = new QGroupBox(this);
    frm_intestazione->setObjectName(QStringLiteral("frm_intestazione"));
    coloraSfondo(frm_intestazione, palette().color(QPalette::Window));
    posiziona(frm_intestazione, 1200, 0, 3975, 1695);

    lbl_titolo1 = etichetta(frm_intestazione, QStringLiteral("lbl_titolo1"), QStringLiteral("Titolo scheda:"), 120, 120,
                            1530, 345, comic(12), palette().color(QPalette::WindowText));
    lbl_titolo1->setAutoFillBackground(true);
    txt_titolo1 = casella_di_testo(frm_intestazione, QStringLiteral("txt_titolo1"), QStringLiteral("Titolo scheda"));
    txt_titolo1->setReadOnly(true);
    posiziona(txt_titolo1, 120, 480, 3015, 285);
    lbl_numeri1 = etichetta(frm_intestazione, QStringLiteral("lbl_numeri1"), QStringLiteral("I numeri giocati"), 120,
                            840, 1530, 285, comic(9.75, true), palette().color(QPalette::WindowText));
    for (int i = 0; i < 10; ++i) {
        QLineEdit *casella = casella_di_testo(frm_intestazione, QStringLiteral("txt_num1_%1").arg(i),
                                              QStringLiteral("Numero %1").arg(i + 1));
        casella->setReadOnly(true);
        casella->setAlignment(Qt::AlignCenter);
        posiziona(casella, 360 * i, 1200, 375, 375);
        if (i > 0)
            colora_casella(casella, GRIGIO_CASELLA);
        txt_num1[size_t(i)] = casella;
    }

    frm_giocata1 = new QGroupBox(QStringLiteral("Ecco le giocate e relative puntate"), this);
    frm_giocata1->setObjectName(QStringLiteral("frm_giocata1"));
    frm_giocata1->setAutoFillBackground(true);
    posiziona(frm_giocata1, 1200, 1680, 3975, 2535);
    for (int k = 0; k < 5; ++k) {
        chk_giocata1[size_t(k)] = new QCheckBox(QLatin1String(NOMI_GIOCATE.at(size_t(k))), frm_giocata1);
        chk_giocata1[size_t(k)]->setObjectName(QStringLiteral("chk_giocata1_%1").arg(k));
        posiziona(chk_giocata1[size_t(k)], 0, 240 + 360 * k, 1095, 495);
        txt_puntata1[size_t(k)] = casella_di_testo(
            frm_giocata1, QStringLiteral("txt_puntata1_%1").arg(k),
            QStringLiteral("Puntata %1").arg(QLatin1String(NOMI_GIOCATE.at(size_t(k)))));
        txt_puntata1[size_t(k)]->setReadOnly(true);
        posiziona(txt_puntata1[size_t(k)], 1200, 360 + 360 * k, 2655, 285);
        chk_giocata1[size_t(k)]->setEnabled(k == 0);
        txt_puntata1[size_t(k)]->setEnabled(k == 0);
    }

    frmRuote1[0] = new QGroupBox(QStringLiteral("Ruote giocate"), this);
    frmRuote1[0]->setObjectName(QStringLiteral("frmRuote1_0"));
    frmRuote1[0]->setAutoFillBackground(true);
    posiziona(frmRuote1[0], 0, 0, 1215, 4215);
    // The two frames at its right overlap it by a pixel and show their
    // captions from their left edge: the wheels' frame lies beneath them.
    frmRuote1[0]->lower();
    for (int i = 0; i < 11; ++i) {
        chk_ruote1[size_t(i)] = new QCheckBox(QLatin1String(NOMI_RUOTE.at(size_t(i))), frmRuote1[0]);
        chk_ruote1[size_t(i)]->setObjectName(QStringLiteral("chk_ruote1_%1").arg(i));
        posiziona(chk_ruote1[size_t(i)], 120, 240 + 360 * i, 1215, 255);
    }

    for (QGroupBox *frame : {frm_intestazione, frm_giocata1, frmRuote1[0]})
        rendi_inerte(frame);

    cmd_modifica = pulsante(this, QStringLiteral("cmd_modifica"), QStringLiteral("Modifica"), 0, 4200, 1215, 495);
    cmd_pulisci1 = pulsante(this, QStringLiteral("cmd_pulisci1"), QStringLiteral("Pulisci scheda"), 0, 4200, 1215, 495);
    cmd_pulisci1->setVisible(false);
    cmd_esci1 = pulsante(this, QStringLiteral("cmd_esci1"), QStringLiteral("Esci"), 1200, 4200, 3975, 495);
    setTabOrder(cmd_esci1, cmd_modifica);

    collega(m_fila, cmd_esci1, &QPushButton::clicked, this, &form_guarda::cmd_esci1_Click);
    collega(m_fila, cmd_modifica, &QPushButton::clicked, this, &form_guarda::cmd_modifica_Click);
    collega(m_fila, cmd_pulisci1, &QPushButton::clicked, this, &form_guarda::cmd_pulisci1_Click);
}

// --- Load, activation, placement ----------------------------------------------------

void form_guarda::Form_Load() {}

void form_guarda::Form_Activate()
{
    colloca_presso_le_schede();
}

// --- Clicks on the window ------------------------------------------------------------

void form_guarda::mousePressEvent(QMouseEvent *evento)
{
    m_clic.evento(*this, *evento);
}

void form_guarda::mouseDoubleClickEvent(QMouseEvent *evento)
{
    m_clic.evento(*this, *evento);
}

void form_guarda::mouseReleaseEvent(QMouseEvent *evento)
{
    // A click on the background, or on a frame or anything inside one: the
    // frames and their controls let it through to the window.
    if (m_clic.evento(*this, *evento))
        m_fila.esegui(this, [this] { Form_Click(); });
}

void form_guarda::Form_Click()
{
    avvisa(suoni::CLICCA_MODIFICA, suoni::CLICCA_MODIFICA_SPIRITOSO,
           QStringLiteral("Clicca su modifica per modificare"), TITOLO_AVVISO);
}

// --- Clear and fill ----------------------------------------------------------------------

void form_guarda::cmd_pulisci1_Click()
{
    // Silent. The backgrounds of the first number box and of the stake
    // boxes keep what the last fill gave them.
    modulo.riempimento_in_corso = 1;
    txt_titolo1->clear();
    txt_num1[0]->clear();
    txt_num1[0]->setEnabled(true);
    for (QCheckBox *ruota : chk_ruote1)
        ruota->setCheckState(Qt::Unchecked);
    for (int k = 1; k <= 9; ++k) {
        txt_num1[size_t(k)]->clear();
        txt_num1[size_t(k)]->setEnabled(false);
        colora_casella(txt_num1[size_t(k)], GRIGIO_CASELLA);
    }
    chk_giocata1[0]->setEnabled(true);
    txt_puntata1[0]->setEnabled(true);
    chk_giocata1[0]->setCheckState(Qt::Unchecked);
    txt_puntata1[0]->clear();
    for (int k = 1; k <= 4; ++k) {
        chk_giocata1[size_t(k)]->setEnabled(false);
        txt_puntata1[size_t(k)]->setEnabled(false);
        chk_giocata1[size_t(k)]->setCheckState(Qt::Unchecked);
        txt_puntata1[size_t(k)]->clear();
    }
    modulo.riempimento_in_corso = 0;
}

void form_guarda::riempi(const tipo_scheda &scheda)
{
    txt_titolo1->setText(scheda.titolo);
    // The wheels as stored; the viewer does not act on "TUTTE".
    for (size_t i = 0; i <= 10; ++i)
        mostra_valore(chk_ruote1[i], scheda.ruote[i]);
    for (size_t i = 0; i < 10; ++i) {
        QLineEdit *casella = txt_num1[i];
        if (scheda.numeri[i] > 0) {
            casella->setEnabled(true);
            casella->setText(formato_generale(double(scheda.numeri[i])));
            colora_casella(casella, BIANCO_CASELLA);
        } else {
            casella->setEnabled(false);
            colora_casella(casella, GRIGIO_CASELLA);
        }
    }
    // The highest played bet among Ambo to Cinquina (and the spare sixth
    // flag); the bets below it stay offered, the ones above it closed.
    int piuAlta = 5;
    while (piuAlta > 0 && scheda.giocata[size_t(piuAlta)] != 1)
        --piuAlta;
    for (int j = 0; j <= 4; ++j) {
        QCheckBox *giocata = chk_giocata1[size_t(j)];
        QLineEdit *puntata = txt_puntata1[size_t(j)];
        if (scheda.giocata[size_t(j)] > 0) {
            giocata->setEnabled(true);
            mostra_valore(giocata, scheda.giocata[size_t(j)]);
            puntata->setEnabled(true);
            colora_casella(puntata, BIANCO_CASELLA);
            puntata->setText(formato_generale(scheda.puntata[size_t(j)]));
        } else if (j > piuAlta) {
            giocata->setEnabled(false);
            puntata->setEnabled(false);
            colora_casella(puntata, GRIGIO_CASELLA);
        } else {
            giocata->setEnabled(true);
            giocata->setCheckState(Qt::Unchecked);
            puntata->setEnabled(true);
            colora_casella(puntata, BIANCO_CASELLA);
        }
    }
}

void form_guarda::mostra_modifica(bool visibile)
{
    cmd_modifica->setVisible(visibile);
}

QString form_guarda::titolo() const
{
    return txt_titolo1->text();
}

SchedaMostrata form_guarda::mostrata() const
{
    SchedaMostrata vista;
    vista.titolo = txt_titolo1->text();
    for (size_t i = 0; i < 10; ++i)
        vista.numeri[i] = txt_num1[i]->text();
    for (size_t i = 0; i < 11; ++i)
        vista.ruote[i] = chk_ruote1[i]->checkState() == Qt::Checked;
    for (size_t k = 0; k < 5; ++k) {
        vista.giocate[k] = chk_giocata1[k]->checkState() == Qt::Checked;
        vista.puntate[k] = txt_puntata1[k]->text();
    }
    return vista;
}

// --- Buttons -----------------------------------------------------------------------------

void form_guarda::cmd_esci1_Click()
{
    suona(suoni::CLICK);
    hide();
}

void form_guarda::cmd_modifica_Click()
{
    suona(suoni::CLICK);
    // With no set open there is no record to change, and the name that
    // stands for no set is not a path to open.
    if (modulo.file_schede == NESSUN_FILE_CARICATO) {
        avvisa_nessun_insieme();
        return;
    }
    // The record of the viewed title, under the ticket windows' trimmed
    // rule. Without a match the number is the one past the last record, and
    // the save adds the ticket as a new one. The editor keeps the bytes read,
    // by which the save finds the ticket wherever the set holds it then.
    file_schede::Ricerca ricerca;
    const tipo_scheda schedaPrima = modulo.scheda;
    try {
        ricerca = file_schede::trova_primo(modulo.file_schede, txt_titolo1->text(), file_schede::Regola::Rifilata);
    } catch (const ErroreFile &errore) {
        modulo.scheda = schedaPrima;
        msgbox(errore.messaggio(), piattaforma::Pulsanti::Ok, TITOLO_ERRORE);
        return;
    }
    modulo.scheda_in_modifica = ricerca.record;
    // The first use of the editor loads it, before anything is copied.
    Form_schede &editor = m_finestre.editor();
    editor.copia_dalla_vista(mostrata(), modulo.file_schede, ricerca.letto);
    hide();
    editor.Show();
}
