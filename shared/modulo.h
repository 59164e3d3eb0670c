#pragma once
// The state that every window of the game shares, in one copy for the whole
// process, and the routines that play sounds and give notices.
// Handlers read and write these variables directly.

#include "platform/importo.h"
#include "platform/piattaforma.h"
#include "suoni.h"
#include "tipo_scheda.h"

#include <QString>

class ControlloMultimediale;

inline const QString NESSUN_FILE_CARICATO = QStringLiteral("Nessun file caricato");
// Titles of the message boxes: refusals and errors, and the other notices.
inline const QString TITOLO_ERRORE = QStringLiteral("Errore");
inline const QString TITOLO_AVVISO = QStringLiteral("Avviso");

struct Modulo {
    tipo_scheda scheda;    // the one record buffer of every file read and write
    QString file_schede;   // path of the open set, or NESSUN_FILE_CARICATO
    Importo punti;         // the credit
    Importo somma;         // stake total of the batch last moved or refunded
    double situazione = 0; // the running balance
    int indice_i = 0;
    int ruota_corrente = 0;
    int indice_j = 0;
    int riempimento_in_corso = 0; // 1 while code clears or fills ticket controls
    int scheda_in_modifica = 0;   // record number of the ticket being changed, 0 for a new one
    int suoni_attivi = 0;         // 1 = sounds on
    int suoni_spiritosi = 0;      // 1 = witty voice
    int combinazioni_estratto = 0;
    int combinazioni_ambo = 0;
    int combinazioni_terno = 0;
    int combinazioni_quaterna = 0;
    int combinazioni_cinquina = 0;

    // The main window's multimedia control and the message boxes, which every
    // window uses. Set by the main window when it is created.
    ControlloMultimediale *mmc = nullptr;
    piattaforma::Dialoghi *dialoghi = nullptr;
};

extern Modulo modulo;

// Plays the file set on the multimedia control, unless sounds are off.
void suona();
// A sound site: sets the control's file name, then calls suona().
void suona(const QString &percorso);

// A message box with no icon. An empty title shows the application's title.
piattaforma::Risposta msgbox(const QString &testo, piattaforma::Pulsanti pulsanti = piattaforma::Pulsanti::Ok,
                             const QString &titolo = QString());

// The spoken-or-shown rule: with sounds on the normal or the witty file is
// played, with sounds off the text is shown in an OK-only box.
void avvisa(const QString &normale, const QString &spiritoso, const QString &testo, const QString &titolo);

// "Non hai caricato nessun file": what the player is told when an action
// needs an open set and none is.
void avvisa_nessun_insieme();

// Blanks the title of the record buffer.
void svuota_titolo();
