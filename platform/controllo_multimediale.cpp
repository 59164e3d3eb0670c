/*
 * Turns the three command names into calls on the sound device; "Open" hands it the current
 * FileName, so the name must be set first.
 */
#include "controllo_multimediale.h"

ControlloMultimediale::ControlloMultimediale(piattaforma::DispositivoAudio &dispositivo) : m_dispositivo(dispositivo) {}

void ControlloMultimediale::Command(const QString &comando)
{
    if (comando == QLatin1String("Open"))
        m_dispositivo.apri(FileName);
    else if (comando == QLatin1String("Play"))
        m_dispositivo.riproduci();
    else if (comando == QLatin1String("Close"))
        m_dispositivo.chiudi();
}
