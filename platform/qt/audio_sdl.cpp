#include "audio_sdl.h"

#include "platform/percorsi_suoni.h"
#include "tempo_del_suono.h"

#include <SDL.h>

#include <QFile>

#include <utility>

AudioSdl::AudioSdl(QString cartella, TempoDelSuono *tempo) : m_cartella(std::move(cartella)), m_tempo(tempo) {}

AudioSdl::~AudioSdl()
{
    chiudi();
    if (m_statoInit == 1)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSdl::inizializza()
{
    if (m_statoInit == 0) {
        // The game keeps its own signal handling: Ctrl+C and SIGTERM must end it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_statoInit = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? 1 : -1;
    }
    return m_statoInit == 1;
}

void AudioSdl::apri(const QString &nomeFile)
{
    if (m_inRiproduzione)
        attendi_fine();
    chiudi();
    const QString locale = percorso_locale_suono(nomeFile, m_cartella);
    if (!QFile::exists(locale) || !inizializza())
        return;
    SDL_AudioSpec formato;
    if (SDL_LoadWAV(QFile::encodeName(locale).constData(), &formato, &m_dati, &m_lunghezza) == nullptr) {
        m_dati = nullptr;
        m_lunghezza = 0;
        return;
    }
    formato.callback = nullptr; // queued playback
    // Small device buffers: closing the device waits for the buffer in
    // flight (twice over on some drivers), and with the 4096 samples that
    // SDL_LoadWAV asks for, that froze the windows for up to half a second
    // after every sound.
    formato.samples = 512;
    m_dispositivo = SDL_OpenAudioDevice(nullptr, 0, &formato, nullptr, 0);
    if (m_dispositivo == 0) {
        chiudi();
        return;
    }
    m_byteAlSecondo = formato.freq * formato.channels * int(SDL_AUDIO_BITSIZE(formato.format) / 8);
}

void AudioSdl::riproduci()
{
    if (m_dispositivo == 0 || m_dati == nullptr || m_byteAlSecondo <= 0)
        return;
    if (SDL_QueueAudio(m_dispositivo, m_dati, m_lunghezza) != 0)
        return;
    SDL_PauseAudioDevice(m_dispositivo, 0);
    m_durataMs = qint64(m_lunghezza) * 1000 / m_byteAlSecondo;
    m_orologio.start();
    m_inRiproduzione = true;
    ++m_numero;
    const TempoDelSuono::Suono suono(m_tempo);
    attendi_fine();
}

void AudioSdl::attendi_fine()
{
    const std::uint64_t numero = m_numero;
    // A sound started from inside this wait has waited this one out first.
    const auto ancora = [&] { return m_inRiproduzione && m_numero == numero; };
    // Never wait much longer than the sound lasts, whatever the device does.
    const qint64 limiteMs = m_durataMs + 1500;
    while (ancora() && SDL_GetQueuedAudioSize(m_dispositivo) > 0 && m_orologio.elapsed() < limiteMs) {
        if (m_tempo != nullptr)
            m_tempo->durante();
        SDL_Delay(5);
    }
    // The queue empties when the last buffer goes to the device, a little
    // before the sound is heard to its end: wait out the sound's own length.
    while (ancora() && m_orologio.elapsed() < m_durataMs) {
        if (m_tempo != nullptr)
            m_tempo->durante();
        SDL_Delay(5);
    }
    if (m_numero == numero)
        m_inRiproduzione = false;
}

void AudioSdl::chiudi()
{
    m_inRiproduzione = false;
    if (m_dispositivo != 0) {
        SDL_CloseAudioDevice(m_dispositivo);
        m_dispositivo = 0;
    }
    if (m_dati != nullptr) {
        SDL_FreeWAV(m_dati);
        m_dati = nullptr;
    }
    m_lunghezza = 0;
    m_byteAlSecondo = 0;
}
