// How long the game's click holds the windows: every button begins with it,
// and its whole play (the device opened, the sound heard, the device closed)
// runs before the button's own work. The game's own click.wav (0.06 s) from
// the build's sound folder, on SDL's silent driver, which consumes sound at
// the real rate, unless SDL_AUDIODRIVER names another.

#include "platform/percorsi_suoni.h"
#include "platform/qt/audio_sdl.h"
#include "shared/suoni.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

void BM_click_intero(benchmark::State &state)
{
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    const QString cartella = QStringLiteral(LOTTO_CARTELLA_SUONI);
    if (!QFile::exists(percorso_locale_suono(suoni::CLICK, cartella))) {
        state.SkipWithError("no click.wav in the build's sound folder");
        return;
    }
    AudioSdl audio(cartella);
    // SDL's audio starts once, with the first sound, as in the game.
    audio.apri(suoni::CLICK);
    audio.riproduci();
    audio.chiudi();
    for (auto _ : state) {
        audio.apri(suoni::CLICK);
        audio.riproduci();
        audio.chiudi();
    }
}
BENCHMARK(BM_click_intero)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
