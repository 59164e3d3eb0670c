#pragma once
// The real sound device: SDL2 plays one WAV to its end. Any failure (no file,
// a bad WAV, no audio device) is silence, and the caller goes on at once.

#include "platform/piattaforma.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdint>

class TempoDelSuono;

class AudioSdl : public piattaforma::DispositivoAudio {
public:
    // `cartella` is the folder the sound prefix stands for; `tempo`, when
    // given, hears of every sound played (the game lets its windows repaint
    // there, and holds the player's input until the end).
    explicit AudioSdl(QString cartella, TempoDelSuono *tempo = nullptr);
    ~AudioSdl() override;

    // A sound opened while another still plays (a handler run from inside
    // that sound's wait) is not dropped and does not cut the other short: it
    // waits for the other's end, then plays.
    void apri(const QString &nomeFile) override;
    void riproduci() override;
    void chiudi() override;

private:
    bool inizializza();
    // Waits until the sound in play has been heard to its end.
    void attendi_fine();

    QString m_cartella;
    TempoDelSuono *m_tempo;
    int m_statoInit = 0; // 0 not tried, 1 ready, -1 failed
    std::uint32_t m_dispositivo = 0;
    std::uint8_t *m_dati = nullptr;
    std::uint32_t m_lunghezza = 0;
    int m_byteAlSecondo = 0;
    // The sound in play: its number, its clock and its length. The number
    // changes whenever a sound starts, so a wait knows when a sound nested
    // inside it has already waited its sound out.
    bool m_inRiproduzione = false;
    std::uint64_t m_numero = 0;
    QElapsedTimer m_orologio;
    qint64 m_durataMs = 0;
};
