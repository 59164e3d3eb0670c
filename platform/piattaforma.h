#pragma once
// The seams between the game and the machine it runs on. The game talks to the
// sound device, the message boxes and file dialogs, the random source of the
// draw and the end of the program only through these interfaces, so the real
// ones (SDL2, Qt dialogs, a seeded generator, the process end) can be swapped
// for scripted ones in tests.

#include <QString>
#include <optional>

namespace piattaforma {

// What the multimedia control drives: one WAV at a time, opened, played to its
// end and closed. Every failure is silent; results are never checked.
class DispositivoAudio {
public:
    virtual ~DispositivoAudio() = default;
    // `nomeFile` is the name given to the control, e.g. "C:\Varenzo\Suoni\Lotto\click.wav".
    virtual void apri(const QString &nomeFile) = 0;
    // Returns only when the sound has ended (or at once when nothing is open).
    virtual void riproduci() = 0;
    virtual void chiudi() = 0;
};

enum class Pulsanti { Ok, SiNo };
enum class Risposta { Ok, Si, No };
enum class TipoDialogoFile { Apri, Salva };

// Modal message boxes and the common file dialog.
class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // A box with no icon, the given title and buttons.
    virtual Risposta messaggio(const QString &testo, Pulsanti pulsanti, const QString &titolo) = 0;
    // The file dialog opened on `nomeFile` with a Qt-style `filtro`.
    // Returns the chosen full path, or nothing when the player cancels.
    virtual std::optional<QString> scegliFile(TipoDialogoFile tipo, const QString &filtro, const QString &nomeFile) = 0;
};

// The random source of the draw: uniform single-precision values in [0, 1).
class SorgenteCasuale {
public:
    virtual ~SorgenteCasuale() = default;
    // Seeds the generator afresh; called before every draw.
    virtual void semina() = 0;
    virtual float prossimo() = 0;
};

// The immediate end of the program, from any handler.
class FineProgramma {
public:
    virtual ~FineProgramma() = default;
    virtual void termina() = 0;
};

// Everything the windows need from the machine, handed to the main window.
struct Piattaforma {
    DispositivoAudio &audio;
    Dialoghi &dialoghi;
    SorgenteCasuale &caso;
    FineProgramma &fine;
};

} // namespace piattaforma
