#pragma once
// The hidden multimedia control of the main window: a file name that keeps its
// last value, and the commands "Open", "Play" and "Close" sent to a sound
// device. No command reports a result.

#include "piattaforma.h"

#include <QString>

class ControlloMultimediale {
public:
    explicit ControlloMultimediale(piattaforma::DispositivoAudio &dispositivo);

    QString DeviceType = QStringLiteral("WaveAudio");
    QString FileName;

    // "Open", "Play" or "Close"; any other command is ignored. "Play" returns
    // only when the sound has ended, so a "Close" after it never cuts it short.
    void Command(const QString &comando);

private:
    piattaforma::DispositivoAudio &m_dispositivo;
};
