#pragma once
// The real sound device: SDL2 plays one WAV to its end. Any failure (no file,
// a bad WAV, no audio device) is silence, and the caller goes on at once.

#include "platform/piattaforma.h"

#include <QString>

#include <cstdint>
#include <functional>

class AudioSdl : public piattaforma::DispositivoAudio {
public:
    // `inAttesa` runs repeatedly while a sound plays (the game repaints its
    // windows there); `cartella` is the folder the sound prefix stands for.
    explicit AudioSdl(QString cartella, std::function<void()> inAttesa = {});
    ~AudioSdl() override;

    void apri(const QString &nomeFile) override;
    void riproduci() override;
    void chiudi() override;

private:
    bool inizializza();

    QString m_cartella;
    std::function<void()> m_inAttesa;
    int m_statoInit = 0; // 0 not tried, 1 ready, -1 failed
    std::uint32_t m_dispositivo = 0;
    std::uint8_t *m_dati = nullptr;
    std::uint32_t m_lunghezza = 0;
    int m_byteAlSecondo = 0;
};
