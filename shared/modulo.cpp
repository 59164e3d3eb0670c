/*
 * Holds the one shared Modulo and the sound and notice helpers built on it. suona plays whatever
 * file the multimedia control already names, and its one-argument form sets that name first;
 * msgbox and avvisa choose between a box and a voice from the dialog pointer and the sound flags.
 */
#include "modulo.h"

#include "platform/controllo_multimediale.h"

#include <QCoreApplication>

Modulo modulo;

void suona()
{
    // Any nonzero flag lets a sound through, and with no control set nothing plays.
    if (modulo.suoni_attivi == 0 || modulo.mmc == nullptr)
        return;
    modulo.mmc->Command(QStringLiteral("Open"));
    modulo.mmc->Command(QStringLiteral("Play"));
    modulo.mmc->Command(QStringLiteral("Close"));
}

void suona(const QString &percorso)
{
    if (modulo.mmc != nullptr)
        modulo.mmc->FileName = percorso;
    suona();
}

piattaforma::Risposta msgbox(const QString &testo, piattaforma::Pulsanti pulsanti, const QString &titolo)
{
    // With no dialogs, an Ok-only box answers Ok and any other answers No.
    if (modulo.dialoghi == nullptr)
        return pulsanti == piattaforma::Pulsanti::Ok ? piattaforma::Risposta::Ok : piattaforma::Risposta::No;
    const QString titoloMostrato = titolo.isEmpty() ? QCoreApplication::applicationName() : titolo;
    return modulo.dialoghi->messaggio(testo, pulsanti, titoloMostrato);
}

void avvisa(const QString &normale, const QString &spiritoso, const QString &testo, const QString &titolo)
{
    if (modulo.suoni_attivi == 1)
        suona(modulo.suoni_spiritosi == 1 ? spiritoso : normale);
    else
        msgbox(testo, piattaforma::Pulsanti::Ok, titolo);
}

void avvisa_nessun_insieme()
{
    avvisa(suoni::ALMENO_UN_FILE, suoni::ALMENO_UN_FILE_SPIRITOSO, QStringLiteral("Non hai caricato nessun file"),
           TITOLO_ERRORE);
}

void svuota_titolo()
{
    modulo.scheda.titolo = QString(tipo_scheda::LUNGHEZZA_TITOLO, QLatin1Char(' '));
}
